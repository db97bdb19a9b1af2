/*
 * Shows one award as an icon, a name and an amount in a list row. initUI() makes the two texts and
 * the line under them, and must run before setData(), which fills them and makes the icon anew.
 */
#include "game/module/activitys/view/ActivityRanKListItem.h"

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

void ActivityRanKListItem::initUI() {
    engine::JOpenListItem::initUI();
    const double textY = (HEIGHT - 30) / 2;
    _name = ActivityRowParts::text(_width - 260, 30, 18, ActivityRowParts::WHITE);
    _name->setX(30 + ActivityRowParts::ICON_SIZE);
    _name->setY(textY);
    _title->addChild(_name);
    _amount = ActivityRowParts::text(150, 30, 18, ActivityRowParts::WHITE, rt::HAlign::Right);
    _amount->setX(_width - 170);
    _amount->setY(textY);
    _title->addChild(_amount);
    ActivityRowParts::bottomLine(*_title, 0, _width, HEIGHT - 2);
}

void ActivityRanKListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // A value that is not an ActivityAward gives null, which leads to the icon for type 0 and
    // empty texts; clear() relies on this.
    const auto* award = std::any_cast<ActivityAward>(&value);
    // The old icon goes first, or a reused row would pile up icons.
    if (_icon) _icon->removeFromParent(true);
    _icon = ActivityRowParts::itemIcon(award ? award->type : 0);
    _icon->setX(10);
    _icon->setY((HEIGHT - ActivityRowParts::ICON_SIZE) / 2);
    _title->addChild(_icon);
    _name->setText(award ? ActivityLogic::awardItemName(award->type, award->effe1) : "");
    _amount->setText(award ? award->num : "");
}

// The row's own empty value shows nothing.
void ActivityRanKListItem::clear() {
    setData(std::any());
}

void ActivityRanKListItem::dispose() {
    _icon.reset();
    _name.reset();
    _amount.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
