/*
 * Fills a list of the given size with category rows and has a tapped row dispatch its own event.
 */
#include "game/module/academy/view/AcdemyList.h"

#include "game/module/academy/view/AcdemyListItem.h"

namespace game {

AcdemyList::AcdemyList(double width, double height) : engine::JOpenList(engine::rowClass<AcdemyListItem>()) {
    setVisibeRect(width, height);
}

void AcdemyList::onClickHandler(engine::JOpenListItem& row) {
    row.dispatchEventWith(AcdemyListItem::TRIGGERED);
}

}  // namespace game
