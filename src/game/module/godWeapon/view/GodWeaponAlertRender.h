#pragma once

#include <any>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/module/more/interfaces/IGodWeapon.h"

namespace engine {
class JImage;
class JList;
class JTextField;
}  // namespace engine

namespace game {

// The divine weapons of the ranking leaders: a title picture, the
// explanation and one row per weapon. `showRender` registers the view for
// updates and asks the server for the list; every update refills the rows.
class GodWeaponAlertRender : public engine::BaseSprite, public IGodWeapon {
public:
    static constexpr double LIST_TOP = 170;
    static constexpr uint32_t MAX_ROWS = 4;

    GodWeaponAlertRender(double width, double height);

    // Its argument is not used.
    void showRender(const std::any& data = {});
    void updateGodWeapon() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    void placeTitle();

    double _width;
    double _height;
    bool _shown = false;
    std::shared_ptr<engine::JImage> _titleImage;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
