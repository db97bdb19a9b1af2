#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}
namespace engine {
class JTextField;
}

namespace game {

// A name plate: a background with the building's name and level over it.
class CityBuildName : public rt::Sprite {
public:
    CityBuildName();

    uint32_t index = 0;
    // The plate's text, shown as markup: callers escape what is not markup.
    void buildName(const std::string& text);
    const std::string& text() const { return _text; }
    // Background and text at x less two thirds of the plate's width, and at y.
    void moveFloor(double x, double y);

    void dispose() override;

private:
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<engine::JTextField> _field;
    std::string _text;
};

}  // namespace game
