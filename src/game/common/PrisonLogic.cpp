/*
 * Answers from the prison store, without state of its own, whether it lists anyone and which of
 * the listed ids are held.
 */
#include "game/common/PrisonLogic.h"

#include "game/data/datas/PrisonInfoData.h"

namespace game {

PrisonLogic& PrisonLogic::getInstance() {
    static PrisonLogic instance;
    return instance;
}

bool PrisonLogic::checkPrison() const {
    return !PrisonInfoData::getInstance().prisonList().empty();
}

std::vector<std::string> PrisonLogic::prisonList() const {
    const PrisonInfoData& prison = PrisonInfoData::getInstance();
    std::vector<std::string> held;
    for (const std::string& id : prison.prisonList()) {
        const PrisonInfoData::Prisoner vo = prison.getPrisonVo(id);
        // An id the store lists without a record is passed over, as is one in another state.
        if (vo && vo->sState == PrisonerDataVo::STATE_IN_PRISON) held.push_back(id);
    }
    return held;
}

}  // namespace game
