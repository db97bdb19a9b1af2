#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"

namespace rt {
class Image;
class Tween;
}  // namespace rt

namespace game {

// A resource icon that spins while it flies from a point of the screen to a
// resource counter. Views come from a free list and go back to it when they
// have landed; none reacts to touches.
class ResourceHint : public engine::ViewBaseSkin {
public:
    // The resource kind, then a copy of the extra arguments.
    using CallBack = std::function<void(uint32_t type, std::vector<std::any> params)>;

    ResourceHint() : engine::ViewBaseSkin(0, 0) {}

    // A view from the pool showing that resource kind.
    static std::shared_ptr<ResourceHint> getItemHint(uint32_t type);

    uint32_t type() const { return _type; }
    // Shows the small icon of the kind (1 to 6 or 20), centred on the view's
    // origin; throws std::invalid_argument for other kinds.
    void setType(uint32_t value);
    void setCallBack(CallBack value, std::vector<std::any> onCompleParam = {});
    // Placed at (sx, sy) and hidden; after `delay` seconds it shows at a
    // random angle and flies over 0.7 s to (ex, ey), turning a little every frame.
    void start(double sx, double sy, double ex, double ey, double delay = 0);

    const std::shared_ptr<rt::Image>& image() const { return _mImg; }
    // Radians turned per frame of the flight.
    double spinStep() const { return rand; }
    const std::shared_ptr<rt::Tween>& tween() const { return _tween; }

    static size_t poolSize();
    static void resetForTests();

protected:
    void initilize() override;

private:
    void end();

    uint32_t _type = 0;
    std::shared_ptr<rt::Image> _mImg;
    CallBack _callBack;
    std::vector<std::any> _onCompleParam;
    double rand = 0;
    std::shared_ptr<rt::Tween> _tween;
};

}  // namespace game
