#pragma once

#include "game/customUI/suspend/JtextSuspend.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The bounty's amount entry: digits only, never above the coins the player
// holds; the text goes over as typed (empty for 0), without the word filter
// or the empty-text refusal of the plain text entry.
class JtipArrestSuspend : public JtextSuspend {
public:
    static constexpr const char* RENDER_ID = "JtipArrestSuspend";

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void onBtn() override;
    void dispose() override;

private:
    void keepToCoins();

    rt::ScopedListener _limitListener;
};

}  // namespace game
