/*
 * Decides by the adapter kind of the channel's row which of the base's behaviours apply; no SDK is
 * called.
 */
#include "game/platform/sdk/channel/ChannelPlatform.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IPayGift.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using Adapter = PlatformType::Adapter;

}  // namespace

ChannelPlatform::ChannelPlatform(const PlatformType::Row& row) : _code(row.code), _kind(row.adapter) {}

void ChannelPlatform::sdkInit(ReadyCallback initFun) {
    rt::traceErrorf(
        "the channel \"{}\" has no SDK in this build: it never reports ready, so the login screen is not "
        "shown",
        _code);
    // For this kind the base never receives the callback.
    if (_kind == Adapter::QuitConfirmIdle) return;
    Platform::sdkInit(std::move(initFun));
    // Only this kind marks itself initialised here; the others keep what the base left.
    if (_kind == Adapter::Aggregator) isInit = true;
}

void ChannelPlatform::sdkExit(bool isShow) {
    // The remaining kinds, the iOS ones included, fall through to the base.
    if (_kind == Adapter::Aggregator || _kind == Adapter::NoExit) return;
    Platform::sdkExit(isShow);
}

void ChannelPlatform::sdkUpdateInfo() {
    if (_kind == Adapter::IosGiftRefresh) InterFaceManager::getInstance().update(&IPayGift::updateGift);
}

}  // namespace game
