/*
 * Shows one kingdom of the cross-kingdom war as a reusable row: badge, texts, and either a button
 * or a win or lose picture. `setData` first removes the previous kingdom's extras through
 * `dropParts`, then fills the row and lets `kindOf` choose between button and picture. The chosen
 * `_kind` also guards the tap handler, and `_red` remembers that the button's skin must be
 * restored.
 */
#include "game/module/map/world/view/WorldWarListItem.h"

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/data/CityData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/map/world/logic/KingdomRowTexts.h"
#include "game/module/map/world/view/ServerCell.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TEXT_X = 150;
constexpr uint32_t WHITE = 0xFFFFFF;

}  // namespace

// The war's state overrides everything: unless it is `STATE_FIGHTING`, every row is a Result.
// During the fighting, with home 7, kingdom 7 is Return whatever its `nState`; kingdom 9 is
// Maintenance at `nState` 1, Return at 2 and Attack at 3.
WorldWarListItem::Kind WorldWarListItem::kindOf(const ServerListVo& kingdom, uint32_t homeKingdom,
                                                uint32_t warState) {
    Kind kind = kingdom.nServerGroup == homeKingdom ? Kind::Return
                : kingdom.nState <= 1               ? Kind::Maintenance
                : kingdom.nState == 3               ? Kind::Attack
                                                    : Kind::Return;
    return warState == ServerListData::STATE_FIGHTING ? kind : Kind::Result;
}

WorldWarListItem::WorldWarListItem(double width) : _width(width) {}

void WorldWarListItem::initUI() {
    engine::JOpenListItem::initUI();
    _cell = std::make_shared<ServerCell>();
    _cell->setX(10);
    _cell->setY(10);
    _title->addChild(_cell);
    _info =
        std::make_shared<engine::JTextField>(_width - TEXT_X - BUTTON_WIDTH - 20, ROW_HEIGHT - 20, "", WHITE);
    _info->setFontSize(20);
    _info->setHAlign(rt::HAlign::Left);
    _info->setX(TEXT_X);
    _info->setY(10);
    _title->addChild(_info);
    _button = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX(_width - BUTTON_WIDTH - 10);
    _button->setY((ROW_HEIGHT - BUTTON_HEIGHT) / 2);
    _title->addChild(_button);
    _buttonListener = _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // Only Return and Attack rows lead anywhere, and only while the row holds a kingdom.
        if (_hasKingdom && _kind != Kind::Maintenance && _kind != Kind::Result)
            KingdomRowTexts::enter(_kingdom);
    });
}

void WorldWarListItem::setData(const std::any& value) {
    const auto* kingdom = std::any_cast<ServerListVo>(&value);
    // A value of another type, or a call before `initUI`, clears the row.
    if (!kingdom || !_info) {
        clear();
        return;
    }
    dropParts();
    engine::JOpenListItem::setData(value);
    _cell->setVisible(true);
    _kingdom = *kingdom;
    _hasKingdom = true;
    const PlayerVo* player = CityData::player.get();
    const ServerListData& store = ServerListData::getInstance();
    // Filled before the versus picture is placed, since that is centred on the badge's width.
    _cell->setData(_kingdom);
    _info->setText(KingdomRowTexts::alliance(_kingdom) + "\n" + KingdomRowTexts::king(_kingdom) + "\n" +
                   languageText("worldWar.currentPoint") + std::to_string(_kingdom.i64Param.value()));

    const auto& list = store.getKvKList();
    // The last row is recognised by its kingdom, not its index. Every other row gets a versus
    // picture and a line leading to the next; with an empty war list this row gets them too.
    const bool last = !list.empty() && list.back().nServerGroup == _kingdom.nServerGroup;
    if (!last) {
        _versus = engine::SkinAssets::image("img_smallVs");
        _versus->setX(_cell->x() + (_cell->width() - _versus->width()) / 2);
        // Centred on the row's bottom edge, so half of the picture reaches below it, between two
        // badges.
        _versus->setY(ROW_HEIGHT - _versus->height() / 2);
        _title->addChild(_versus);
        auto line = std::make_shared<Jline>(_width);
        line->setY(ROW_HEIGHT - 2);
        _title->addChild(line);
        _line = line;
    }

    // Without a player the home kingdom is taken as 0.
    _kind = kindOf(_kingdom, player ? player->oldServerGroup : 0, store.state);
    if (_kind == Kind::Result) {
        _button->setVisible(false);
        // A `getWin` of 2 shows the win picture; any other value shows the lose picture.
        _resultName = store.getWin(_kingdom.nServerGroup) == 2 ? "img_IconWin" : "img_IconLose";
        _result = engine::SkinAssets::image(_resultName);
        _result->setX(_width - _result->width() - 20);
        _result->setY((ROW_HEIGHT - _result->height()) / 2);
        _title->addChild(_result);
        // The button is hidden here, so its text, skin and enabled state need no update.
        return;
    }
    const char* key = _kind == Kind::Attack        ? "map.worldMap.attactCountry"
                      : _kind == Kind::Maintenance ? "map.worldMap.maintenanceCountry"
                                                   : "map.worldMap.returnCountry";
    _button->setText(languageText(key));
    _button->setEnabled(_kind != Kind::Maintenance);
    if (_kind == Kind::Attack) {
        _button->changeSkin("skin", engine::SkinAssets::s9("s9_btn_Red", BUTTON_WIDTH, BUTTON_HEIGHT));
        _red = true;
    }
    // The kingdom the player is in now needs no button to go there. This compares `serverGroup`,
    // whereas the kind was chosen by `oldServerGroup`, so a player away from home still sees the
    // home row's return button.
    _button->setVisible(!player || _kingdom.nServerGroup != player->serverGroup);
}

// Returns the row to its neutral form; each part is checked, so it also works before `initUI`.
void WorldWarListItem::dropParts() {
    _hasKingdom = false;
    if (_result) _result->removeFromParent(true);
    if (_line) _line->removeFromParent(true);
    if (_versus) _versus->removeFromParent(true);
    _result.reset();
    _versus.reset();
    _line.reset();
    _resultName.clear();
    if (_button) {
        // A Result row or the player's current kingdom may have hidden the button, so it is shown
        // again for the next kingdom.
        _button->setVisible(true);
        if (_red)
            _button->changeSkin("skin",
                                engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    }
    _red = false;
}

void WorldWarListItem::clear() {
    dropParts();
    // The badge and button exist whenever `_info` does, as `initUI` makes all three.
    if (_info) {
        _info->setText("");
        _cell->setVisible(false);
        _button->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void WorldWarListItem::dispose() {
    // Ends the callback that captures `this` before the base class disposes of the row.
    _buttonListener = rt::ScopedListener();
    engine::JOpenListItem::dispose();
}

}  // namespace game
