/*
 * Builds the country map's side buttons and keeps their visibility in step with the march and
 * server list stores. The three plain buttons send ADD_PANEL with their panel's class over the
 * shared bus when tapped; the report button is a WarButton of its own. The constructor places the
 * parts, lets layoutRightEdge push them apart, registers for notices and then reads both stores
 * once, as earlier changes were not heard. After that the march notices lead to updateMarchCount
 * and the list notice to updateServerList, while dataDispose hides what belonged to the account.
 */
#include "game/module/mainUI/view/CountryButton.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/mainUI/view/report/WarButton.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/miniMap/view/MiniMapMediator.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "runtime/display/Image.h"

namespace game {

CountryButton::CountryButton(double height) {
    const double stageWidth = engine::StageConstants::stageWidth;
    _miniMap = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_mapIn"));
    // The names serve the desktop's control input.
    _miniMap->setName("miniMapButton");
    _miniMap->setX(10);
    _miniMap->setY(100 + height - _miniMap->height() - 100);
    addChild(_miniMap);
    _listeners.emplace_back(_miniMap->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<MiniMapMediator>());
    }));
    _serverWar = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btnVsIn"));
    _serverWar->setName("serverWarButton");
    _serverWar->setX(stageWidth - _serverWar->width());
    _serverWar->setY(height - 200);
    _serverWar->setVisible(false);
    addChild(_serverWar);
    _listeners.emplace_back(_serverWar->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<WorldWarMediator>());
    }));
    _marchQueue = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_MarchQueueNewBtn"));
    _marchQueue->setName("marchQueueButton");
    _marchQueue->setX(stageWidth - _marchQueue->width());
    _marchQueue->setY(height / 2 - _marchQueue->height());
    _marchQueue->setVisible(false);
    addChild(_marchQueue);
    _listeners.emplace_back(_marchQueue->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<ArmyMarchingMediator>());
    }));
    // A child of the queue button, so it is placed in that button's coordinates and hides with it.
    _marchTips = std::make_shared<JTips>();
    _marchTips->setX(_marchQueue->width() - _marchTips->width());
    _marchQueue->addChild(_marchTips);
    _war = std::make_shared<WarButton>();
    _war->setX(stageWidth - WarButton::SIZE - 10);
    _war->setY(height / 2 + 20);
    addChild(_war);
    layoutRightEdge(height);
    _registration = InterFaceRegistration(this);
    updateServerList(0);
    updateMarchCount();
}

void CountryButton::layoutRightEdge(double height) {
    constexpr double GAP = 10;
    const MainUiTop* top = MainUiTop::instance();
    const double first = top ? top->zoomBottom() + GAP : 0;
    // The common column's help button stands at the bottom of the right edge.
    const double help = (top ? top->layout()->height() : 0) + height + 10 - CommButton::SIZE;
    // Each part takes its usual place or, if that is too high, the first free one below its
    // neighbour. With height 600, a queue button 80 high and first at 300, the queue moves from
    // 220 to 300 and the report from 320 to 390. The order matters, since each line reads the y
    // set before it.
    _marchQueue->setY(std::max(height / 2 - _marchQueue->height(), first));
    _war->setY(std::max(height / 2 + 20, _marchQueue->y() + _marchQueue->height() + GAP));
    _serverWar->setY(std::max(height - 200, _war->y() + WarButton::SIZE + GAP));
    // It fits if its lower edge ends at or above the top of the help button.
    if (_serverWar->y() + _serverWar->height() <= help) return;
    // No room under the report: beside the march queue.
    _serverWar->setX(_marchQueue->x() - GAP - _serverWar->width());
    _serverWar->setY(_marchQueue->y());
}

void CountryButton::updateServerList(uint32_t) {
    _serverWar->setVisible(ServerListData::getInstance().state > 1);
}

void CountryButton::updateMarchCount() {
    // Counted afresh from the store on each notice, whichever kind it was, so a repeated notice
    // cannot make the badge drift.
    const size_t count = MarchOwnerData::getInstance().ids().size();
    _marchTips->setValue(static_cast<uint32_t>(count));
    _marchQueue->setVisible(count > 0);
}

void CountryButton::dataDispose() {
    // The march and server list stores may clear after this view in the same broadcast: hide
    // without reading them.
    _marchTips->setValue(0);
    _marchQueue->setVisible(false);
    _serverWar->setVisible(false);
}

void CountryButton::dispose() {
    // Taps and notices are cut off first, so none arrives while the children are being disposed.
    _listeners.clear();
    _registration.reset();
    if (_war) _war->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
