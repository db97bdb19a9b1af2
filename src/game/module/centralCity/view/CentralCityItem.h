#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Scale9Image;
class TouchEvent;
}  // namespace rt

namespace game {

// One tile of the city overview: a title band (yellow or red, its left or
// right form by column) with an icon in the yellow style, the title, the
// body text under the band and a narrow level column at the right edge.
// A tile given a kind opens that kind's detail panel on a tap; a touch that
// moves more than 10 pixels from where it began is a drag and opens nothing.
class CentralCityItem : public rt::Sprite {
public:
    static constexpr double BAND_HEIGHT = 40;
    static constexpr double LEVEL_WIDTH = 70;
    static constexpr double TAP_DISTANCE = 10;

    struct Info {
        std::optional<std::string> title;  // markup
        std::optional<std::string> data;   // markup, lines split by "\n"
        std::optional<std::string> lev;    // plain text
        std::optional<uint32_t> type;      // the kind, 0 to 5
    };

    CentralCityItem(double width, double height, bool left, std::string style = "Yellow",
                    std::string iconName = "");
    ~CentralCityItem() override;

    void setInfo(const Info& info);
    // Opens the detail panel of the tile's kind unless one is open.
    void onClick();

    std::optional<uint32_t> type() const { return _type; }
    bool left() const { return _left; }
    const std::string& style() const { return _style; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JTextField>& dataText() const { return _data; }
    const std::shared_ptr<engine::JTextField>& levText() const { return _lev; }
    const std::shared_ptr<rt::Image>& icon() const { return _icon; }
    double tileWidth() const { return _width; }
    // The band and the body as tall as the body's text asks.
    double tileHeight() const;

    void dispose() override;

private:
    void onTouch(const rt::TouchEvent& event);
    void layoutBody();

    double _width;
    double _minHeight;
    bool _left;
    std::string _style;
    std::optional<uint32_t> _type;
    bool _armed = false;
    rt::Point _down;
    std::shared_ptr<rt::Scale9Image> _band;
    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JTextField> _data;
    std::shared_ptr<engine::JTextField> _lev;
    rt::ScopedListener _touchListener;
};

}  // namespace game
