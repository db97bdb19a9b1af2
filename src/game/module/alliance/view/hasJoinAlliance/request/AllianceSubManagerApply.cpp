/*
 * Fills the whole view with the request tabs, limited to found and invited players, and takes them
 * down again with the view.
 */
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceSubManagerApply.h"

#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"

namespace game {

// Tab index 0 stands for FOUND and index 1 for INVITED, so an index here is not the sub type minus
// 1.
void AllianceSubManagerApply::initilize() {
    _tabs = std::make_shared<AllianceRequestTabs>(
        _viewWidth, _viewHeight,
        std::vector<uint32_t>{AllianceRequestListItem::FOUND, AllianceRequestListItem::INVITED});
    addChild(_tabs);
}

void AllianceSubManagerApply::dispose() {
    if (isDisposed()) return;
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
