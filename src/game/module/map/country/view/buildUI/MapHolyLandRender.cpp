/*
 * Runs the holy land pop-up from three sources: the map record looked up in showRender, the detail
 * that comes over the global dispatcher, and a one-second tick. The constructor builds all the
 * widgets and subscribes; showRender then picks the button set, and onDetail fills the texts.
 * evaluate() redraws the state line, counts the time down and enables the buttons, and does
 * nothing until a detail has been stored in _vo. The button handlers pass the map record on to the
 * shared map actions or dialogs. All subscriptions and button taps are kept in _listeners, which
 * dispose() clears.
 */
#include "game/module/map/country/view/buildUI/MapHolyLandRender.h"
#include "game/module/map/country/view/buildUI/MapBuildActions.h"

#include <functional>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/RenderParams.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/view/buildUI/HolyLandMediator.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/map/country/view/buildUI/MapResourceInfoAlertRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/net/core/UInt64.h"
#include "runtime/app/Log.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PAD = 20, ICON = 100, LINE_HEIGHT = 30, GAP = 12;
constexpr uint32_t DARK = 0x49200C;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// Returns 0 both when no player data is loaded and when the player has no alliance, so callers
// test for 0 before comparing ids.
uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

template <typename Render>
void openDialog(std::any data) {
    // A dialog that throws while opening is logged and dropped, so the calling handler still goes
    // on to close the pop-up.
    try {
        engine::JAlert::showRender<Render>(std::move(data));
    } catch (const std::exception& e) {
        rt::traceErrorf("holy land pop-up: dialog not shown: {}", e.what());
    }
}

void plainDialog(const char* title, const char* text) {
    // While JAlert::OK is 0 no dialog is shown at all.
    if (engine::JAlert::OK != 0) engine::JAlert::show(word(title), word(text), engine::JAlert::OK);
}

}  // namespace

MapHolyLandRender::MapHolyLandRender(double width, double height)
    : SuspendRender(width, height), _width(width), _height(height) {
    _suspendId = ID;
    // The widgets must exist before the listeners are added, because the listeners lead to
    // evaluate() and onDetail(), which use them without null checks.
    build();
    auto bus = engine::Pools::eventDispatcher;
    // Without a dispatcher the buttons still work, but no detail, state change or tick arrives.
    if (!bus) return;
    _listeners.emplace_back(bus->addEventListener(EventType::HOLY_LAND_STATE, [this](rt::Event& e) {
        if (!_vo) return;
        // The new state is written into the stored detail, so later ticks use it as well. A
        // payload of another type leaves the state as it was.
        if (const auto* state = std::any_cast<UInt64>(&e.data())) _vo->nState = state->low;
        evaluate();
    }));
    _listeners.emplace_back(
        bus->addEventListener(CountryBuildEvent::RESPOND_MAP_HOLY_DATA, [this](rt::Event& e) {
            if (const auto* detail = std::any_cast<std::shared_ptr<MapHolyDataReceiveVo>>(&e.data()))
                onDetail(*detail);
        }));
    _listeners.emplace_back(
        bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { evaluate(); }));
}

MapHolyLandRender::~MapHolyLandRender() = default;

void MapHolyLandRender::build() {
    MapPopupHeader header = MapPopupHeader::build(*this, _width);
    _collectBtn = header.collectBtn;
    _title = header.title;
    // Passes _listeners along with the handler, so button taps end together with the dispatcher
    // subscriptions.
    auto wire = [this](const std::shared_ptr<engine::JButton>& button, std::function<void()> onTap) {
        MapAlertFrame::onTap(button, _listeners, std::move(onTap));
    };
    wire(_collectBtn, [this] { onCollect(); });
    const double inner = _width - 2 * PAD;
    auto top = std::make_shared<Jline>(inner);
    top->setX(PAD);
    top->setY(70);
    addChild(top);
    auto icon = engine::JUnit::create<engine::JIcon>();
    icon->setUrl("item/70040.img");
    icon->setX(PAD);
    icon->setY(84);
    icon->setTouchable(false);
    addChild(icon);
    double y = 80;
    const double textX = PAD + ICON + 14;
    // Creates the four text lines through pointers to the members, in the order they appear from
    // top to bottom. They start at 80 and are 30 apart, so y is 200 after the loop.
    for (auto* line : {&_holder, &_alliance, &_kingdom, &_address}) {
        *line = std::make_shared<engine::JTextField>(_width - textX - PAD, LINE_HEIGHT, "", DARK);
        (*line)->setHAlign(rt::HAlign::Left);
        (*line)->setX(textX);
        (*line)->setY(y);
        addChild(*line);
        y += LINE_HEIGHT;
    }
    _tip = std::make_shared<engine::JTextField>(inner, LINE_HEIGHT, "", DARK);
    _tip->setX(PAD);
    _tip->setY(y + 6);
    addChild(_tip);
    auto bottom = std::make_shared<Jline>(inner);
    bottom->setX(PAD);
    bottom->setY(y + LINE_HEIGHT + 14);
    addChild(bottom);
    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(_width - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    wire(_closeBtn, [this] { close(); });

    // For a width of 540, inner is 500 and half is 220. The columns then run from 35 to 255 and
    // from 285 to 505, with a margin of 35 on both sides.
    const double half = inner / 2 - 30;
    auto operation = [&](const char* key, std::function<void()> onTap) {
        auto button = std::make_shared<OperationButton>(word(key), half, BUTTON_HEIGHT);
        addChild(button);
        wire(button, std::move(onTap));
        return button;
    };
    _enterBtn = operation("map.word77", [this] { onEnter(); });
    _infoBtn =
        std::make_shared<GreenButton>(word("map.country.resourceOtherRender.info"), half, BUTTON_HEIGHT);
    addChild(_infoBtn);
    wire(_infoBtn, [this] { onInfo(); });
    _scoutBtn = operation("map.country.resourceOtherRender.spy", [this] { onScout(); });
    _rallyBtn = operation("map.word64", [this] { onRally(); });
    _attackBtn = operation("map.word65", [this] { onAttack(); });

    const double left = PAD + 15, right = _width / 2 + 15;
    // The separator is at 200 + 30 + 14 = 244, so the first row of buttons starts at 256. Enter
    // stands alone and centred, with info and scout below it, then rally and attack.
    double row = bottom->y() + GAP;
    _enterBtn->setX((_width - half) / 2);
    _enterBtn->setY(row);
    row += BUTTON_HEIGHT + GAP;
    _infoBtn->setX(left);
    _infoBtn->setY(row);
    _scoutBtn->setX(right);
    _scoutBtn->setY(row);
    row += BUTTON_HEIGHT + GAP;
    _rallyBtn->setX(left);
    _rallyBtn->setY(row);
    _attackBtn->setX(right);
    _attackBtn->setY(row);
}

void MapHolyLandRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    // The record is found by the id text in the parameters. If it is not found the handlers have
    // no target, and onDetail() ignores the answers.
    _mapVo = MapInfoData::getInstance().getVoById64(params->text("id"));
    if (!_mapVo) return;
    // Read once on opening, so a building finished while the pop-up is up does not count until it
    // is opened again.
    _warRoom = CityLogic::isHaveBuild(BuildType::WAR_HOUSE);
    const uint32_t alliance = ownAlliance();
    // True when the place belongs to the player's own city or to the player's alliance. The test
    // for alliance > 0 keeps a player without an alliance from matching a place whose nParam5 is
    // 0.
    _support = (CityData::cityDataFull && _mapVo->i64Owner == UInt64(CityData::cityDataFull->cityId, 0)) ||
               (alliance > 0 && _mapVo->nParam5 == alliance);
    if (_support) {
        _rallyBtn->setText(word("map.word52"));
        // The rally button takes over the scout button's place beside info. That empties the last
        // row, so the height shrinks by one button and one gap.
        _rallyBtn->setX(_scoutBtn->x());
        _rallyBtn->setY(_scoutBtn->y());
        _scoutBtn->setVisible(false);
        _attackBtn->setVisible(false);
        setHeight(_height - BUTTON_HEIGHT - GAP);
    }
}

void MapHolyLandRender::onDetail(const std::shared_ptr<MapHolyDataReceiveVo>& detail) {
    // Answers come over the shared dispatcher, so one for another place is dropped by comparing
    // the ids as text.
    if (!detail || !_mapVo || detail->i64MapDataID.toString() != _mapVo->i64MapDataID.toString()) return;
    _vo = detail;
    _title->setText(word("map.word48"));
    // Alliance membership is taken from the map record, while the alliance names shown come from
    // the detail.
    const bool inAlliance = _mapVo->nParam5 > 0;
    // Player text goes into the markup escaped.
    std::string holder = rt::TextMarkup::escape(word("map.word57")) +
                         MapBuildDataRender::vipTag(detail->nOwnerVipExp, detail->nOwnerVipEndTime,
                                                    HeartBeat::getInstance().systemDate());
    if (inAlliance) holder += "（" + rt::TextMarkup::escape(detail->sAllianceAbbr) + "）";
    holder += rt::TextMarkup::escape(detail->sUserName == "#*#" ? word("no") : detail->sUserName);
    _holder->setHtmlText(holder);
    _alliance->setText(word("map.word60") + (inAlliance
                                                 ? "（" + detail->sAllianceAbbr + "）" + detail->sAllianceName
                                                 : word("no")));
    _kingdom->setText(word("map.word61") + CityLogic::getServerName(detail->nServerGroup));
    // Group 3 at 120, 45 reads as the label followed by ":3 :120 :45".
    _address->setText(word("Z_KXY") + ":" + std::to_string(detail->nServerGroup) + " :" +
                      std::to_string(detail->nPosX) + " :" + std::to_string(detail->nPosY));
    evaluate();
}

// Draws the state and also counts: in a counting state nShowTime is shown and then lowered by one,
// so 10 is displayed and 9 is kept for the next call.
void MapHolyLandRender::evaluate() {
    if (!_vo) return;
    const uint32_t left = _vo->nShowTime;
    auto tip = [&](const char* key) {
        // At 0 the text is left as it was.
        if (left > 0) _tip->setText(word(key) + "：" + TimeUtils::convertStringToDate4(left));
    };
    const bool held = _vo->idUser != 0;
    switch (_vo->nState) {
        case 1:
            _tip->setText(word("map.word79"));
            _scoutBtn->setEnabled(true);
            _attackBtn->setEnabled(true);
            break;
        case 2:
            tip("map.word80");
            _scoutBtn->setEnabled(true);
            _attackBtn->setEnabled(true);
            // In this state the time runs just while the place has a holder; unheld, 10 stays 10
            // on every tick. The check for left > 0 also keeps the unsigned value from wrapping
            // below 0.
            if (left > 0 && held) _vo->nShowTime = left - 1;
            break;
        case 3:
            tip("map.word81");
            // State 3 is the one that blocks both scouting and attacking.
            _scoutBtn->setEnabled(false);
            _attackBtn->setEnabled(false);
            if (left > 0) _vo->nShowTime = left - 1;
            break;
        case 4:
            tip("map.word82");
            _scoutBtn->setEnabled(true);
            _attackBtn->setEnabled(true);
            if (left > 0) _vo->nShowTime = left - 1;
            break;
        // An unknown state leaves the text, the time and these two buttons unchanged.
        default:
            break;
    }
    // The same rule holds when the button has become the support button: it needs the war hall
    // building and a place that has a holder.
    _rallyBtn->setEnabled(_warRoom && held);
}

void MapHolyLandRender::onScout() {
    MapBuildActions::scout(_mapVo);
    close();
}

void MapHolyLandRender::onAttack() {
    // The pop-up stays open behind the message, as the method returns before close().
    if (ownAlliance() == 0) {
        plainDialog("map.word114", "map.word113");
        return;
    }
    MapBuildActions::occupy(_mapVo);
    close();
}

void MapHolyLandRender::onRally() {
    if (!_mapVo) return;
    const uint32_t alliance = ownAlliance();
    // The choice depends on both alliances: 7 against 7 opens the reinforcement dialog, own 0
    // gives the hint, and 7 against 9 opens the rally dialog. Testing nParam5 > 0 first sends two
    // zeros to the hint.
    if (_mapVo->nParam5 > 0 && _mapVo->nParam5 == alliance) {
        // The embassy numbers come from the detail, so before it has arrived no dialog opens and
        // the pop-up just closes.
        if (_vo)
            openDialog<MapReinforceAlertRender>(
                engine::RenderParams{{"id64", _mapVo->i64MapDataID.toString()},
                                     {"embassy", _vo->nEmbassySize},
                                     {"reachEmbassy", _vo->nReachEmbassySize}});
    } else if (alliance == 0) {
        plainDialog("alert.title.hint", "map.word78");
    } else {
        openDialog<MapRallyAlertRender>(_mapVo->i64MapDataID.toString());
    }
    close();
}

void MapHolyLandRender::onInfo() {
    openDialog<MapHolyLandInfoAlertRender>({});
    close();
}

void MapHolyLandRender::onEnter() {
    // Closes first, then asks for the panel through the global dispatcher, so nothing after
    // close() depends on this object.
    close();
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<HolyLandMediator>());
}

void MapHolyLandRender::onCollect() {
    // Needs the map record but not the detail; the title is passed as it reads at the moment of
    // the tap.
    if (_mapVo) MapPopupDialogs::openCollect(ID, *_mapVo, _title->text(), 2, true);
}

void MapHolyLandRender::dispose() {
    if (isDisposed()) return;
    // Releasing the listeners first keeps ticks and answers from reaching widgets that the base is
    // about to dispose of.
    _listeners.clear();
    SuspendRender::dispose();
}

}  // namespace game
