#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLev.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class HeroIconCfgVo;

// The hero's portrait on the top bar with the level on a dark strip.
class MainUiHeroHead : public engine::BaseSprite, public IHeroIconChange, public IHeroLev {
public:
    static constexpr double PORTRAIT_SIZE = 96;

    MainUiHeroHead();

    void updateLev(uint32_t lev) override;
    void changeHeroIcon(uint32_t icon) override;

    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<engine::JIcon>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JTextField>& levelText() const { return _level; }

    void dispose() override;

private:
    // The level and portrait the hero store holds.
    void readHero();

    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<engine::JIcon> _portrait;
    std::shared_ptr<const HeroIconCfgVo> _row;
    std::shared_ptr<engine::JTextField> _level;
    rt::ScopedListener _heroReply;
    InterFaceRegistration _registration;
};

}  // namespace game
