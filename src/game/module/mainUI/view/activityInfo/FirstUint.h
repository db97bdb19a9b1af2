#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// A gift cell: an item cell with a name plate across its lower part and the
// name over it in light yellow. Only the item cell takes taps.
class FirstUint : public rt::Sprite {
public:
    static constexpr uint32_t TEXT_COLOR = 0xFFF0A0;
    static constexpr double TEXT_SIZE = 16;

    FirstUint();

    void setUrlValue(const std::string& url);
    const std::string& urlValue() const { return _url; }
    void setTxtValue(const std::string& text);
    const std::string& txtValue() const;
    void setTxtColor(uint32_t color);
    void setTxtSize(double size);

    // Called on a tap of the item cell; may be empty.
    void setOnTap(std::function<void()> handler) { _onTap = std::move(handler); }
    // What a tap on the item cell does.
    void tap();

    // The cell's unscaled size.
    double cellWidth() const;
    double cellHeight() const;
    const std::shared_ptr<ItemUnit>& cell() const { return _cell; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

    void dispose() override;

private:
    std::string _url;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<rt::Image> _plate;
    std::shared_ptr<engine::JTextField> _name;
    std::function<void()> _onTap;
};

}  // namespace game
