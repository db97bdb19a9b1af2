#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Quad;
class Tween;
}  // namespace rt

namespace game {

class GeneralItem;
class GreenButton;

// The full-screen result of a pull: the drawn entries fly in one by one
// onto a grid of four columns (one tile, or 4, 4 and 2), then the again
// button with its price and the closing hint appear. The again button calls
// `callBack` with the count shown; `overClip` sends the shown tiles away
// before the next result flies in. A tap on the dim ground that does not
// drag takes the overlay off the screen once the tiles have arrived. The
// tiles come from a pool that all overlays share.
class GymnosShowGeneralsView : public engine::BaseSprite {
public:
    static constexpr double DIM_ALPHA = 0.4;
    static constexpr double TAP_DISTANCE = 10;
    static constexpr double BUTTON_WIDTH = 150, BUTTON_HEIGHT = 60;
    static constexpr double ARRIVE_DELAY = 0.3, ARRIVE_TIME = 0.2, BOUNCE_TIME = 0.1, BOUNCE_SCALE = 1.05;
    static constexpr double START_SCALE = 0.1;
    static constexpr double LEAVE_TIME = 0.2, LEAVE_STAGGER = 0.01;

    GymnosShowGeneralsView();
    ~GymnosShowGeneralsView() override;

    void initialize() override;
    // The background's top and the width it is centred in.
    void setBgPos(double y, double width);
    void showClip(uint32_t count);
    void overClip();
    // The currency icon of the price.
    void changeIcon(const std::string& assetName);

    const std::shared_ptr<GreenButton>& btns() const { return _btn; }
    // The tiles have arrived: the again button is enabled and the hint shows.
    bool MC_over() const;
    uint32_t count() const { return _count; }
    const std::vector<std::shared_ptr<GeneralItem>>& tiles() const { return _tiles; }
    // The general type of each tile, 0 for an item or an empty tile.
    const std::vector<uint32_t>& generalTypes() const { return _generalTypes; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<engine::JTextField>& hint() const { return _hint; }
    // The tiles' layer, centred on the stage.
    const std::shared_ptr<rt::Sprite>& group() const { return _group; }
    // Where a tile's centre stands in the grid, from the grid's centre.
    rt::Point tilePlace(size_t index) const;

    std::function<void(uint32_t)> callBack;

    // Tiles the pool holds for the next overlay.
    static size_t pooledTiles();
    static void resetPoolForTests();

    void dispose() override;

private:
    void takeTiles(uint32_t count);
    void placeGroup();
    void releaseTiles();
    void flyIn(size_t index);
    void tileArrived();
    void showAgain(bool shown);
    void onTouch(rt::Event& event);
    void onTile(size_t index);
    void cancelTweens();
    void play(std::shared_ptr<rt::Tween> tween);

    uint32_t _count = 0;
    uint32_t _arrived = 0;
    uint32_t _left = 0;
    size_t _leaving = 0;
    double _bgY = 0;
    double _width = 0;
    double _tileWidth = 0, _tileHeight = 0;
    std::string _currencyIcon = "img_Money";
    std::shared_ptr<rt::Quad> _cover;
    std::shared_ptr<rt::Sprite> _bgClip;
    std::shared_ptr<engine::JImage> _bg;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<rt::Image> _light;
    std::shared_ptr<GreenButton> _btn;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<rt::Image> _priceIcon;
    std::shared_ptr<engine::JTextField> _hint;
    std::shared_ptr<rt::Sprite> _group;
    std::vector<std::shared_ptr<GeneralItem>> _tiles;
    std::vector<uint32_t> _generalTypes;
    std::vector<rt::ScopedListener> _tileListeners;
    std::vector<std::shared_ptr<rt::Tween>> _tweens;
    rt::ScopedListener _touchListener;
    rt::ScopedListener _btnListener;
    bool _armed = false;
    rt::Point _down;
};

}  // namespace game
