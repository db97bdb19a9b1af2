#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Quad;
}  // namespace rt
namespace engine {
class JTextField;
}

namespace game {

// The plate of a monster: its name over a box with the time until it goes
// and a health bar, which blinks.
class CountryMonsterInfo : public engine::BaseSprite {
public:
    static constexpr const char* ICON = "img_monster";
    static constexpr uint32_t BAR_COLOR = 0x00FFFF;

    CountryMonsterInfo();

    // Binds the plate to the object and fills it from the map store.
    void setId64(const std::string& id);
    const std::string& id64() const { return _id64; }
    // The time left, from the game clock.
    void update();
    // The health bar blinks with its layer: shown at the blink it was made
    // in and at every second one after.
    void setFirstBlink(uint32_t blink) { _firstBlink = blink; }
    void blink(uint32_t blinks);

    const std::shared_ptr<engine::JTextField>& nameField() const { return _name; }
    const std::shared_ptr<engine::JTextField>& timeField() const { return _time; }
    const std::shared_ptr<rt::Quad>& nameBox() const { return _nameBox; }
    const std::shared_ptr<rt::Quad>& barBox() const { return _barBox; }
    const std::shared_ptr<rt::Quad>& healthBar() const { return _bar; }

    void dispose() override;

private:
    void refreshTime(uint32_t goneAt);

    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<rt::Quad> _nameBox;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<rt::Quad> _barBox;
    std::shared_ptr<engine::JTextField> _time;
    std::shared_ptr<rt::Quad> _bar;
    uint32_t _firstBlink = 0;
    std::string _id64 = "-1";
};

}  // namespace game
