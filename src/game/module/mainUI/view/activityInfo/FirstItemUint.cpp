/*
 * Joins a gift cell and its pedestal into one widget and keeps the split contents for the pop-up.
 * The setters pass icon and label on to the cell, which stays the only holder of the label; a tap
 * comes back through the cell's handler to showContents, which reads it from there.
 */
#include "game/module/mainUI/view/activityInfo/FirstItemUint.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstItemAlertRender.h"
#include "game/module/mainUI/view/activityInfo/FirstUint.h"
#include "runtime/display/Image.h"

namespace game {

FirstItemUint::FirstItemUint() {
    _unit = std::make_shared<FirstUint>();
    _pedestal = engine::SkinAssets::image(PEDESTAL);
    _pedestal->setTouchable(false);
    // Both pictures are centred in the wider of the two: a cell of 80 on a pedestal of 100 gives x
    // = 10 and x = 0.
    const double width = giftWidth();
    _pedestal->setX((width - _pedestal->width()) / 2);
    _pedestal->setY(_unit->cellHeight() - PEDESTAL_OVERLAP);
    _unit->setX((width - _unit->cellWidth()) / 2);
    // The pedestal goes in first so that the cell is drawn over their overlap.
    addChild(_pedestal);
    addChild(_unit);
    _unit->setOnTap([this] { showContents(); });
}

void FirstItemUint::setUrlValue(const std::string& url) {
    if (_unit) _unit->setUrlValue(url);
}

void FirstItemUint::setTxtValue(const std::string& text) {
    if (_unit) _unit->setTxtValue(text);
}

void FirstItemUint::setTxtColor(uint32_t color) {
    if (_unit) _unit->setTxtColor(color);
}

void FirstItemUint::setClickValue(const std::string& items) {
    _contents = ActivityInfoTexts::splitContents(items);
}

double FirstItemUint::giftWidth() const {
    const double cell = _unit ? _unit->cellWidth() : 0;
    return std::max(cell, _pedestal ? _pedestal->width() : 0);
}

void FirstItemUint::showContents() {
    if (!_unit) return;
    FirstItemAlertRender::open(_unit->txtValue(), _contents);
}

void FirstItemUint::dispose() {
    if (isDisposed()) return;
    // Disposing the cell also drops the tap handler, which holds a bare pointer to this gift, even
    // if someone else still shares the cell.
    if (_unit) _unit->dispose();
    _unit.reset();
    _pedestal.reset();
    rt::Sprite::dispose();
}

}  // namespace game
