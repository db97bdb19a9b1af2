/*
 * Fills a titled mail block whose body is a markup text or a list of rows. The base class calls
 * initilize to build the ribbon, both titles and a hidden text, and update later leads to fill,
 * which shows the text or makes the list. The heirs differ just in rowKind, which fill passes on
 * to MItem::makeList.
 */
#include "game/module/mail/view/read/model/ListMailModels.h"

#include <algorithm>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/read/model/MItem.h"

namespace game {

namespace {

std::shared_ptr<engine::JTextField> ribbonText(double width, rt::HAlign align, double height) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", TitleRed::TEXT_COLOR);
    field->setFontSize(20);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

void TitleMutTxtMailModel::initilize() {
    MailModel::initilize();
    const double inner = std::max(1.0, viewWidth() - 2 * INSET);
    _ribbon = std::make_shared<TitleRed>("", viewWidth(), 0, -0.4, true);
    addChild(_ribbon);
    const double ribbon = std::max(1.0, _ribbon->height());
    // Both titles span the same box and differ in alignment, so a long left title can run into the
    // right one.
    _left = ribbonText(inner, rt::HAlign::Left, ribbon);
    _right = ribbonText(inner, rt::HAlign::Right, ribbon);
    for (const auto& title : {_left, _right}) {
        title->setX(INSET);
        addChild(title);
    }
    _text = std::make_shared<engine::JTextField>(inner, 40);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(INSET);
    _text->setY(ribbon + 10);
    _text->setVisible(false);
    _text->setTouchable(false);
    addChild(_text);
}

uint32_t TitleMutTxtMailModel::rowKind() const {
    return MItem::RESOURCE;
}

void TitleMutTxtMailModel::fill(const MailBlockData* data) {
    _left->setText(data ? data->titleLeft : "");
    _right->setText(data ? data->titleRight : "");
    if (data && !data->contents.empty()) {
        _text->setText(data->contents);
        _text->setVisible(true);
    }
    if (data && data->data) {
        // The list starts where the text would stand, so a caller gives contents or data, not
        // both. The entries must be of the kind rowKind names.
        _list = MItem::makeList(viewWidth() - 2 * INSET, rowKind(), *data->data, this, {INSET, _text->y()});
        followList(_list);
        // A list that is given but empty replaces the right title with this word; a list not given
        // leaves the title as it was.
        if (data->data->empty()) _right->setText(TypeTexts::word("no"));
    }
    // Must come last: the base measures the block on the first call and ignores later ones.
    autoHeight();
}

uint32_t ArmyMailModel::rowKind() const {
    return MItem::TROOP;
}

uint32_t ItemMailModel::rowKind() const {
    return MItem::ITEM;
}

}  // namespace game
