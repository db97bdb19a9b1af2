/*
 * Tears the client's process-wide state down in dependency order: users first, then what they use.
 * All paths meet in one long release routine; the process end disposes the display tree before it,
 * and a new start clears settings and paths after it. The routine itself goes from views and view
 * pools through sockets and services to the data stores, and ends with the engine's shared pools.
 * A new static holder belongs in the group whose later groups it still needs while it is released.
 */
#include "game/GameShutdown.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/PexPool.h"
#include "engine/utils/TimerUtils.h"
#include "game/CoreLogic.h"
#include "game/GameData.h"
#include "game/com/update/Pusher.h"
#include "game/common/AllianceHooks.h"
#include "game/common/LocalStore.h"
#include "game/common/MailHooks.h"
#include "game/common/PanelClass.h"
#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/common/TaskHooks.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/WaitHint.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/DataStores.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/view/StepMovie.h"
#include "game/module/map/pools/CityPools.h"
#include "game/module/map/pools/CountryPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/NativeManager.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/pellam/PellamExtension.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/zip/InstallManifest.h"
#include "game/sound/SoundManager.h"
#include "game/utils/CoolDownUtil.h"
#include "runtime/app/Device.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/io/AppFolders.h"

namespace game {

void GameShutdown::run(rt::Stage& stage) {
    // The range from 0 to -1 takes in every child, and the last argument disposes them as well.
    // This comes first because views being disposed may still reach for the stores and pools
    // released below. Settings and folders are left alone, as the process is ending.
    stage.removeChildren(0, -1, true);
    releaseProcessState();
}

void GameShutdown::releaseForNewStart() {
    // The holders go first, while the settings and paths they may have been built from still
    // stand.
    releaseProcessState();
    GameData::resetForTests();
    AssetsPathConfig::resetForTests();
    engine::GameConfig::resetForTests();
    rt::NativeApplication::resetForTests();
    rt::Device::getInstance().resetForTests();
    rt::AppFolders::getInstance().resetForTests();
}

void GameShutdown::releaseProcessState() {
    // The views held outside the tree, with the layers they open on, and the pools of view pieces:
    // each reset disposes what it holds, while what that gives back to is all there.
    engine::JAlert::resetForTests();
    // GameLayer gave its hint and tutorial layers to these overlays. Their resets let go of them,
    // so the next GameLayer can hand over new ones.
    Suspend::resetForTests();
    HintView::resetForTests();
    ErrorAlert::resetForTests();
    LoadHint::resetForTests();
    LoginLoading::resetForTests();
    WaitHint::resetForTests();
    NoobView::resetForTests();
    NoobZero::resetForTests();
    NoobManager::resetForTests();  // its targets are views
    StepMovie::disposeAll();
    ViewManager::resetForTests();
    PanelClass::resetForTests();
    AllianceHooks::resetForTests();
    MailHooks::resetForTests();
    TaskHooks::resetForTests();
    engine::PanelManager::resetForTests();
    BuildingPanelOpeners::resetForTests();
    // The view pools follow the views and panels, since a view disposed above may still put its
    // pieces back into them.
    CityFloorPool::resetForTests();
    CityBuildPool::resetForTests();
    CityLevelPool::resetForTests();
    CountryFloorPool::resetForTests();
    CountryBuildPool::resetForTests();
    CountryBuildLevelPool::resetForTests();
    CountryBuildStatePool::resetForTests();
    engine::IsoImagePool::resetForTests();
    engine::ParticleBasePool::resetForTests();
    engine::PexPool::resetForTests();
    engine::FPS::resetForTests();
    engine::ButtonCoolDownManager::resetForTests();
    CoolDownUtil::getIntance().resetForTests();  // waits on a clock that starts again
    // Sockets, timers and services.
    CommonNet::ENTRANCE_SOCKET.reset();
    CommonNet::GAME_SOCKET.reset();
    CommonNet::resetForTests();
    LoginData::resetForTests();
    LoginNetLogic::resetForTests();
    SocketLogic::resetForTests();
    CoreLogic::resetForTests();
    HeartBeat::resetForTests();
    NativeManager::resetForTests();
    PlatformManager::resetForTests();
    // Static hooks outlive the objects they call, so they are emptied by hand. The logout hook is
    // the one LoginOutManager::enrollWithPlatform sets; after this, an SDK logout reaches the game
    // only once that has been called again.
    Platform::loginOutHook = nullptr;
    Platform::imeiHook = nullptr;
    AnalyticsManager::resetForTests();
    ReceiveActionManger::resetForTests();
    SendActionManager::resetForTests();
    SoundManager::resetForTests();
    PellamExtension::resetForTests();
    Pusher::resetForTests();
    PusherFecade::resetForTests();
    PusherFecade::versionChanged = nullptr;
    // Only the hook is cleared here; the paths of the same class are reset just for a new start.
    AssetsPathConfig::readMemo = nullptr;
    InstallManifest::resetForTests();
    PusherConfig::resetForTests();
    rt::ExtensionRegistry::getInstance().resetForTests();
    // The stores and the observer registry.
    NoobData::resetForTests();
    CountryData::resetForTests();
    CityData::resetForTests();
    MarchTowerData::resetForTests();
    ResourceUpManager::resetForTests();  // registered with the observer registry below
    ResourceUpVo::forgetBonuses();
    DataStores::resetAll();
    // The observer registry follows the stores and managers that may be registered with it.
    InterFaceManager::getInstance().resetForTests();
    LocalStore::resetForTests();  // the device store's file is closed
    // Last, what everything above gave its resources back to: the clips' loads and use records too,
    // so that no load waits on an atlas store of the run before.
    engine::MovieClipManager::resetForTests();
    engine::AutoRelease::resetForTests();
    // MainWindowsLayer takes its tween off the juggler it gets from here, so this must outlast the
    // views.
    engine::StageConstants::resetForTests();
    // The shared event dispatcher and the UI pack manager are reached through Pools, which is why
    // it goes at the very end.
    engine::Pools::resetForTests();
}

}  // namespace game
