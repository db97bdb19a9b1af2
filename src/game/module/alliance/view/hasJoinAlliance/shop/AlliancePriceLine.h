#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// A price in an alliance currency: the currency's icon and the amount beside it.
class AlliancePriceLine : public rt::Sprite {
public:
    AlliancePriceLine(const std::string& iconUrl, double iconSize, double width);

    void setValue(uint64_t value);
    const std::string& text() const;
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

private:
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _value;
};

}  // namespace game
