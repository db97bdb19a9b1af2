/*
 * Shows the member store as a list of rows and holds the two steps that follow a press on a help
 * button. The rows carry only member ids, and each row looks its member up in the store itself.
 * The market check and the sending window both work on the pending march in CountryData, so a row
 * must have set that march up first.
 */
#include "game/module/marketplace/view/MarketMemberList.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CountryData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace game {

namespace {
constexpr double GAP = 4;
}

MarketMemberList::MarketMemberList(double width, double height, int mode, std::function<void()> callback) {
    const double w = std::max(1.0, width);
    // Whole rows only: a row cut by the bottom edge would hold its button under the panel's own.
    constexpr double STEP = MarketPlaceListItem::HEIGHT + GAP;
    // N rows need N steps less one gap, hence the gap added before the division and taken off
    // after it. If STEP were 100, a height of 250 would give floor(254 / 100) = 2 rows and a list
    // 196 high.
    const double shown = std::max(STEP, std::floor((height + GAP) / STEP) * STEP - GAP);
    _list = std::make_shared<engine::JList>(w, shown, [w, mode, callback] {
        return std::static_pointer_cast<engine::JOpenListItem>(
            engine::JOpenListItem::create<MarketPlaceListItem>(w, callback, mode));
    });
    _list->setGap(int(GAP));
    addChild(_list);
}

MarketMemberList::~MarketMemberList() = default;

void MarketMemberList::showMembers() {
    if (!_list) return;
    std::vector<std::any> rows;
    // Boxed as uint32_t because the row casts to exactly that type and stays blank for another.
    for (uint32_t id : MarketPlaceData::getInstance().list()) rows.emplace_back(id);
    _list->setDatas(std::move(rows));
}

void MarketMemberList::marketCheck() {
    if (const auto& march = CountryData::getInstance().mMarch) CountryNetLogic::queryMacket(march->pos);
}

void MarketMemberList::openSendWindow() {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<MarketPlaceDeatilMediator>());
}

void MarketMemberList::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
