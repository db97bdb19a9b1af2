#pragma once

#include <string>

#include "runtime/geom/Point.h"

namespace rt {
class DisplayObject;
}

namespace game {

// What depends on the build's channel (GameConfig::PLATFORM).
class PlatformLogic {
public:
    // The loading scene's logo.
    static std::string getCurLogo();
    // Where the loading scene puts the logo, given the logo as laid out: the
    // desktop channel "qv" at the top edge, every other channel where it lies.
    static rt::Point getLogoPos(const rt::DisplayObject& logo);
};

}  // namespace game
