#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaces/IChangeName.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/module/hero/interfaces/IOtherHero.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}
namespace rt {
class Image;
}

namespace game {

class HeroBgPage;
class HeroLevProgree;
class HeroNormalView;
class HeroProgress;

// The hero screen's view: the background with the body, the name plate, the
// level bar, the seven slots and, for the own hero, the energy and power
// bars with the property and skill buttons. Given a player id it shows that
// player's hero, read-only: it asks the server for it, fills in what
// arrives and ignores the own hero's notifications.
class HeroSkin : public PanelBaseSkin, public IChangeName, public IOtherHero, public IHeroIconChange {
public:
    static constexpr double NAME_HEIGHT = 40, LEVEL_HEIGHT = 60, SIDE = 20, BG_ABOVE_TOP = 40;

    explicit HeroSkin(std::optional<UInt64> playerId = std::nullopt);
    ~HeroSkin() override;

    void update(const std::string& name) override;
    void updateOtherHero() override;
    void changeHeroIcon(uint32_t id) override;

    bool own() const { return !_playerId; }
    const std::shared_ptr<HeroBgPage>& bgPage() const { return _bgPage; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<HeroLevProgree>& levelBar() const { return _level; }
    const std::shared_ptr<HeroProgress>& powerBar() const { return _power; }
    const std::shared_ptr<HeroNormalView>& slotView() const { return _slots; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeBg();

    std::optional<UInt64> _playerId;
    std::shared_ptr<HeroBgPage> _bgPage;
    std::shared_ptr<rt::Image> _namePlate;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<HeroLevProgree> _level;
    std::shared_ptr<HeroProgress> _power;
    std::shared_ptr<HeroNormalView> _slots;
    rt::ScopedListener _bgChange;
};

}  // namespace game
