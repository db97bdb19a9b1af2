/*
 * Shows the hub's entries in a list whose rows share one settings object with this view.
 * initilize() sets the row width and builds the list, and each update() replaces the labels and
 * hands the list fresh row indices.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailSubPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/module/alliance/logic/AllianceDetailPageLogic.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"

namespace game {

void AllianceDetailSubPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    _rowSettings->_w = width;
    _list = std::make_shared<engine::JList>(
        width, height,
        engine::rowClass<AllianceDetaiSubPageItem>(
            std::shared_ptr<const AllianceDetaiSubPageItem::Settings>(_rowSettings)),
        MAX_ROWS);
    addChild(_list);
}

void AllianceDetailSubPage::update() {
    if (!_list) return;
    // The labels go in before setDatas, because the entries are mere indices into them: three
    // labels give 0, 1 and 2. Each std::any holds an int32_t, so a reader has to cast to exactly
    // that type.
    _rowSettings->_arr =
        AllianceDetailPageLogic::getInstance().alliancePageList(AllianceViewState::getInstance().leader);
    std::vector<std::any> entries;
    for (size_t i = 0; i < _rowSettings->_arr.size(); ++i) entries.emplace_back(static_cast<int32_t>(i));
    _list->setDatas(std::move(entries));
}

void AllianceDetailSubPage::dispose() {
    // A repeated dispose stops here; after the first, update() returns early because the list is
    // gone.
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
