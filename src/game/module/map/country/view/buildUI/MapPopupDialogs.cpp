/*
 * Opens the dialogs and panels that the map's pop-overs lead to. Dialogs go through show, which
 * can switch off the pop-over's closing by click while the dialog stands and switches it back when
 * the dialog closes or fails to open. Panels are not shown directly but sent as ADD_PANEL events.
 * Pop-overs are named by id and looked up at each use, so one that has gone is simply skipped.
 */
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/common/PanelClass.h"
#include "game/common/PlayerPageHook.h"
#include "game/common/ViewManager.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CountryData.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/mapPanels/view/MapPanelRender.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/view/TitleOperationMediator.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

void show(const std::string& suspendId, const engine::JAlert::RenderFactory& render, std::any data,
          bool holdOpen) {
    engine::JAlert::CloseHandler onClose;
    if (holdOpen) {
        MapPopupDialogs::setClickClose(suspendId, false);
        // The handler captures the id by value and not the pop-over, which may be gone when the
        // dialog closes; the lookup then finds nothing and nothing happens.
        onClose = [suspendId](const engine::JAlertCloseEvent&) {
            MapPopupDialogs::setClickClose(suspendId, true);
        };
    }
    try {
        engine::JAlert::showRender(render, std::move(data), {}, std::move(onClose));
    } catch (const std::exception& e) {
        rt::traceErrorf("map pop-up: dialog not shown: {}", e.what());
        // A dialog that never opened cannot be relied on to call its close handler, so the
        // click-to-close is restored here; otherwise the pop-over would stay locked.
        if (holdOpen) MapPopupDialogs::setClickClose(suspendId, true);
    }
}

}  // namespace

void MapPopupDialogs::setClickClose(const std::string& suspendId, bool value) {
    if (auto suspend = Suspend::getSuspendById(suspendId)) suspend->setClickClose(value);
}

void MapPopupDialogs::refit(const std::string& suspendId) {
    if (auto suspend = Suspend::getSuspendById(suspendId)) suspend->refit();
}

void MapPopupDialogs::openCollect(const std::string& suspendId, const MapBuildReceiveVo& target,
                                  const std::string& name, uint32_t kind, bool holdOpen) {
    // The casts fix the stored type at uint32_t whatever the width of the target's own fields,
    // since parameters are read back by type. The width is a share of the stage: 900 on a stage
    // 1000 wide.
    engine::RenderParams data{{"currentX", uint32_t(target.sPosX)},
                              {"currentY", uint32_t(target.sPosY)},
                              {"currentS", uint32_t(target.sServerGroup)},
                              {"name", name},
                              {"chooseIcon", kind},
                              {"renderWidth", 0.9 * engine::JAlert::stageWidth()},
                              {"renderHeight", 480}};
    // collectRender replaces the dialog when it is set; otherwise a general MapDialogRender stands
    // in under the name "PosCollectRender".
    engine::JAlert::RenderFactory render = collectRender;
    if (!render) render = [] { return std::make_shared<MapDialogRender>("PosCollectRender"); };
    show(suspendId, render, std::move(data), holdOpen);
}

void MapPopupDialogs::openItem(const std::string& suspendId, uint32_t itemType) {
    show(
        suspendId, [] { return std::make_shared<ItemDefaultRender>(); },
        engine::RenderParams{{"itemType", itemType}}, true);
}

namespace {

// Takes the panel as std::any, so the caller decides the exact pointer type that the listener must
// ask for.
void addPanel(std::any panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, std::move(panel));
}

}  // namespace

void MapPopupDialogs::openProfile(uint32_t playerId) {
    // The profile page is reached through a hook; until one is installed the call does nothing.
    if (PlayerPageHook::open) PlayerPageHook::open(playerId);
}

void MapPopupDialogs::openTitles(const std::string& playerId) {
    // The id arrives as text; one that does not parse is logged and no panel is created.
    if (!TitleOperationLogic::parsePlayerId(playerId)) {
        rt::traceErrorf("map pop-up: no title panel for the player id \"{}\"", playerId);
        return;
    }
    addPanel(std::static_pointer_cast<engine::Mediator>(
        engine::Mediator::create<TitleOperationMediator>(playerId)));
}

void MapPopupDialogs::openResourceAid() {
    // Does nothing until a panel has been supplied; it is passed on as a copy, so the stored one
    // serves later calls too.
    if (resourceAidPanel) addPanel(*resourceAidPanel);
}

void MapPopupDialogs::openGathering(const MapBuildReceiveVo& target) {
    auto march = std::make_shared<MarchWithVo>();
    march->marchType = MapMarchType::MARCH_TYPE_COLLECT;
    march->pos = {double(target.sPosX), double(target.sPosY)};
    // The march must be stored and the panel given its type before ADD_PANEL goes out, as
    // listeners may show the panel during the dispatch.
    CountryData::getInstance().mMarch = march;
    auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
    panel->setSType(int32_t(target.sType));
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace game
