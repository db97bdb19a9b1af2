#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IGeneralsList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

// The city's button of the stationed general, shown while the city has a
// training ground, with the stationed general's portrait. The station state
// it leads to is kept in `StationData`, asked by every sign-in's start-up batch.
class StationButton : public engine::BaseSprite, public IGeneralsList, public IDataDispose {
public:
    static constexpr double SIZE = 82;
    static constexpr double ICON_SIZE = 64;
    static constexpr uint32_t TRAINING_GROUND = 11;
    static constexpr const char* DEFAULT_ICON = "military/stationgeneral.img";
    static constexpr const char* NAME = "stationButton";  // for the desktop's control input
    static constexpr double DIALOG_WIDTH = 550;
    static constexpr double DIALOG_HEIGHT = 450;

    // Builds the button (hidden).
    StationButton();

    // The garrison dialog.
    static void onTap();
    void updateGeneralsList() override;
    // Hidden with the default portrait until the next account's generals list: the city and the
    // general it showed were the account's.
    void dataDispose() override;
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<engine::JImage> _icon;
    rt::ScopedListener _tap;
    InterFaceRegistration _registration;
};

}  // namespace game
