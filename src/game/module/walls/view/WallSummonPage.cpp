/*
 * Turns the barracks' count pop-up into the one for traps by replacing its speed bonus, its
 * research link and its two training handlers. Both handlers check before they send: a count of
 * zero or a running trap training ends the attempt, and the immediate one also stops when the gold
 * cannot be paid. Only a sent request closes the pop-up, so a refused player keeps the chosen
 * count.
 */
#include "game/module/walls/view/WallSummonPage.h"

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/utils/TimeToMoney.h"

namespace game {

WallSummonPage::WallSummonPage() {
    _suspendId = "WallSummonPage";
}

uint64_t WallSummonPage::getAdd() const {
    const auto& player = CityData::player;
    return player ? player->userAtts[TRAP_TRAIN_SPEED_ATTRIBUTE] : 0;
}

uint32_t WallSummonPage::researchCategory(uint32_t functionType) {
    return functionType == 2 ? TechTreeType::TECH_TYPE_TACTICS_WALL_TRAP : TechTreeType::TECH_TYPE_WALL_TRAP;
}

void WallSummonPage::onGo() {
    // Without a row the function type counts as 0, which leads to the ordinary trap category.
    const uint32_t category = researchCategory(_row ? _row->function_type : 0);
    AcdemyListItem::openTree(category, AcademyLogic::isTechTypeClosed(category));
    close();
}

bool WallSummonPage::refuseWhileTraining() {
    if (!TimeQueueData::getInstance().getQueueByType(TimeQueueType::ARMY, TimeQueueSubType::WALL_TRAINING))
        return false;
    HintView::hint(TypeTexts::word(BUSY_TEXT));
    return true;
}

void WallSummonPage::onTrainHandler() {
    // The count is tested first, so an empty choice returns silently, without the busy hint.
    if (count() == 0 || refuseWhileTraining()) return;
    BarbackNetLogic::trainingArmy(armyId(), int32_t(count()));
    close();
}

void WallSummonPage::onTrainImmediatelyHandler() {
    if (count() == 0 || refuseWhileTraining()) return;
    if (TimeToMoney::cannotPay(gold())) return;
    BarbackNetLogic::trainingArmyImmediately(armyId(), int32_t(count()));
    close();
}

}  // namespace game
