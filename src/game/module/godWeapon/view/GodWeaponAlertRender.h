#pragma once

#include <any>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/more/interfaces/IGodWeapon.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// The divine weapons of the ranking leaders: a title picture, the
// explanation and one row per weapon. `showRender` registers the view for
// updates and asks the server for the list; every update refills the rows.
class GodWeaponAlertRender : public engine::BaseSprite, public IGodWeapon {
public:
    static constexpr double LIST_TOP = 170;
    static constexpr uint32_t MAX_ROWS = 4;
    static constexpr double BUTTON_W = 140;
    static constexpr double BUTTON_H = 65;
    static constexpr double BUTTON_GAP = 10;
    static constexpr const char* RANK_BUTTON = "godWeaponRankings";

    GodWeaponAlertRender(double width, double height);

    // Its argument is not used.
    void showRender(const std::any& data = {});
    void updateGodWeapon() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<GreenButton>& rankButton() const { return _rankButton; }
    // The rankings panel, as the button opens it.
    static void openRankings();

    void dispose() override;

private:
    void placeTitle();

    double _width;
    double _height;
    bool _shown = false;
    std::shared_ptr<engine::JImage> _titleImage;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<GreenButton> _rankButton;
    rt::ScopedListener _rankListener;
    InterFaceRegistration _registration;
};

}  // namespace game
