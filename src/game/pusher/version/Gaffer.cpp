/*
 * Opens a run: wake prepares the shared environment and memo, then queries the gateway at once and
 * again on a timer. The first successful reply stops the timer, fills PusherConfig and wakes the
 * next step. A refused query leaves the timer running, so a later reply can still carry the run
 * on.
 */
#include "game/pusher/version/Gaffer.h"

#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "game/configs/ApplicationUtils.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/net/core/LanguageText.h"
#include "game/net/manager/HttpNetManager.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/interfaces/IPusherCharge.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/serve/PusherAlert.h"
#include "runtime/app/Log.h"

namespace game {

Gaffer::~Gaffer() = default;

void Gaffer::wake() {
    mFlag = false;
    if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
    // A new Memo reads its file while being built, so only one left from an earlier run needs the
    // reboot.
    if (!PusherFecade::memo) {
        PusherFecade::memo = std::make_shared<Memo>();
    } else if (!PusherFecade::memo->reboot()) {
        // The numbers in memory could not be kept: the steps after would fetch what is already here.
        PusherFecade::environment->cannotWrite();
        return;
    }
    // Runs once the memo is loaded, so a handler can already read its numbers.
    if (PusherFecade::versionChanged) PusherFecade::versionChanged();
    mTimeId.start(
        REPEAT_MS, [this] { ask(); }, true);
    ask();
}

// _alive is destroyed with this step; the weak copy then expires and a late reply never touches
// the dead object.
void Gaffer::ask() {
    // The answers come back to this step while it lives.
    std::weak_ptr<bool> alive = _alive;
    HttpNetManager::getInstance().getVersion({[this, alive](const rt::Value& data) {
                                                  if (!alive.expired()) onSuccess(data);
                                              },
                                              [this, alive](const rt::Value&) {
                                                  if (!alive.expired()) onFault();
                                              }});
}

void Gaffer::onSuccess(const rt::Value& data) {
    // Several queries can be under way when one is answered; the replies after the first are
    // dropped here.
    if (mFlag) return;
    // Set before the parsing, so an unusable answer ends the asking too and leaves just the exit
    // dialog.
    mFlag = true;
    mTimeId.stop();
    if (auto dialog = _faultDialog.lock()) dialog->dispose();
    std::optional<rt::Value> answer = GatewayValues::parseJson(data, "version answer");
    if (!answer || !answer->isObject()) {
        PusherAlert::showExit(languageText("tempWord312") + engine::GameConfig::PLATFORM + "]");
        return;
    }
    // Must come before VERSION_NO is read below, since it stores the published values.
    PusherConfig::readAnswer(*answer);
    _nowVersion = ApplicationUtils::versionToNumber(ApplicationUtils::versionNumber());
    _newVersion = ApplicationUtils::versionToNumber(PusherConfig::VERSION_NO);
    if (PusherConfig::CLIENT_PARAMS) {
        PusherConfig::applyCharge();
        InterFaceManager::getInstance().update(&IPusherCharge::pusherCharge);
        PusherConfig::applyOtherSwitches(_nowVersion);
    }
    // The qualified call reaches the next step; a plain wake() would run this class's own and
    // start asking again.
    Waiter::wake();
}

void Gaffer::onFault() {
    rt::traceError("the gateway refused the version query");
    _faultDialog = PusherAlert::showExit(languageText("tempWord314"));
}

}  // namespace game
