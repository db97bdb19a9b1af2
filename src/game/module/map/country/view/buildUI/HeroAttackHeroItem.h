#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JTextField;
}

namespace game {

class HeroUnit;

// One side of the hero-versus-monster row: the name, "Lv." and the level in
// dark green, and under them the portrait cell, greyed while disabled.
class HeroAttackHeroItem : public engine::ViewBaseSkin {
public:
    static constexpr double TEXT_HEIGHT = 56;
    static constexpr uint32_t LEVEL_COLOR = 0x00531C;

    HeroAttackHeroItem();

    void setNameAndLevel(const std::string& name, uint32_t level);
    void setUrl(const std::string& address);
    bool enable() const;
    void setEnable(bool value);

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<HeroUnit>& cell() const { return _cell; }

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<HeroUnit> _cell;
};

}  // namespace game
