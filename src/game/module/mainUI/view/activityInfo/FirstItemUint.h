#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace game {

class FirstUint;

// A first-charge gift: a gift cell standing on its pedestal. A tap on the
// cell opens the gift's contents.
class FirstItemUint : public rt::Sprite {
public:
    static constexpr const char* PEDESTAL = "img_firstChargeBg";
    // How far the pedestal's top stands above the cell's bottom edge.
    static constexpr double PEDESTAL_OVERLAP = 15;

    FirstItemUint();

    void setUrlValue(const std::string& url);
    void setTxtValue(const std::string& text);
    void setTxtColor(uint32_t color);
    // The contents text; kept split at "_".
    void setClickValue(const std::string& items);
    const std::vector<std::string>& clickValue() const { return _contents; }

    // The width of the gift with its pedestal.
    double giftWidth() const;
    const std::shared_ptr<FirstUint>& unit() const { return _unit; }

    // Opens the contents pop-up with the label and the contents.
    void showContents();

    void dispose() override;

private:
    std::shared_ptr<FirstUint> _unit;
    std::shared_ptr<rt::Image> _pedestal;
    std::vector<std::string> _contents;
};

}  // namespace game
