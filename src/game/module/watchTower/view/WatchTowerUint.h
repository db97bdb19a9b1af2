#pragma once

#include <string>

#include "engine/display/JIcon.h"

namespace game {

// An icon frame of the watchtower's views: an icon loaded by address on
// the frame image "img_IconBg", whose frame can be hidden.
class WatchTowerUint : public engine::JIcon {
public:
    static constexpr double SIZE = 90;

    WatchTowerUint();

    void setUrl(const std::string& value) override;
    void watchIconVisuble(bool value);
    bool frameVisible() const;
};

}  // namespace game
