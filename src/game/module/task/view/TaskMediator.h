#pragma once

#include <cstdint>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The task window, titled by the names-table text "buildCommonname025".
// `subType` names the tab it opens on (0 main, 1 daily, 2 alliance, 3 VIP);
// the tabs themselves come with the task features.
class TaskMediator : public TitledFrameMediator {
public:
    static constexpr uint32_t MAIN = 0, DAILY = 1, ALLIANCE = 2, VIP = 3;

    TaskMediator() : TitledFrameMediator(TypeTexts::dbName("buildCommonname025")) {}

    uint32_t subType() const { return _subType; }
    void setSubType(uint32_t value) { _subType = value; }

private:
    uint32_t _subType = MAIN;
};

}  // namespace game
