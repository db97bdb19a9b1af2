#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Scale9Image;
class Tween;
}  // namespace rt

namespace game {

class BuildUnit;

// A row of the choice of a building: the type's picture at level 1, its
// name, description and the first two missing prerequisites. The row of the
// type the player was sent to build (`BuildBuildingMediator::SHINE`) glows.
// A tap opens the build panel of that type.
class BuildBuildingItem : public engine::JOpenListItem {
public:
    static constexpr double PICTURE_WIDTH = 110;

    BuildBuildingItem();

    void initUI() override;
    void setData(const std::any& value) override;
    uint32_t type() const { return _type; }
    void onClick() override;
    // The list recycles the row: its glow stops; a glowing row hands the
    // shine back so that the row of its type glows when it is shown again.
    void clear() override;
    void setEffect(const std::string& s9Name);
    void start();
    void stop();

    double getWidth() const override;
    double getHeight() const override;
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& conditionText() const { return _condition; }
    const std::shared_ptr<rt::Scale9Image>& glow() const { return _glow; }
    const std::shared_ptr<BuildUnit>& unit() const { return _unit; }

    // The condition line of a type: its first two missing prerequisites.
    static std::string conditionOf(uint32_t type);

    void dispose() override;

private:
    uint32_t _type = 0;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<BuildUnit> _unit;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _condition;
    std::shared_ptr<rt::Scale9Image> _glow;
    std::shared_ptr<rt::Tween> _glowTween;
};

}  // namespace game
