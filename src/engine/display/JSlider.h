#pragma once

#include "runtime/controls/Slider.h"

namespace engine {

// The control kit's horizontal slider with a thumb and a single track whose
// skin is stretched to the track height and centred in the slider's height.
// Sizes are whole numbers (fractions are cut).
class JSlider : public rt::Slider {
public:
    JSlider(double w, double h, double trackHeight, rt::DisplayObjectPtr thumb, rt::DisplayObjectPtr track,
            rt::DisplayObjectPtr thumbDown = nullptr, rt::DisplayObjectPtr trackDown = nullptr);

    int trackHeight() const { return _trackHeight; }

protected:
    void layoutTrack() override;

private:
    int _w;
    int _h;
    int _trackHeight;
};

}  // namespace engine
