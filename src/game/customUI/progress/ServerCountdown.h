#pragma once

#include <cstdint>

namespace game {

class ProgressTime;

// Starts a time bar that counts down the time left of a span of the server
// clock (seconds): its total is end − start and it is already advanced by
// min(now, end) − start, so a bar opened late shows the time really left.
// A span already over is not started; false then.
bool startServerCountdown(ProgressTime& bar, uint32_t start, uint32_t end);

// Now on the server clock, in whole seconds.
uint32_t serverNowSeconds();

}  // namespace game
