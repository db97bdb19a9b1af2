#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/SkinBase.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JScrollContainer;
}

namespace rt {
class Image;
class Juggler;
class Tween;
}  // namespace rt

namespace game {

class CloseButton;

// The mini map: the whole kingdom's picture in a scroll container, five zone
// labels and the player's city marker. It zooms out from the marker when it
// opens; a tap (a touch that has not moved more than 10 px) on the world
// zooms into the tapped place, moves the country map's camera there and
// closes the mini map. Taps in the picture's margin are ignored; its close
// button closes it where it is.
class MiniMapSkin : public engine::SkinBase {
public:
    static constexpr double ZOOM_TIME = 0.2, ZOOM = 3, TAP_SLOP = 10, MARKER_FOOT = 8, CLOSE_MARGIN = 8;

    explicit MiniMapSkin(std::function<void()> close);
    ~MiniMapSkin() override;

    const std::shared_ptr<engine::JScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<rt::Image>& picture() const { return _picture; }
    const std::shared_ptr<rt::Image>& marker() const { return _marker; }
    const std::shared_ptr<rt::Sprite>& labels() const { return _labels; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _closeButton; }
    bool acceptsTaps() const { return _ready; }

    // The touch phases as the picture receives them, in stage coordinates.
    void touchBegan(const rt::Point& stage);
    void touchMoved(const rt::Point& stage);
    void touchEnded(const rt::Point& stage);

    void dispose() override;

protected:
    void initialize() override;

private:
    void zoom(const rt::Point& pivot, double from, double to, std::function<void()> done);
    void showMarks(bool value);
    void jump(const rt::Point& picture);

    std::function<void()> _close;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<rt::Image> _picture;
    std::shared_ptr<rt::Image> _marker;
    std::shared_ptr<rt::Sprite> _labels;
    std::shared_ptr<rt::Tween> _tween;
    std::shared_ptr<rt::Juggler> _juggler;
    std::optional<rt::Point> _began;
    bool _armed = false;
    bool _ready = false;
    bool _disposed = false;
    std::shared_ptr<CloseButton> _closeButton;
    rt::ScopedListener _touchListener;
    rt::ScopedListener _closeListener;
};

}  // namespace game
