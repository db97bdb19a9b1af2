#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IWatchTower.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

// The watchtower's alarm in the common column: shown while marches head
// for the city, with the icon of the most threatening kind among them; a
// tap opens the watchtower's panel.
class WatchTowerButton : public engine::BaseSprite, public IWatchTower, public IDataDispose {
public:
    static constexpr double SIZE = 80;

    WatchTowerButton();

    void updateTime(const MapMarchDataReceiveVo& march) override;
    // No alarm: the marches it warned of headed for the account that left.
    void dataDispose() override;
    // The icon of an incoming march of that type; "" for a type with none.
    static std::string getTypeUrl(uint32_t marchType);

    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<engine::JImage> _icon;
    rt::ScopedListener _tapListener;
    InterFaceRegistration _registration;
};

}  // namespace game
