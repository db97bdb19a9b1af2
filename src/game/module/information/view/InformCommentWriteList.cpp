/*
 * Lists the dialog's lines in a fixed visible area and can scroll to the newest end.
 */
#include "game/module/information/view/InformCommentWriteList.h"

#include <algorithm>

#include "game/module/information/view/InformCommentWriteListItem.h"

namespace game {

// The factory captures the parameter, not _width, because the base is constructed before the
// members are set.
InformCommentWriteList::InformCommentWriteList(double width, double height)
    : engine::JOpenList([width] { return engine::JOpenListItem::create<InformCommentWriteListItem>(width); }),
      _width(width),
      _height(height) {
    setShowItemNum(LINES_AT_A_TIME);
    setBarVisible(true);
    setVisibeRect(_width, _height);
}

void InformCommentWriteList::setDatas(std::vector<std::any> values) {
    setVisibeRect(_width, _height);
    engine::JOpenList::setDatas(std::move(values));
}

// Rows 900 high in a 600 view scroll to 300; rows 400 high give 0.
void InformCommentWriteList::goBottom() {
    // The rows' own measure: a short exchange stays at the top.
    setVerticalScrollPosition(std::max(0.0, double(maxVisibleHeight()) - _height));
    updateShowItems();
}

}  // namespace game
