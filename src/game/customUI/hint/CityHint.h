#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/geom/Point.h"

namespace rt {
class DisplayObjectContainer;
class Image;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

// The arrow at the edge of the country map that points to the player's own
// city and tells its distance. The arrow ends at the sprite's origin. It is
// created on first use and put on the layer set at that moment.
class CityHint : public rt::Sprite {
public:
    static constexpr double TOP_LIMIT = 154;     // under the HUD's top bar
    static constexpr double BOTTOM_LIMIT = 184;  // above the HUD's bottom bar

    CityHint();

    static std::shared_ptr<CityHint> getInstace();
    static void setLay(std::shared_ptr<rt::DisplayObjectContainer> value);

    // Points from the map point at the centre of the screen to the city's
    // point (both in map pixels): on the city's place on the screen, kept
    // within the stage between the HUD bars, shown while the city is off screen.
    void setPoint(const rt::Point& centerP, const rt::Point& myP);
    void hide();

    // The distance text of a distance in map pixels: a tenth of it, whole,
    // followed by "M" up to 1000, else in thousands with one decimal and "KM".
    static std::string distanceText(double distance);

    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }

    // Drops the arrow and the layer.
    static void resetForTests();

private:
    void build();

    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
