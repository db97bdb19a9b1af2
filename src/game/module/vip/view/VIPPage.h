#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IVip.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace engine {
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

class VipUnit;

// The VIP window's upper page: the gauge from the current level's points to
// the next level's with a marker at each end and a pointer under the
// player's points, then a tile per VIP level (locked above the player's
// level) that opens the level's privileges.
class VIPPage : public engine::JScrollContainer, public IVip {
public:
    static constexpr uint32_t TILES_PER_ROW = 5;
    // The laid-out table: higher levels leave the page as it is.
    static constexpr uint32_t TOP_LAID_OUT_LEVEL = 10;

    VIPPage(double width, double height);
    ~VIPPage() override;

    // A tile was tapped: its position in the grid, from 0.
    std::function<void(int)> onTile;

    void update() override;
    // Where the grid's frame ends: the lower page stands below it.
    double contentHeight() const { return _contentHeight; }

    struct Marker {
        std::shared_ptr<rt::Image> image;
        std::shared_ptr<engine::JTextField> level;
        std::shared_ptr<engine::JTextField> points;
    };
    const Marker& leftMarker() const { return _left; }
    const Marker& rightMarker() const { return _right; }
    const std::shared_ptr<engine::JProgressBar>& gauge() const { return _gauge; }
    const std::shared_ptr<rt::Sprite>& pointer() const { return _pointer; }
    const std::shared_ptr<engine::JTextField>& pointerText() const { return _pointerText; }
    const std::vector<std::shared_ptr<VipUnit>>& tiles() const { return _tiles; }
    const std::shared_ptr<engine::JTextField>& guide() const { return _guide; }

    void dispose() override;

private:
    void buildProgress();
    void buildGrid();
    Marker marker(double x);
    // Sets the gauge and puts the pointer under it at that share of its width.
    void showShare(double share);

    double _width;
    double _contentHeight = 0;
    double _gaugeX = 0;
    Marker _left;
    Marker _right;
    std::shared_ptr<engine::JProgressBar> _gauge;
    std::shared_ptr<rt::Sprite> _pointer;
    std::shared_ptr<engine::JTextField> _pointerText;
    std::vector<std::shared_ptr<VipUnit>> _tiles;
    std::shared_ptr<engine::JTextField> _guide;
    std::vector<rt::ScopedListener> _tileListeners;
    InterFaceRegistration _registration;
};

}  // namespace game
