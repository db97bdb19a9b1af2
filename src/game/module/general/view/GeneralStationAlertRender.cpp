/*
 * Shows the general now at the station in a pop-up, with buttons to start or cancel the hold and
 * to remove the general. The content is built once; later roster updates refill the same controls
 * through updateChangeGeneralId, which ends in updateState for the bar and the hold button.
 * General and timing are read from the shared GeneralsListData and StationData, so the pop-up
 * keeps only the shown type. Delayed calls and dialog answers can arrive after the pop-up is gone,
 * and therefore test a weak copy of _life before they touch it.
 */
#include "game/module/general/view/GeneralStationAlertRender.h"

#include <algorithm>
#include <functional>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/LocalStore.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/StationData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/ChooseStationDetailInfoAlertRender.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralItemPropUint.h"
#include "game/net/core/LanguageText.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// Tight gaps (not the dialog base's): the pop-up keeps to the height the station button asks for.
constexpr double SIDE = 20, TIGHT_GAP = 4, DES_HEIGHT = 44, BAR_HEIGHT = 28, HELP_SIZE = 48;
constexpr uint32_t DES_COLOUR = 0x7C0601;

// Runs onYes only when the dialog closes with YES; any other way of closing it drops the request.
void ask(const std::string& textKey, std::function<void()> onYes) {
    engine::JAlert::show(languageText("alert.title.hint"), languageText(textKey),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [onYes = std::move(onYes)](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() == engine::JAlert::YES) onYes();
                         });
}

}  // namespace

GeneralStationAlertRender::GeneralStationAlertRender() {
    _registration = InterFaceRegistration(this);
}

// Works on a copy of the caller's parameters, or on an empty set when data holds none, and puts
// its own title over any given one. Touch is switched off until afterOpening runs; without a
// juggler nothing could switch it on again, so the method returns before that step.
void GeneralStationAlertRender::showRender(const std::any& data) {
    engine::RenderParams params;
    if (const engine::RenderParams* given = engine::RenderParams::from(data)) params = *given;
    params.set("title", languageText(TITLE));
    AlertDefaultRender::showRender(params);
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    setTouchable(false);
    std::weak_ptr<int> life = _life;
    _openCall = juggler->delayCall(
        [this, life] {
            if (life.expired()) return;
            _openCall.reset();
            afterOpening();
        },
        OPEN_DELAY);
}

void GeneralStationAlertRender::initDisplayContent() {
    // All of the content is laid out within this width: a render width of 640 leaves 600, which
    // puts the button centres at 150 and 450.
    const double width = _renderWidth - 2 * SIDE;
    auto& content = *_content2;
    _helpBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_help"));
    _helpBtn->setSize(HELP_SIZE, HELP_SIZE);
    _helpBtn->setX(SIDE);
    _helpBtn->setY(3 * TIGHT_GAP);
    addChild(_helpBtn);
    _listeners.emplace_back(
        _helpBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelp(); }));

    auto des = std::make_shared<engine::JTextField>(width, DES_HEIGHT,
                                                    languageText("general.stationGeneralDes"), DES_COLOUR);
    des->setFontSize(18);
    des->setTouchable(false);
    content.addChild(des);
    // y runs down the column as each part is added: the first line stands at 44 + 2 = 46 and the
    // block at 50.
    double y = DES_HEIGHT + TIGHT_GAP / 2;
    auto top = std::make_shared<Jline>(width);
    top->setY(y);
    content.addChild(top);
    y += TIGHT_GAP;
    _block = std::make_shared<GeneralItemPropUint>(width);
    _block->setY(y);
    _block->generalInfo()->setNameBgBo(false);
    _block->generalInfo()->setNameColor(AddListItem::NAME_COLOUR);
    _block->generalInfo()->setName("stationTile");  // for the desktop's control input
    content.addChild(_block);
    _listeners.emplace_back(
        _block->generalInfo()->addEventListener(engine::JUnit::TRIGGERED, [this](rt::Event&) { onTile(); }));
    y += _block->generalInfo()->height() + TIGHT_GAP;
    auto bottom = std::make_shared<Jline>(width);
    bottom->setY(y);
    content.addChild(bottom);
    y += TIGHT_GAP;
    _bar = std::make_shared<ProgressTime>(width, BAR_HEIGHT);
    _bar->setIsLastLine(true);
    _bar->setY(y);
    content.addChild(_bar);
    _listeners.emplace_back(_bar->addEventListener(ProgressTime::OVER, [this](rt::Event&) { _bar->stop(); }));
    y += BAR_HEIGHT + TIGHT_GAP;
    // Kept as the buttons' place below the bar; updateState lifts them from here by BUTTON_RISE
    // while the bar is hidden.
    _buttonY = y;
    _holdBtn = std::make_shared<GreenButton>(languageText("station.s1"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _holdBtn->setName("holdOnButton");
    _holdBtn->setX(width / 4 - BUTTON_WIDTH / 2);
    // The pop-up stays open over the request: the button waits for its answer.
    _holdBtn->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _holdBtn->setCdFlag(CdFlag::STATION);
    content.addChild(_holdBtn);
    _removeBtn =
        std::make_shared<RedButton>(languageText("general.removeGeneral"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _removeBtn->setName("removeStationButton");
    _removeBtn->setX(3 * width / 4 - BUTTON_WIDTH / 2);
    content.addChild(_removeBtn);
    _listeners.emplace_back(
        _holdBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHold(); }));
    _listeners.emplace_back(
        _removeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onRemove(); }));
    // Comes last because it fills the block, the bar and both buttons, which must exist by then.
    updateChangeGeneralId();
}

// Does nothing before the content is built. The general is shown only when both its table row and
// its roster entry are found; otherwise the tile falls back to the default portrait without name
// or details.
void GeneralStationAlertRender::updateChangeGeneralId() {
    if (!_block) return;
    _generalType = GeneralsListData::getInstance().stationGeneralId();
    auto row = GeneralLogic::getGeneralInfoByType(_generalType);
    auto owned = GeneralsListData::getInstance().getListVo(_generalType);
    const auto& tile = _block->generalInfo();
    tile->setState(0);
    if (row && owned) {
        tile->setGeneralData(*row);
        tile->setNameColor(AddListItem::NAME_COLOUR);
        tile->setSmallInfoVisible(true);
        // A count above the tile's maximum is cut to it: 7 stars on a tile of 5 show as 5.
        tile->setStar(std::min(owned->sStar, tile->maxStar()));
        tile->setLevel(owned->sLev);
        _block->updateGeneral(_generalType, owned->sLev, owned->sStar);
    } else {
        // Zero marks an empty station: it disables both buttons below and makes onRemove return
        // early.
        _generalType = 0;
        tile->setUrl(DEFAULT_PORTRAIT);
        tile->setNameTxtText("");
        tile->setSmallInfoVisible(false);
        _block->clearGeneralItem();
    }
    _holdBtn->setEnabled(_generalType != 0);
    _removeBtn->setEnabled(_generalType != 0);
    updateState();
}

// Fits the bar and the hold button to the station state. In states 1 and 2 the bar runs and the
// button is red with the second label; in the others the bar is hidden and the button is green.
// The bar is stopped first, so each call starts it afresh from the current times.
void GeneralStationAlertRender::updateState() {
    if (!_bar) return;
    const bool running = StationData::state == 1 || StationData::state == 2;
    _bar->stop();
    _bar->setVisible(running);
    _holdBtn->setY(running ? _buttonY : _buttonY - BUTTON_RISE);
    _removeBtn->setY(_holdBtn->y());
    _holdBtn->changeSkin("skin", engine::SkinAssets::s9(running ? RedButton::SKIN : GreenButton::SKIN,
                                                        BUTTON_WIDTH, BUTTON_HEIGHT));
    _holdBtn->setText(languageText(running ? "station.s2" : "station.s1"));
    if (!running) return;
    // The clock is divided by 1000 to match the station times. Start 1000, end 1600 and now 1200
    // give a total of 600 with 200 passed.
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    const int64_t start = StationData::startTime, end = StationData::endTime;
    // An end before the start counts as 0; without the floor the negative difference would turn
    // into a huge unsigned total.
    _bar->setTotalTime(static_cast<uint32_t>(std::max<int64_t>(0, end - start)));
    _bar->setTrunWords(
        std::vector<std::string>{languageText(StationData::state == 1 ? "station.s3" : "station.s4")});
    _bar->start();
    _bar->setTimePass(std::max<int64_t>(0, now - start));
}

void GeneralStationAlertRender::updateGeneralsList() {
    updateChangeGeneralId();
}

// State 0 asks for confirmation before the hold starts; any other state cancels at once without a
// question. Both ways lock CdFlag::STATION after sending, the flag the button itself carries, so a
// further press returns here while the lock lasts.
void GeneralStationAlertRender::onHold() {
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    if (locks.isCoolDown(CdFlag::STATION)) return;
    if (StationData::state != 0) {
        GeneralNetLogic::cancelHoldOn();
        locks.coolDown(CdFlag::STATION);
        return;
    }
    // The answer captures nothing of the pop-up, so it can still be carried out after the pop-up
    // has closed.
    ask("tempWord386", [] {
        // A second confirmation raised before this one was answered asks nothing more.
        auto& locks = engine::ButtonCoolDownManager::getInstatnce();
        if (locks.isCoolDown(CdFlag::STATION)) return;
        GeneralNetLogic::holdOn();
        locks.coolDown(CdFlag::STATION);
    });
}

void GeneralStationAlertRender::onRemove() {
    auto owned = GeneralsListData::getInstance().getListVo(_generalType);
    if (_generalType == 0 || !owned) return;
    // The id is copied before any question is asked, so the answer applies to the general shown at
    // the press even if the roster changes meanwhile.
    const UInt64 generalId = owned->i64WarriorID;
    std::weak_ptr<int> life = _life;
    // The request goes out whether or not the pop-up still exists; only closing it depends on
    // _life.
    auto withdraw = [this, life, generalId] {
        GeneralNetLogic::delGeneralList(generalId);
        if (!life.expired()) close();
    };
    // States 1 and 2 each have their own question; in any other state the general is removed
    // without one.
    if (StationData::state == 1 || StationData::state == 2) {
        ask(StationData::state == 1 ? "tempWord384" : "tempWord385", withdraw);
        return;
    }
    withdraw();
}

// With nobody to choose from, a notice appears and the pop-up stays. Otherwise it closes before
// the chooser opens, and nothing of this object is used after close().
void GeneralStationAlertRender::onTile() {
    if (GeneralLogic::stationGeneralList().empty()) {
        engine::JAlert::show(languageText("general.tips5"), languageText("general.tipsDes5"),
                             engine::JAlert::OK);
        return;
    }
    close();
    ChooseStationDetailInfoAlertRender::open();
}

void GeneralStationAlertRender::onHelp() {
    engine::JAlert::show(languageText("station.desTitle"), languageText("station.des"), engine::JAlert::OK);
}

// Gives touch back on every opening, but shows the guide only while no positive mark is stored.
// The mark is written before the guide appears, so a guide that is cut short does not come back.
void GeneralStationAlertRender::afterOpening() {
    setTouchable(true);
    if (LocalStore::get(GUIDE_KEY).asDouble() > 0) return;
    LocalStore::put(GUIDE_KEY, rt::Value(1));
    showGuide();
}

void GeneralStationAlertRender::showGuide() {
    std::weak_ptr<int> life = _life;
    // Titled as the pop-up's other hints: a blank title would leave an empty plate over the words.
    engine::JAlert::show(languageText("alert.title.hint"), languageText("changeNameGuide2"),
                         engine::JAlert::OK, {}, [this, life](const engine::JAlertCloseEvent&) {
                             // Any way of closing the hint leads on to the arrow, as long as the
                             // pop-up is still there.
                             if (!life.expired()) pointAtHelp();
                         });
}

void GeneralStationAlertRender::pointAtHelp() {
    if (!_helpBtn || !_helpBtn->visible()) return;
    _arrow = engine::SkinAssets::image("img_NoobArrow");
    if (!_arrow) return;
    _arrow->setTouchable(false);
    // Centres the arrow under the help button; both are children of the pop-up itself, so they
    // share coordinates. With the button at 20 and 48 wide, an arrow 30 wide stands at 20 + 9 =
    // 29.
    _arrow->setX(_helpBtn->x() + (HELP_SIZE - _arrow->width()) / 2);
    _arrow->setY(_helpBtn->y() + HELP_SIZE);
    addChild(_arrow);
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    std::weak_ptr<int> life = _life;
    // Touches are listened for only after OPEN_DELAY, so one made sooner leaves the arrow in
    // place. The first touch after that hides it and drops the listener.
    _arrowCall = juggler->delayCall(
        [this, life] {
            if (life.expired()) return;
            _arrowCall.reset();
            _arrowTouch = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event&) {
                if (_arrow) _arrow->setVisible(false);
                _arrowTouch.reset();
            });
        },
        OPEN_DELAY);
}

// A second call returns at once. _life goes first, so that whatever is still pending finds it
// expired. The delayed calls hold a plain pointer to this object and are also taken out of the
// juggler, and the base is disposed last, once listeners and bar are at rest.
void GeneralStationAlertRender::dispose() {
    if (isDisposed()) return;
    _life.reset();
    _registration.reset();
    if (auto juggler = engine::StageConstants::frameJuggler())
        for (const auto& call : {_openCall, _arrowCall})
            if (call) juggler->remove(call);
    _openCall.reset();
    _arrowCall.reset();
    _listeners.clear();
    _arrowTouch.reset();
    if (_bar) _bar->stop();
    AlertDefaultRender::dispose();
}

}  // namespace game
