#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Scale9Image;
}
namespace engine {
class JTextField;
}

namespace game {

// The red count badge. Its width follows the count's length: 30 for one
// digit, 35 for two, and 45 with the text "99+" for anything longer.
class JTips : public engine::BaseSprite {
public:
    static constexpr double FONT_SIZE = 18;

    JTips();

    // 0 hides the badge (the text stays); any other count shows it.
    void setValue(uint32_t value);
    void setShow(bool value) { setVisible(value); }

    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    const std::shared_ptr<rt::Scale9Image>& bg() const { return _bg; }

    void dispose() override;

private:
    void measure();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _txt;
};

}  // namespace game
