/*
 * Shows the alliance ranking held in ActivityData as a scroll of rows, one per stored place.
 */
#include "game/module/activitys/view/ActivityAllianceRankList.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/view/ActivityAllianceRankListItem.h"

namespace game {

void ActivityAllianceRankList::initilize() {
    const double width = viewWidth();
    // `width` is captured by value because the list can call this row factory after the method has
    // returned.
    _list = std::make_shared<engine::JList>(width, viewHeight(), [width] {
        return engine::JOpenListItem::create<ActivityAllianceRankListItem>(width);
    });
    _list->setGap(GAP);
    addChild(_list);
    showStore();
}

void ActivityAllianceRankList::showStore() {
    // The dialog's refresh comes here too, and there is no list before `initilize` or after
    // `dispose`.
    if (!_list) return;
    const auto& places = ActivityData::getInstance().activityRank();
    _list->setDatas(std::vector<std::any>(places.begin(), places.end()));
}

void ActivityAllianceRankList::dispose() {
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
