/*
 * Holds the channel adapter and passes SDK operations to it through forward(). The facade exists
 * from the first getInstance(), but it has no adapter until initialize() runs, and operations
 * called before then are dropped, not queued. Readiness, foreground state and the current purchase
 * live in the facade, where adapters and game code share them.
 */
#include "game/platform/PlatformManager.h"

#include "game/platform/PlatformLogic.h"

namespace game {

namespace {

std::unique_ptr<PlatformManager>& slot() {
    static std::unique_ptr<PlatformManager> instance;
    return instance;
}

}  // namespace

PlatformManager& PlatformManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new PlatformManager());
    return *instance;
}

void PlatformManager::resetForTests(std::shared_ptr<IPlatform> adapter) {
    // Replacing the whole instance also clears the purchase and both state flags; references to
    // the old facade become invalid.
    slot().reset(new PlatformManager());
    slot()->_platform = std::move(adapter);
}

void PlatformManager::initialize() {
    // May store null when the platform code has no adapter. Calling it again replaces the adapter
    // but keeps the purchase and the flags.
    _platform = PlatformLogic::getCurPlatform();
}

void PlatformManager::sdkInit(ReadyCallback initFun) {
    // Moving the routine is sound because forward() runs the lambda at most once; without an
    // adapter the routine is discarded and never called.
    forward([&](IPlatform& adapter) { adapter.sdkInit(std::move(initFun)); });
}
void PlatformManager::sdkInfoResult(const rt::Value& result) {
    forward([&](IPlatform& adapter) { adapter.sdkInfoResult(result); });
}
void PlatformManager::sdkBackLogin(BackLoginCallback backLoginFun) {
    forward([&](IPlatform& adapter) { adapter.sdkBackLogin(std::move(backLoginFun)); });
}
void PlatformManager::sdkLogin() {
    forward([&](IPlatform& adapter) { adapter.sdkLogin(); });
}
void PlatformManager::sdkLoginOut() {
    forward([&](IPlatform& adapter) { adapter.sdkLoginOut(); });
}
void PlatformManager::sdkPay() {
    // The purchase is not an argument, so setPaymentVo must come first.
    forward([&](IPlatform& adapter) { adapter.sdkPay(); });
}
void PlatformManager::sdkCharge() {
    forward([&](IPlatform& adapter) { adapter.sdkCharge(); });
}
void PlatformManager::sdkCenter() {
    forward([&](IPlatform& adapter) { adapter.sdkCenter(); });
}
void PlatformManager::sdkShowFloatView() {
    forward([&](IPlatform& adapter) { adapter.sdkShowFloatView(); });
}
void PlatformManager::sdkHideFloatView() {
    forward([&](IPlatform& adapter) { adapter.sdkHideFloatView(); });
}
void PlatformManager::sdkExit(bool isShow) {
    forward([&](IPlatform& adapter) { adapter.sdkExit(isShow); });
}
void PlatformManager::setRoleData() {
    forward([&](IPlatform& adapter) { adapter.setRoleData(); });
}
void PlatformManager::setStepRoleData() {
    forward([&](IPlatform& adapter) { adapter.setStepRoleData(); });
}
void PlatformManager::setData(const std::string& key, const rt::Value& value) {
    forward([&](IPlatform& adapter) { adapter.setData(key, value); });
}
void PlatformManager::sdkUpdateInfo() {
    forward([&](IPlatform& adapter) { adapter.sdkUpdateInfo(); });
}

}  // namespace game
