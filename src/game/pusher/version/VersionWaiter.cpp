/*
 * Compares the running build with the published one and, when an update is enforced, holds the
 * chain at a dialog. The button pressed goes to onClosed, which picks the way to the new build by
 * operating system. From the dialog on nothing here wakes the next step: the paths lead to a
 * browser address, the Android updater or the end of the app.
 */
#include "game/pusher/version/VersionWaiter.h"

#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "game/com/update/ANESyncEvent.h"
#include "game/com/update/DrevPusher.h"
#include "game/com/update/Pusher.h"
#include "game/configs/ApplicationUtils.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/ExitManager.h"
#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/serve/PusherAlert.h"
#include "game/utils/NetworkUtils.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/io/AppFolders.h"

namespace game {

namespace {

using engine::GameConfig;

void quit() {
    ExitManager::getInstance().exit();
}

}  // namespace

std::string VersionWaiter::packageFileName() {
    const std::string& channel = GameConfig::CHANNEL;
    // With platform "p", version "1.2.0" and channel "7" this gives "Game_p_1.2.0_7.apk"; an empty
    // channel or "0" leaves "Game_p_1.2.0.apk".
    std::string name = "Game_" + GameConfig::PLATFORM + "_" + PusherConfig::VERSION_NO;
    if (!channel.empty() && channel != "0") name += "_" + channel;
    return name + ".apk";
}

void VersionWaiter::wake() {
    // Exactly 1 enforces the update; with another value a newer build is ignored.
    if (PusherConfig::IS_ENFORCE_UPDATE != 1) return passOn();
    _nowVersion = ApplicationUtils::versionToNumber(ApplicationUtils::versionNumber());
    _newVersion = ApplicationUtils::versionToNumber(PusherConfig::VERSION_NO);
    // An equal number passes as well: published 12 against running 12 or 13 goes on, 13 against 12
    // stops.
    if (_newVersion <= _nowVersion) return passOn();

    if (PusherConfig::HTTP_CLIENT_URL.empty()) {
        // Either button quits: the chain cannot go on, and the player is not left on the loading scene.
        PusherAlert::showExit(NO_ADDRESS_TEXT + PusherConfig::VERSION_NO);
        return;
    }
    if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
    // A false answer ends the step without passing on, so the later steps do not run.
    if (!PusherFecade::environment->trySDCard(true)) return;

    std::string text = PusherConfig::VERSION_LOG;
    if (!NetworkUtils::isWifi()) text += "\n\n" + languageText("tempWord328");
    if (GameConfig::OS == "android") text += "\n\n" + languageText("tempWord329");
    // The callback keeps a bare this, which relies on the steps living as long as the facade.
    auto dialog = PusherAlert::show(text, engine::JAlert::OK | engine::JAlert::CANNEL,
                                    [this](uint32_t button) { onClosed(button); });
    // The dialog may be null, in which case there are no buttons to relabel.
    if (dialog) {
        dialog->replaceBtnLabel(engine::JAlert::OK, languageText("tempWord330"));
        dialog->replaceBtnLabel(engine::JAlert::CANNEL, languageText("tempWord332"));
    }
    // The default progress of 1 shows a full bar behind the dialog.
    showMessage(languageText("tempWord333") + PusherConfig::VERSION_NO);
}

void VersionWaiter::onClosed(uint32_t button) {
    const std::string& url = PusherConfig::HTTP_CLIENT_URL;
    if (button == engine::JAlert::OK) {
        if (GameConfig::OS == "ios") {
            // Quits only when the address opened. On a refusal openAddress has already put up its
            // own dialog, and quitting at once would take the reason off the screen.
            if (openAddress(url)) quit();
        } else if (GameConfig::OS == "android") {
            // The app is not quit here, since the request is handed to the update extension inside
            // it.
            startAndroidDownload();
        } else if (openAddress(url)) {
            // Nothing installs a build on a desktop: the address opens, and the dialog that quits ends the
            // run.
            PusherAlert::showExit(NO_ADDRESS_TEXT + PusherConfig::VERSION_NO);
        }
    } else if (button == engine::JAlert::CANNEL) {
        // Cancel is no way past the update: it opens the package's full address instead of using
        // the updater. The name is appended without a separator, so the configured address must
        // bring its own.
        if (openAddress(url + packageFileName())) quit();
    } else {
        quit();
    }
}

void VersionWaiter::startAndroidDownload() {
    DrevPusher& sdk = Pusher::getInstance().sdk();
    // Kept in a member so that the subscription outlasts this call, and made before the update
    // starts so that early status events are logged too.
    _statusListener = sdk.addEventListener(ANESyncEvent::ANE_SYSC_EVENT, [](rt::Event& event) {
        const auto& status = static_cast<ANESyncEvent&>(event);
        rt::tracef("update extension: code {} level {}", status.code, status.level);
    });
    if (!sdk.updater) return;
    const std::string name = packageFileName();
    APKUpdateRequest request;
    request.url = PusherConfig::HTTP_CLIENT_URL + name;
    // The local name is fixed, whatever version or channel the server's file name carries.
    request.fileName = LOCAL_APK;
    request.titleName = ApplicationUtils::name();
    request.messageTxt = languageText("tempWord334") + name + "  ";
    request.path = rt::AppFolders::getInstance().documentsFolder().string() + "/" + GameConfig::ROOT;
    request.nowVersion = ApplicationUtils::versionNumber();
    request.newVersion = PusherConfig::VERSION_NO;
    request.errorTxt = languageText("tempWord335");
    request.isMin = true;
    sdk.updater->update(request);
}

bool VersionWaiter::openAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        // A build fetched over a plain connection could be replaced on the way: the player is told
        // why nothing opens, and the dialog quits.
        rt::traceErrorf("the address of the new build is not opened: only https addresses are ({})", url);
        PusherAlert::showExit(languageText(NOT_SECURE_KEY) + PusherConfig::VERSION_NO);
        return false;
    }
    rt::NativeApplication::getInstance().navigateToURL(url);
    return true;
}

}  // namespace game
