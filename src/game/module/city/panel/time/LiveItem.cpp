/*
 * Fills one cell of the points page's grid from a row, and fills it again when the page refreshes.
 * setData writes the texts and has showIcon choose between a plain picture and a building, which
 * also hooks up the tap the first time. A building's picture arrives later, so its completion
 * event runs fitUnit once more. Taps reach onTap through a weak pointer, and onTap looks at the
 * row and the grid's scrolling before it leads out.
 */
#include "game/module/city/panel/time/LiveItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/StringUtils.h"
#include "game/common/HudHooks.h"
#include "game/common/ViewManager.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr double ICON_Y = 30;

// Gives no value when the text is not a whole number; showIcon relies on that to tell a building
// type from a picture path.
std::optional<uint32_t> numberOf(const std::string& text) {
    return engine::StringUtils::wholeNumber<uint32_t>(text);
}

}  // namespace

LiveItem::LiveItem() {
    _bg = engine::SkinAssets::image("img_liveItemBg");
    addChild(_bg);
    const double width = _bg->width(), height = _bg->height();
    _title = std::make_shared<engine::JTextField>(width, 28, "", 0xFFE27A);
    _title->setFontSize(20);
    addChild(_title);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(width / 4);
    _icon->setY(ICON_Y);
    addChild(_icon);
    _unit = std::make_shared<BuildUnit>();
    _unit->setTouchable(false);
    _unit->setVisible(false);
    addChild(_unit);
    // The building's own picture arrives after the stand-in: placed again then.
    _unitListener =
        _unit->addEventListener(EventType::BUILD_UNIT_COMPLETE, [this](rt::Event&) { fitUnit(); });
    _point = std::make_shared<engine::JTextField>(width, 26, "", 0x8CE05A);
    _point->setFontSize(20);
    _point->setY(height - 50);
    addChild(_point);
    _count = std::make_shared<engine::JTextField>(width, 24, "", 0xFFFFFF);
    _count->setFontSize(18);
    _count->setY(height - 26);
    addChild(_count);
    _done = std::make_shared<rt::Sprite>();
    auto mark = engine::SkinAssets::image("img_liveOver");
    _done->addChild(mark);
    auto word = std::make_shared<engine::JTextField>(mark->width(), mark->height(),
                                                     TypeTexts::word("lievness.complete"), 0xFFFFFF);
    _done->addChild(word);
    _done->setX((width - mark->width()) / 2);
    _done->setY((height - mark->height()) / 2);
    _done->setVisible(false);
    _done->setTouchable(false);
    addChild(_done);
}

// LivenessPage calls it when it builds the cell and again from updateLiveness, so it has to bear
// repeated calls. A null row is kept, which turns onTap off, while the texts stay as they were.
void LiveItem::setData(const std::shared_ptr<const LivenessCfgVo>& row) {
    _row = row;
    if (!row) return;
    auto line = LivenessData::getInstance().getOne(row->type);
    // A deed with no line in the store counts as 0: with a max of 3 it reads "0/3".
    const uint32_t count = line ? line->nCount : 0;
    _title->setText(TypeTexts::dbName(row->des));
    showIcon(*row);
    _point->setText("+" + std::to_string(row->point));
    _count->setText(std::to_string(count) + "/" + std::to_string(row->max));
    _done->setVisible(count == row->max);
}

void LiveItem::showIcon(const LivenessCfgVo& row) {
    // A numeric catalog names a building type, and the picture its level.
    const auto buildType = numberOf(row.catalog);
    // Both are set on each call, since a refreshed cell may change from a building to a picture or
    // back.
    _unit->setVisible(buildType.has_value());
    _icon->setVisible(!buildType);
    if (buildType) {
        // Catalog "12" with pic "3" shows building type 12 at level 3; a pic that is no number
        // falls back to level 1.
        _unit->changeIcon(*buildType, numberOf(row.pic).value_or(1));
        fitUnit();
    } else if (engine::Pools::resource) {
        _icon->setUrl(row.catalog + "/" + row.pic + ".img");
    }
    listenTap();
}

void LiveItem::fitUnit() {
    if (!_unit || !_bg) return;
    // Centred between the title and the points' text, which reads under it.
    const double boxWidth = _bg->width() * 0.7, boxHeight = std::max(1.0, _point->y() - ICON_Y);
    const double width = _unit->getWidth(), height = _unit->getHeight();
    // On a 200 wide background with a box 100 high, a 280 x 100 unit gets min(140/280, 100/100) =
    // 0.5 and lands at x 30, y 55. A unit without a size yet keeps scale 1, which avoids a
    // division by zero.
    const double scale = width > 0 && height > 0 ? std::min(boxWidth / width, boxHeight / height) : 1;
    _unit->setScaleX(scale);
    _unit->setScaleY(scale);
    _unit->setX((_bg->width() - width * scale) / 2);
    _unit->setY(ICON_Y + (boxHeight - height * scale) / 2);
}

void LiveItem::listenTap() {
    // setData comes here on each refresh; the flag keeps one tap from being handled several times.
    // The constructor can't do this, as shared_from_this needs a cell already owned by a
    // shared_ptr.
    if (_tapListened) return;
    _tapListened = true;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    TouchUtils::addEventListener(
        "triggered",
        [self](rt::Event&) {
            if (auto cell = std::dynamic_pointer_cast<LiveItem>(self.lock())) cell->onTap();
        },
        shared_from_this());
}

void LiveItem::onTap() {
    if (!_row || _row->configType != LEADS_OUT) return;
    // A grid that is gone counts as not scrolled.
    if (auto grid = container.lock(); grid && (grid->scrolled() || grid->scrolling())) return;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
    HudHooks::goOutToCountry();
}

bool LiveItem::doneShown() const {
    return _done->visible();
}

void LiveItem::dispose() {
    if (isDisposed()) return;
    // Undone under the same flag as in listenTap, so a cell that never got a row has nothing to
    // remove.
    if (_tapListened) TouchUtils::removeEventListener("triggered", {}, shared_from_this());
    _tapListened = false;
    _unitListener = {};
    rt::Sprite::dispose();  // the building picture with the other children
}

}  // namespace game
