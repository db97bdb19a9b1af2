/*
 * Shows one kingdom of the list as a reusable row. `initUI` builds the lasting parts once,
 * `setData` fills them from the kingdom, the player and `ServerListData`, and `dropParts` undoes
 * whatever depends on the kingdom before the next one comes. `buttonOf` alone decides the button's
 * text, state and colour and the row's highlight; its answer is kept in `_shown`, which both the
 * tap handler and the next clean-up read.
 */
#include "game/module/map/world/view/WorldListItem.h"

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/world/logic/KingdomRowTexts.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PLATE_X = 10;
constexpr double TEXT_X = 150;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t WHITE = 0xFFFFFF;

std::string escaped(const std::string& text) {
    return StringUtils::htmlColor(text, WHITE);
}

}  // namespace

// The home rule comes first, so the home kingdom keeps an enabled button even with `nState` 1. For
// another kingdom, `nState` 3 gives the red attack button only while `warState` is 3 too; with
// `warState` 2 it gives the plain check button. An `nState` above 3 falls through to the last
// line.
WorldListItem::Button WorldListItem::buttonOf(const ServerListVo& kingdom, uint32_t homeKingdom,
                                              uint32_t warState, bool canNoFei) {
    const std::string back = canNoFei ? "map.worldMap.checkCountry" : "map.worldMap.returnCountry";
    if (kingdom.nServerGroup == homeKingdom) return {back, true, false, "s9_worldItemBg2"};
    if (kingdom.nState <= 1) return {"map.worldMap.maintenanceCountry", false, false, ""};
    if (kingdom.nState == 2) return {"map.worldMap.checkCountry", true, false, ""};
    if (kingdom.nState == 3)
        return warState == 3 ? Button{"map.worldMap.attactCountry", true, true, "s9_worldItemBg1"}
                             : Button{"map.worldMap.checkCountry", true, false, ""};
    return {back, true, false, ""};
}

WorldListItem::WorldListItem(double width) : _width(width) {}

void WorldListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto plate = engine::SkinAssets::image("img_worldNameBg");
    plate->setX(PLATE_X);
    plate->setY((ROW_HEIGHT - plate->height()) / 2);
    _title->addChild(plate);
    // The name field covers the plate exactly, and is added after it to be drawn on top.
    _name = std::make_shared<engine::JTextField>(plate->width(), plate->height(), "", WHITE);
    _name->setFontSize(22);
    _name->setX(plate->x());
    _name->setY(plate->y());
    _title->addChild(_name);
    _info =
        std::make_shared<engine::JTextField>(_width - TEXT_X - BUTTON_WIDTH - 20, ROW_HEIGHT - 20, "", WHITE);
    _info->setFontSize(20);
    _info->setHAlign(rt::HAlign::Left);
    _info->setVAlign(rt::VAlign::Center);
    _info->setX(TEXT_X);
    _info->setY(10);
    _title->addChild(_info);
    _button = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX(_width - BUTTON_WIDTH - 10);
    _button->setY((ROW_HEIGHT - BUTTON_HEIGHT) / 2);
    _title->addChild(_button);
    _buttonListener =
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
}

void WorldListItem::setData(const std::any& value) {
    // The cast gives null for an empty value or another type, and `_name` is null until `initUI`
    // has run; in both cases the row is cleared instead.
    const auto* kingdom = std::any_cast<ServerListVo>(&value);
    if (!kingdom || !_name) {
        clear();
        return;
    }
    // Runs before `_shown` is replaced, because it needs the old value to know whether the button
    // was red.
    dropParts();
    engine::JOpenListItem::setData(value);
    _button->setVisible(true);
    _kingdom = *kingdom;
    _hasKingdom = true;
    const PlayerVo* player = CityData::player.get();
    // Home is the player's `oldServerGroup`, current the `serverGroup`; the two may differ. Home
    // drives the button, current only the red remark in the text.
    const uint32_t home = player ? player->oldServerGroup : 0;
    const uint32_t current = player ? player->serverGroup : 0;

    _name->setText(CityLogic::getServerName(_kingdom.nServerGroup));
    // Seconds become milliseconds in double, so 1700000000 gives 1.7e12 without integer overflow.
    std::string created = languageText("map.worldMap.governCreatetime") +
                          engine::TimerUtils::getOnlyDateTime(double(_kingdom.nCreateTime) * 1000);
    std::string html = escaped(KingdomRowTexts::alliance(_kingdom)) + "<br>" +
                       escaped(KingdomRowTexts::king(_kingdom)) + "<br>" + escaped(created);
    if (_kingdom.nServerGroup == current)
        html += StringUtils::htmlColor("(" + languageText("map.worldMap.ownerserver") + ")", RED);
    _info->setHtmlText(html);

    const ServerListData& store = ServerListData::getInstance();
    _shown = buttonOf(_kingdom, home, store.state, store.canNoFei);
    _button->setText(languageText(_shown.textKey));
    _button->setName("kingdom" + std::to_string(_kingdom.nServerGroup));  // for the desktop's control input
    _button->setEnabled(_shown.enabled);
    if (_shown.red)
        _button->changeSkin("skin", engine::SkinAssets::s9("s9_btn_Red", BUTTON_WIDTH, BUTTON_HEIGHT));
    // The highlight goes in at index 0, beneath the plate, texts and button, and takes no touches.
    if (!_shown.highlight.empty()) {
        _highlight = engine::SkinAssets::s9(_shown.highlight, _width, ROW_HEIGHT);
        _highlight->setTouchable(false);
        _title->addChildAt(_highlight, 0);
    }
}

// Can be called before `initUI` and repeatedly, as each part is checked first.
void WorldListItem::dropParts() {
    _hasKingdom = false;
    if (_button) _button->setName("");
    if (_highlight) _highlight->removeFromParent(true);
    _highlight.reset();
    // Only a red button needs its green skin back. `_shown` is reset after this test, not before.
    if (_button && _shown.red)
        _button->changeSkin("skin", engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    _shown = {};
}

void WorldListItem::clear() {
    dropParts();
    // `initUI` makes the name, info and button together, so one check covers all three.
    if (_name) {
        _name->setText("");
        _info->setText("");
        _button->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void WorldListItem::onButton() {
    // The row's own flags are tested as well, so a trigger on an emptied or disabled row enters
    // nothing.
    if (_hasKingdom && _shown.enabled) KingdomRowTexts::enter(_kingdom);
}

void WorldListItem::dispose() {
    // The listener captures `this`, so it is let go before the base class is torn down.
    _buttonListener = rt::ScopedListener();
    engine::JOpenListItem::dispose();
}

}  // namespace game
