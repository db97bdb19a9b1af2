#pragma once

#include <cstdint>
#include <vector>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 5007: a record the server keeps for the client, stored under its id
// in the player record (id 0: under the first value, taken off the list);
// the last frame of an answer tells IUserTmpData. The tutorial's record,
// named by the header's id, resumes the tutorial at its stored step.
class UserTmpDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

private:
    // Missing values count as 0: step 0, nothing done.
    static void resumeTutorial(const std::vector<int32_t>& values);
    // Once per process, with the tutorial over: the hot offer.
    static void considerHotOffer();
};

}  // namespace game
