/*
 * Shows the player's own place above the lines of one ranking. The panel starts with an empty list
 * and a "no rank" ribbon; updateRankDeatil() later fills both. It reads the target ids from
 * RankTopListData, and each row looks up its own line there, so the store must be filled before
 * the update is called.
 */
#include "game/module/more/view/rank/RankDeatilSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JList.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/rank/RankDeatilListItemPage.h"

namespace game {

void RankDeatilSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    // The ribbon takes 60 percent of the width up to 360: 300 in a view 500 wide, 360 in one of
    // 640.
    _ribbon = std::make_shared<TitleRed>(TypeTexts::word("more.norank"), width, std::min(360.0, width * 0.6));
    _ribbon->setTouchable(false);
    _container->addChild(_ribbon);
    const double listY = RIBBON_HEIGHT + 10;
    _list =
        std::make_shared<engine::JList>(width, std::max(1.0, double(containerViewHeight()) - LIST_SHORTER),
                                        engine::rowClass<RankDeatilListItemPage>(width - 30, _indexId));
    _list->setGap(0);
    _list->setLerning(15);
    _list->setY(listY);
    _container->addChild(_list);
    setConnerUp();
    // Registered last, when the ribbon and list that an update writes to exist.
    _registration = InterFaceRegistration(this);
}

void RankDeatilSkin::updateRankDeatil(uint32_t ownPlace) {
    if (!_list) return;
    _ribbon->setText(TypeTexts::word("more.ownrank") + RankText::ownPlace(ownPlace));
    std::vector<std::any> targets;
    for (uint32_t target : RankTopListData::getInstance().list()) targets.emplace_back(target);
    _list->setDatas(std::move(targets));
}

void RankDeatilSkin::dispose() {
    // Updates are cut off before the parts they use are released.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    _ribbon.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
