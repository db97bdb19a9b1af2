#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class Jline;

// The content of the demolition dialog: the immediate demolition (with the
// number of demolition items owned) on the left and the timed one on the
// right, divided by a vertical line. Each half lays itself out again when
// its picture has loaded.
class ViewDestroy : public engine::BaseSprite {
public:
    ViewDestroy(double width, double height, uint32_t count);

    struct Half {
        std::shared_ptr<engine::JTextField> title;
        std::shared_ptr<engine::JIcon> picture;
        std::shared_ptr<engine::JTextField> line;
        std::shared_ptr<engine::JTextField> des;
    };
    const Half& immediate() const { return _halves[0]; }
    const Half& timed() const { return _halves[1]; }
    const std::shared_ptr<Jline>& divider() const { return _divider; }

    void dispose() override;

private:
    void makeHalf(Half& half, double x, const char* title, const char* picture, const std::string& line,
                  const char* des);
    void layoutHalf(Half& half);

    double _width;
    double _height;
    Half _halves[2];
    std::shared_ptr<Jline> _divider;
};

}  // namespace game
