#include "game/platform/PlatformLogic.h"

#include "engine/core/GameConfig.h"
#include "runtime/display/DisplayObject.h"

namespace game {

std::string PlatformLogic::getCurLogo() {
    return "logo/kavrel.png";
}

rt::Point PlatformLogic::getLogoPos(const rt::DisplayObject& logo) {
    if (engine::GameConfig::PLATFORM == "qv") return rt::Point{logo.x(), 0};
    return rt::Point{logo.x(), logo.y()};
}

}  // namespace game
