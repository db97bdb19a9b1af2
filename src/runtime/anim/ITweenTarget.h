#pragma once

#include <string_view>

namespace rt {

// Something whose named real-valued properties a tween can animate
// ("x", "y", "alpha", "scaleX", ... for display objects; any name a class
// chooses to expose). Tweens hold their target weakly.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // False when the target has no property of that name.
    virtual bool getTweenProperty(std::string_view name, double& value) const = 0;
    virtual bool setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace rt
