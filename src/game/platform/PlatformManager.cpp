#include "game/platform/PlatformManager.h"

#include "game/platform/DesktopPlatform.h"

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

void PlatformManager::resetForTests(std::shared_ptr<Platform> adapter) {
    slot().reset(new PlatformManager());
    slot()->_platform = std::move(adapter);
}

void PlatformManager::initialize() {
    if (!_platform) _platform = std::make_shared<DesktopPlatform>();
}

void PlatformManager::sdkInit(Platform::ReadyCallback onReady) {
    if (!_platform) return;
    // The adapter may call back later; the facade may have been reset for a test by then.
    _platform->sdkInit([this, platform = std::weak_ptr<Platform>(_platform), onReady = std::move(onReady)] {
        if (platform.expired()) return;
        _inited = true;
        if (onReady) onReady();
    });
}

void PlatformManager::sdkLogin() {
    if (_platform) _platform->sdkLogin();
}

void PlatformManager::sdkBackLogin(Platform::BackLoginCallback callback) {
    if (_platform) _platform->sdkBackLogin(std::move(callback));
}

void PlatformManager::sdkInfoResult(const rt::Value& answer) {
    if (_platform) _platform->sdkInfoResult(answer);
}

void PlatformManager::setStepRoleData() {
    if (_platform) _platform->setStepRoleData();
}

void PlatformManager::setRoleData() {
    if (_platform) _platform->setRoleData();
}

void PlatformManager::sdkExit(bool isShow) {
    if (_platform) _platform->sdkExit(isShow);
}

void PlatformManager::sdkUpdateInfo() {
    if (_platform) _platform->sdkUpdateInfo();
}

}  // namespace game
