#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/data/vo/map/ServerListVo.h"

namespace engine {
class JTextField;
}

namespace game {

// A kingdom's badge: the home kingdom's or another's background with the
// kingdom's name on it.
class ServerCell : public engine::BaseSprite {
public:
    void setData(const ServerListVo& kingdom);
    bool isHome() const { return _home; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

private:
    rt::DisplayObjectPtr _bg;
    std::shared_ptr<engine::JTextField> _name;
    bool _home = false;
};

}  // namespace game
