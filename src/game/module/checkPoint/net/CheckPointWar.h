#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply reader of 5232 (`CHECKPOINT_WAR_INFO`), the result of a campaign
// battle or sweep, the fields of its record. Its result field is the
// outcome, never an error. The result is kept in the battle result store
// (by "stage&time"), toasted by outcome, fired as "SHOW_CHECKPOINT_RESULT"
// and told to `ICheckPointResultData`; then the features' hooks run (the
// tutorial waits for the first battle).
class CheckPointWarReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    std::vector<std::function<void(const CheckPointWarReceiveVo&)>> resultHooks;
};

}  // namespace game
