#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/interfaces/IAllianceJoinAward.h"
#include "game/interfaces/IDataDispose.h"

namespace game {

class SmallActionReceiveVo;

// The award for joining an alliance for the first time, which the alliance
// views show; cleared on logout.
class freeLogic : public IDataDispose, public IAllianceJoinAward {
public:
    static freeLogic& getInstance();
    static void resetForTests();
    // Puts the award in the observer registry. Called at start-up: the alliance panel's first opening
    // asks it for the benefits prompt before any free-gold message may have made it.
    static void listen();

    // Keeps the name of the award's resource (value 0) and its amount (value 3).
    void setFreeMoneyData(const SmallActionReceiveVo& vo);

    const std::string& name() const { return _name; }
    uint32_t num = 0;
    // The join-alliance dialog waits for the recommended alliances asked for.
    bool NeedShowAlert = false;

    void allianceListRefused() override { NeedShowAlert = false; }
    // Opens the benefits prompt.
    void showJoinBenefits() override;

    void dataDispose() override;

private:
    freeLogic() = default;
    std::string _name;
};

}  // namespace game
