/*
 * Links app activation, deactivation and the back key to sleep mode, sound and the channel SDK.
 * setup() registers three handlers that capture this, so their registrations are kept in the
 * instance. Quitting passes through PlatformManager, and through ExitManager once the player
 * confirms.
 */
#include "game/platform/NativeManager.h"

#include <memory>

#include "engine/display/JAlert.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/session/ExitManager.h"
#include "game/platform/PlatformManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Device.h"
#include "runtime/app/NativeApplication.h"

namespace game {

namespace {

std::unique_ptr<NativeManager>& slot() {
    static std::unique_ptr<NativeManager> instance;
    return instance;
}

void keepAwake(bool awake) {
    rt::NativeApplication::getInstance().setSystemIdleMode(awake ? rt::NativeApplication::KEEP_AWAKE
                                                                 : rt::NativeApplication::NORMAL);
}

}  // namespace

NativeManager& NativeManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new NativeManager());
    return *instance;
}

void NativeManager::resetForTests() {
    slot().reset();
}

void NativeManager::setup() {
    // On other processors this returns before anything is changed, so no handler runs and _active
    // keeps its initial true.
    if (rt::Device::getInstance().processorFamily() != rt::Device::ARM) return;
    rt::NativeApplication& app = rt::NativeApplication::getInstance();
    keepAwake(true);
    app.setAutoExit(true);
    // Dropping earlier entries first keeps the list at three registrations if setup runs again.
    _listeners.clear();
    _listeners.emplace_back(app.addEventListener("activate", [this](rt::Event&) { onActivate(); }));
    _listeners.emplace_back(app.addEventListener("deactivate", [this](rt::Event&) { onDeactivate(); }));
    _listeners.emplace_back(app.addEventListener("keyDown", [this](rt::Event& e) { onKeyDown(e); }));
}

void NativeManager::onActivate() {
    _active = true;
    SoundManager::getInstance().setEnanble(true);
    keepAwake(true);
    PlatformManager& platform = PlatformManager::getInstance();
    // The foreground flag is set before the adapter is told, so an adapter that reads it during
    // sdkUpdateInfo sees true.
    platform.setPlatformStateResume(true);
    platform.sdkUpdateInfo();
}

void NativeManager::onDeactivate() {
    _active = false;
    keepAwake(false);
    SoundManager::getInstance().setEnanble(false);
    PlatformManager::getInstance().setPlatformStateResume(false);
}

void NativeManager::onKeyDown(rt::Event& event) {
    auto* key = dynamic_cast<rt::NativeKeyEvent*>(&event);
    // Other keys, and events that are not key events, keep their default handling.
    if (!key || key->keyCode() != rt::NativeApplication::BACK_KEY) return;
    // The default action of the back key is cancelled because the adapter decides what happens
    // next.
    key->preventDefault();
    PlatformManager::getInstance().sdkExit(true);
}

void NativeManager::exit(const std::string& message) {
    engine::JAlert::show(
        TypeTexts::word("alert.title.hint"), message, engine::JAlert::OK, {},
        [](const engine::JAlertCloseEvent& closed) {
            if (closed.btnType() != engine::JAlert::OK) return;
            // False means the player has already agreed, so the base adapter shows no second
            // confirmation; the SDK gets its call before the app exits.
            PlatformManager::getInstance().sdkExit(false);
            ExitManager::getInstance().exit();
        },
        nullptr, true);
}

}  // namespace game
