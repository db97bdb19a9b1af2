#pragma once

#include <limits>

#include "runtime/display/Image.h"

namespace engine {

// A horizontal fill: its ratio (0..1) shows the left part of its texture at
// that part's own width; the texture is cropped, not squeezed.
class Gauge : public rt::Image {
public:
    explicit Gauge(rt::TexturePtr texture);

    // Not a number until first set. A value that is not a number shows nothing.
    double ratio() const { return _ratio; }
    void setRatio(double value);

private:
    void update();

    double _ratio = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace engine
