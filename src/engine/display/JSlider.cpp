/*
 * Builds a horizontal slider from whole-number sizes and, after the base has laid out its track,
 * gives the track skins their own height and centres them.
 */
#include "engine/display/JSlider.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Cut to a whole number; outside the int range or not a number counts as 0.
int whole(double value) {
    // Checked before the cast, since casting a double outside the int range is undefined.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

}  // namespace

JSlider::JSlider(double w, double h, double trackHeight, rt::DisplayObjectPtr thumb,
                 rt::DisplayObjectPtr track, rt::DisplayObjectPtr thumbDown, rt::DisplayObjectPtr trackDown)
    : rt::Slider(rt::Direction::HORIZONTAL), _w(whole(w)), _h(whole(h)), _trackHeight(whole(trackHeight)) {
    setThumbSkins(std::move(thumb), std::move(thumbDown));
    setTrackSkins(std::move(track), std::move(trackDown));
    setSize(_w, _h);
}

void JSlider::layoutTrack() {
    rt::Slider::layoutTrack();
    for (const rt::DisplayObjectPtr& skin : {trackSkin(), trackDownSkin()}) {
        if (!skin) continue;
        skin->setHeight(_trackHeight);
        // Height 30 and track height 10 give y = 10.
        skin->setY((actualHeight() - _trackHeight) / 2);
    }
}

}  // namespace engine
