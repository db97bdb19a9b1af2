/*
 * Builds one list row and fills it in one of two ways, fixed by the type string given at
 * construction. setData looks up the table row behind its value and passes it to showTop or
 * showKind; if there is none, the row is cleared. A kind row also keeps _sort and _effecttype,
 * with which showBar finds the running buff and onClick opens the item panel. A _sort of 0 marks a
 * row that opens nothing. initUI has to run before setData, which returns early while the children
 * don't exist.
 */
#include "game/module/increment/view/IncrementListItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/item/view/UseItemMediator.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {
namespace {

constexpr double ICON_X = 14;
constexpr double ICON_SIZE = 76;
constexpr double TEXT_X = 104;
constexpr double TEXT_SIZE = 18;
constexpr double BAR_HEIGHT = 22;
constexpr double ARROW_ROOM = 50;
constexpr uint32_t NAME_COLOR = 0xFFFFFF;
constexpr uint32_t DES_COLOR = 0xC8B48C;
constexpr uint32_t ALLIANCE_SHOP = 1;
// The yellow band lies under the texts, so it is drawn faint.
constexpr double BAND_ALPHA = 0.3;

std::shared_ptr<engine::JTextField> text(double width, double height, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", color);
    field->setFontSize(TEXT_SIZE);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

// The pointer form of any_cast gives null on another type instead of throwing, so an unexpected
// value reads as id 0. A negative int also becomes 0 rather than wrapping to a huge id.
uint32_t idOf(const std::any& value) {
    if (const uint32_t* id = std::any_cast<uint32_t>(&value)) return *id;
    if (const int* id = std::any_cast<int>(&value)) return uint32_t(std::max(0, *id));
    return 0;
}

// Without a dispatcher the request is dropped silently.
void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

IncrementListItem::IncrementListItem(double width, std::string type)
    : _width(width), _type(std::move(type)) {}

void IncrementListItem::initUI() {
    engine::JOpenListItem::initUI();
    _band = std::make_shared<rt::Sprite>();
    _band->setTouchable(false);
    auto leftHalf = engine::SkinAssets::s9("s9_titleYellowLeft", _width / 2, ROW_HEIGHT);
    auto rightHalf = engine::SkinAssets::s9("s9_titleYellowRight", _width / 2, ROW_HEIGHT);
    rightHalf->setX(_width / 2);
    _band->addChild(leftHalf);
    _band->addChild(rightHalf);
    _band->setAlpha(BAND_ALPHA);
    _band->setVisible(false);
    _title->addChild(_band);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(ICON_X);
    _icon->setY((ROW_HEIGHT - ICON_SIZE) / 2);
    _icon->setTouchable(false);
    _title->addChild(_icon);
    // The text column runs from TEXT_X to the arrow's strip: a 600 wide row leaves 600 - 104 - 50
    // = 446. The floor of 1 keeps the width positive in a very narrow row.
    const double textWidth = std::max(1.0, _width - TEXT_X - ARROW_ROOM);
    _name = text(textWidth, 28, NAME_COLOR);
    _name->setX(TEXT_X);
    _name->setY(8);
    _title->addChild(_name);
    _des = text(textWidth, 30, DES_COLOR);
    _des->setX(TEXT_X);
    _des->setY(36);
    _title->addChild(_des);
    _timeBar = std::make_shared<ProgressTime>(textWidth, BAR_HEIGHT);
    _timeBar->setX(TEXT_X);
    // The bar covers y 70 to 92 of the 100 high row, clear of the description, which ends at 66.
    _timeBar->setY(ROW_HEIGHT - BAR_HEIGHT - 8);
    _timeBar->setVisible(false);
    _timeBar->setTouchable(false);
    _title->addChild(_timeBar);
    _arrow = engine::SkinAssets::image("img_jiantou");
    // Centred in the 50 wide strip at the right edge: in a 600 wide row a 20 wide arrow stands at
    // 550 + 15 = 565.
    _arrow->setX(_width - ARROW_ROOM + (ARROW_ROOM - _arrow->width()) / 2);
    _arrow->setY((ROW_HEIGHT - _arrow->height()) / 2);
    _arrow->setTouchable(false);
    _title->addChild(_arrow);
    // The row's touch area spans the whole row, drawn or not.
    auto hit = std::make_shared<rt::Quad>(_width, ROW_HEIGHT, 0x000000);
    hit->setAlpha(0);
    // Index 0 puts it behind the children added above.
    _title->addChildAt(hit, 0);
}

// False before initUI and after dispose, when there is no band to ask.
bool IncrementListItem::hasBand() const {
    return _band && _band->visible();
}

void IncrementListItem::setData(const std::any& value) {
    if (!_icon) return;
    // Rows 0, 2, 4 and so on get the band. It is set before the lookup and clear() leaves it
    // alone, so an empty row keeps its striping.
    _band->setVisible(index() % 2 == 0);
    const auto* effect = isTop() ? std::any_cast<ItemAddEffectVo>(&value) : nullptr;
    auto item = effect ? ItemCfgLogic::getItemCfgVoByVimmoId(effect->nItemType) : nullptr;
    auto store = MyStaticData::current();
    auto kind = !isTop() && store ? store->increment.get(idOf(value)) : nullptr;
    // An effect whose item has no row, or a kind without its row, shows an empty row that opens nothing.
    if (!item && !kind) {
        clear();
        return;
    }
    // The base class receives the value only once a table row is found; an empty row goes through
    // clear() instead.
    engine::JOpenListItem::setData(value);
    if (item)
        showTop(*item);
    else
        showKind(idOf(value), *kind);
}

// A featured row has no countdown and no arrow. It leaves _sort and _effecttype at 0.
void IncrementListItem::showTop(const ItemCfgVo& row) {
    _timeBar->stop();
    _timeBar->setVisible(false);
    _arrow->setVisible(false);
    _icon->setUrl(ItemCfgLogic::iconUrl(row));
    _name->setText(TypeTexts::dbName(row.name));
    _des->setText(TypeTexts::dbName(row.des));
}

void IncrementListItem::showKind(uint32_t id, const IncrementCfgVo& row) {
    _name->setText(TypeTexts::dbName(row.typeName));
    _des->setText(TypeTexts::dbName(row.typeDes));
    _icon->setUrl(row.catalog + "/" + std::to_string(row.icon) + ".img");
    setName("incrementKind" + std::to_string(id));  // for the desktop's control input
    // Both must be stored before showBar(), which looks up the running buff by them.
    _sort = row.sort;
    _effecttype = row.effecttype;
    _arrow->setVisible(true);
    showBar();
}

// Zeroing _sort also makes onClick ignore the row. The check on _icon lets this run before initUI
// or after dispose, when the children are null.
void IncrementListItem::clear() {
    _sort = 0;
    _effecttype = 0;
    setName("");
    if (_icon) {
        _icon->setUrl("");
        _name->setText("");
        _des->setText("");
        _timeBar->stop();
        _timeBar->setVisible(false);
        _arrow->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

// The countdown is stopped first, so a reused row does not go on counting for its previous buff
// when the new kind has none running.
void IncrementListItem::showBar() {
    _timeBar->stop();
    auto buff = IncrementData::getInstance().getOne(_sort, _effecttype);
    if (!buff) {
        _timeBar->setVisible(false);
        return;
    }
    // A buff that ends at or before its start has nothing left: an empty bar.
    const int64_t total = std::max<int64_t>(0, int64_t(buff->nEndTime) - int64_t(buff->nStartTime));
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    // A clock before the start counts as 0 elapsed and one past the end as the whole span. With
    // start 1000, end 1600 and now 1150, total is 600 and elapsed 150. std::clamp needs its upper
    // bound not below the lower, which the floor on total ensures.
    const int64_t elapsed = std::clamp<int64_t>(now - int64_t(buff->nStartTime), 0, total);
    _timeBar->setVisible(true);
    _timeBar->setIsLastLine(true);
    _timeBar->setTotalTime(uint32_t(std::min<int64_t>(total, UINT32_MAX)));
    // The bar keeps this callback, so a shared pointer in it would make the bar own itself and
    // never be freed.
    std::weak_ptr<ProgressTime> weak = _timeBar;
    const double whole = double(total);
    _timeBar->start([weak, whole](double remaining) {
        // Progress is the share left, not the share used: 450 remaining of 600 gives 0.75. A zero
        // total skips the division.
        if (auto bar = weak.lock()) bar->setProgress(whole > 0 ? std::max(0.0, remaining) / whole : 0);
    });
    _timeBar->setTimePass(elapsed);
    _timeBar->advanceTime(0);
}

void IncrementListItem::onClick() {
    if (isTop() || _sort == 0) return;
    std::optional<UseItemHeader> header;
    // Both ends count: 2018 and 2022 get the go-to header, while 2023 opens the panel with header
    // empty.
    if (_effecttype >= FIRST_PRODUCTION && _effecttype <= LAST_PRODUCTION) {
        header.emplace();
        header->type = UseItemHeader::GO_TO;
        header->param = TypeTexts::word("increment.tips2");
        // A static method, so the panel holds no pointer to this row and can outlive it.
        header->call = &IncrementListItem::gotoAllianceShop;
    }
    addPanel(engine::Mediator::create<UseItemMediator>(_sort, _effecttype, std::nullopt,
                                                       UseItemMediator::UseFunc{}, header));
}

void IncrementListItem::gotoAllianceShop() {
    // A missing player reads as alliance 0 and gets the same dialog as a player without an
    // alliance.
    const uint32_t alliance = CityData::player ? CityData::player->allianceId : 0;
    if (alliance == 0) {
        engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("marketPlace.joinAlliance"),
                             engine::JAlert::OK);
        return;
    }
    // Reached only with an alliance: the item panel is removed before the alliance page is added.
    // On the dialog path above it stays open.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::named(engine::Mediator::classNameOf<UseItemMediator>()));
    addPanel(engine::Mediator::create<AllianceDetailPageContentMediator>(ALLIANCE_SHOP, alliance));
}

// The timer is stopped while the bar is still held. With _icon null, a late setData returns at
// once.
void IncrementListItem::dispose() {
    if (_timeBar) _timeBar->stop();
    _band.reset();
    _icon.reset();
    _name.reset();
    _des.reset();
    _timeBar.reset();
    _arrow.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
