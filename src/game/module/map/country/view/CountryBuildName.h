#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
class Quad;
}  // namespace rt
namespace engine {
class JTextField;
}

namespace game {

// The name plate of a map object: HTML text on a half-transparent black
// background the size of the text; a rebel army's plate has a level icon
// on its left.
class CountryBuildName : public rt::Sprite {
public:
    static constexpr double FIRST_WIDTH = 200, FIRST_HEIGHT = 32;
    static constexpr const char* LEVEL_ICON = "img_generalsLev";

    CountryBuildName();

    // The font size of the name.
    void setBuildSize(double size);
    // Markup: the caller escapes what is player text.
    void setBuildName(const std::string& html);
    const std::string& buildName() const { return _html; }
    // Above 0: shows the level icon with the level and moves the name right
    // by half the icon's width; 0: hides it and moves the name back.
    void isRebelArmyLevel(uint32_t level);
    bool isRebel() const { return _isRebel; }

    const std::shared_ptr<engine::JTextField>& nameField() const { return _name; }
    const std::shared_ptr<rt::Quad>& background() const { return _bg; }
    const std::shared_ptr<rt::Image>& levelIcon() const { return _levelIcon; }
    const std::shared_ptr<engine::JTextField>& levelField() const { return _levelText; }

    void dispose() override;

private:
    std::shared_ptr<rt::Quad> _bg;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<rt::Image> _levelIcon;
    std::shared_ptr<engine::JTextField> _levelText;
    std::string _html;
    bool _isRebel = false;
};

}  // namespace game
