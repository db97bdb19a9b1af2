/*
 * Lays out the war room panel's body: one rally tab view placed inside the building container with
 * an even margin. The view takes its size from the container when the panel initializes, and the
 * skin owns it until dispose. Help opens the shared detail panel at the stored building level.
 */
#include "game/module/warRoom/view/WarRoomSkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/warRoom/view/WarRoomTabView.h"

namespace game {

namespace {
constexpr double MARGIN = 10;
constexpr uint32_t WAR_ROOM_TYPE = 15;
}  // namespace

WarRoomSkin::WarRoomSkin() {
    showBg = true;
}

WarRoomSkin::~WarRoomSkin() = default;

void WarRoomSkin::initialize() {
    BuildingBaseSkin::initialize();
    // Subtracted as doubles: a container 600 wide gives 580, and one narrower than 21 is raised to
    // 1.
    _rallies = std::make_shared<WarRoomTabView>(std::max(1.0, double(containerViewWidth()) - 2 * MARGIN),
                                                std::max(1.0, double(containerViewHeight()) - 2 * MARGIN));
    _rallies->setX(MARGIN);
    _rallies->setY(MARGIN);
    _container->addChild(_rallies);
}

void WarRoomSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, WAR_ROOM_TYPE, DeatilSuspender::GENERAL_PAGE, 0);
}

void WarRoomSkin::dispose() {
    // The reset below makes a second dispose skip this block.
    if (_rallies) {
        _rallies->removeFromParent();
        _rallies->dispose();
    }
    _rallies.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
