/*
 * Lays out the pop-over once in the constructor; showRender then fills in the tile and disables
 * both actions where transfer is forbidden. The handlers work on the stored _pos and do nothing
 * useful without it. Teleport passes through two dialogs that can outlast the pop-over, so the
 * tile is handed on in the static _point, which confirmTeleport reads. Occupy leaves a prepared
 * march in CountryData and opens the army panel, while bookmarking keeps the pop-over open beneath
 * its dialog.
 */
#include "game/module/map/country/view/buildUI/MapNullDataRender.h"

#include <functional>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/MapTileCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"
#include "game/module/map/country/view/buildUI/TransPrompt.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr double PAD = 20, LINE_HEIGHT = 36, BUTTON_HEIGHT = 64;
constexpr uint32_t DARK = 0x49200C;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// The kingdom being looked at, which need not be the player's own; it is read afresh on each call
// and not stored with the tile.
uint32_t viewedKingdom() {
    return CountryData::getInstance().curServerGroup;
}

}  // namespace

MapNullDataRender::MapNullDataRender() : SuspendRender(WIDTH, HEIGHT) {
    // onCollect passes the same NAME to MapPopupDialogs, which looks the pop-over up by that id.
    _suspendId = NAME;
    build();
}

void MapNullDataRender::build() {
    MapPopupHeader header = MapPopupHeader::build(*this, WIDTH);
    _collectBtn = header.collectBtn;
    _title = header.title;
    // Passes _listeners along with each button, so that callbacks capturing `this` end when
    // dispose clears the list.
    auto wire = [this](const std::shared_ptr<engine::JButton>& button, std::function<void()> onTap) {
        MapAlertFrame::onTap(button, _listeners, std::move(onTap));
    };
    wire(_collectBtn, [this] { onCollect(); });
    const double inner = WIDTH - 2 * PAD;
    auto top = std::make_shared<Jline>(inner);
    top->setX(PAD);
    top->setY(80);
    addChild(top);
    double y = 110;
    // The loop goes over the addresses of the members, so that it assigns the fields themselves;
    // they land at y 110 and 160.
    for (auto* field : {&_kingdom, &_coordinate}) {
        *field = std::make_shared<engine::JTextField>(inner, LINE_HEIGHT, "", DARK);
        (*field)->setX(PAD);
        (*field)->setY(y);
        addChild(*field);
        y += LINE_HEIGHT + 14;
    }
    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(WIDTH - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    wire(_closeBtn, [this] { close(); });
    const double buttonY = HEIGHT - BUTTON_HEIGHT - 30;
    auto bottom = std::make_shared<Jline>(inner);
    bottom->setX(PAD);
    bottom->setY(buttonY - 24);
    addChild(bottom);
    // With inner = 480 each half is 240 and each button 200 wide, leaving 20 on either side:
    // teleport starts at x 40 and occupy at 280.
    const double width = inner / 2 - 40;
    _transfer = std::make_shared<OperationButton>(word("map.country.mapNullDataRender.transfer"), width,
                                                  BUTTON_HEIGHT, OperationButton::TELEPORT);
    _transfer->setX(PAD + (inner / 2 - width) / 2);
    _transfer->setY(buttonY);
    addChild(_transfer);
    wire(_transfer, [this] { onTeleport(); });
    _occupy = std::make_shared<OperationButton>(word("map.country.mapNullDataRender.occupy"), width,
                                                BUTTON_HEIGHT, OperationButton::ACTION);
    _occupy->setX(PAD + inner / 2 + (inner / 2 - width) / 2);
    _occupy->setY(buttonY);
    addChild(_occupy);
    wire(_occupy, [this] { onOccupy(); });
}

void MapNullDataRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Data that is not a set of render parameters leaves the labels empty and _pos unset.
    if (!params) return;
    if (const auto* pos = params->as<rt::Point>("pos")) _pos = *pos;
    auto store = MyStaticData::current();
    // The row is kept because forbidden and onTeleport read it after this call. It is null for an
    // unknown tile type, which gives an empty title.
    _row = store ? store->mapTile.get(uint32_t(params->number("tileType"))) : nullptr;
    _title->setText(_row ? TypeTexts::dbName(_row->name) : std::string());
    const uint32_t kingdom = viewedKingdom();
    _kingdom->setText(word("map.country.mapNullDataRender.king") + "：" + CityLogic::getServerName(kingdom));
    // The cast to an integer drops the decimals: std::to_string on the double 12 would print
    // "12.000000".
    if (_pos)
        _coordinate->setText(word("Z_KXY") + ":" + std::to_string(kingdom) + " :" +
                             std::to_string(int64_t(_pos->x)) + " :" + std::to_string(int64_t(_pos->y)));
    if (forbidden()) {
        _transfer->setEnabled(false);
        _occupy->setEnabled(false);
    }
}

bool MapNullDataRender::forbidden() const {
    // A tile without a configuration row counts as allowed.
    return _row && _row->transfer != 0;
}

void MapNullDataRender::onTeleport() {
    if (!_pos) return;
    // Checked here as well as on the button, because this method is public and can be called
    // without a tap. After that, any march listed in MarchOwnerData also blocks the teleport with
    // a hint.
    if (forbidden()) {
        HintView::hint(TypeTexts::dbName(_row->name) + word("map.word92"));
    } else if (!MarchOwnerData::getInstance().ids().empty()) {
        HintView::hint(word("map.word93"));
    } else {
        // The close below can dispose the pop-over and so reset _pos, while the confirmation runs
        // later from the dialog; the static copy survives that.
        _point = _pos;
        try {
            // closeFunc is a static function that captures no object, so the dialog's button works
            // after this pop-over has gone.
            engine::JAlert::showRender<TransPrompt>(engine::RenderParams{
                {"type", CountryBuildLogic::TRANS_ITEM},
                {"BuyType", CountryBuildLogic::TRANS_SHOP},
                {"effect1", 0},
                {"effect2", 0},
                {"curServerGroup", viewedKingdom()},
                {"point", *_pos},
                {"title", word("map.word94")},
                {"renderHeight", 420},
                {"closeFunc", std::function<void()>(&MapNullDataRender::confirmTeleport)}});
        } catch (const std::exception& e) {
            // A dialog that cannot be made is only logged; the pop-over still closes.
            rt::traceErrorf("empty tile: teleport dialog not shown: {}", e.what());
        }
    }
    close();
}

void MapNullDataRender::confirmTeleport() {
    using engine::JAlert;
    // A flag of 0 would add nothing to OK | NO, and the warning would lack that choice, so it is
    // not shown at all.
    if (JAlert::OK == 0 || JAlert::NO == 0) return;
    JAlert::show(word("alert.title.warning"), word("map.word95"), JAlert::OK | JAlert::NO, {},
                 [](const engine::JAlertCloseEvent& e) {
                     // _point is tested when the player answers, not when the warning opens, since
                     // a logout in between empties it.
                     if (e.btnType() == JAlert::OK && _point)
                         CountryNetLogic::iWantToFly(viewedKingdom(), *_point);
                 });
}

void MapNullDataRender::onOccupy() {
    if (_pos) {
        auto march = std::make_shared<MarchWithVo>();
        march->marchType = MapMarchType::MARCH_TYPE_OCCUPY;
        march->pos = *_pos;
        // Put in place before the panel is created, so the march is already there when the panel
        // starts.
        CountryData::getInstance().mMarch = march;
        auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
        // std::any gives a value back only under its exact type, so the panel is sent as a pointer
        // to the base Mediator, which a listener can take out without knowing the concrete class.
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    }
    close();
}

void MapNullDataRender::onCollect() {
    if (!_pos) return;
    // A temporary target with just the three fields that openCollect reads; they are copied into
    // the dialog's parameters, so the local may end here.
    MapBuildReceiveVo target;
    target.sPosX = uint32_t(_pos->x);
    target.sPosY = uint32_t(_pos->y);
    target.sServerGroup = viewedKingdom();
    MapPopupDialogs::openCollect(NAME, target, _title->text(), 2, true);
}

void MapNullDataRender::dispose() {
    if (isDisposed()) return;
    // The callbacks go first, so no tap can reach a pop-over that is being taken down. _point is
    // left alone because a teleport confirmation may still need it.
    _listeners.clear();
    _pos.reset();
    SuspendRender::dispose();
}

}  // namespace game
