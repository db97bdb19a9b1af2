#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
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

class GreenButton;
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
    static constexpr double RENAME_WIDTH = 110, SLOTS_BELOW_BG_TOP = 15, FIGURE_BELOW_LEVEL = 5;
    static constexpr const char* RENAME_NAME = "hero:rename";

    explicit HeroSkin(std::optional<UInt64> playerId = std::nullopt);
    ~HeroSkin() override;

    void update(const std::string& name) override;
    void updateOtherHero() override;
    void changeHeroIcon(uint32_t id) override;

    bool own() const { return !_playerId; }
    const std::shared_ptr<HeroBgPage>& bgPage() const { return _bgPage; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<rt::Image>& namePlate() const { return _namePlate; }
    const std::shared_ptr<HeroLevProgree>& levelBar() const { return _level; }
    // The own hero's rename button; null on another player's screen.
    const std::shared_ptr<GreenButton>& renameButton() const { return _rename; }
    const std::shared_ptr<HeroProgress>& powerBar() const { return _power; }
    const std::shared_ptr<HeroNormalView>& slotView() const { return _slots; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeBg();
    // The level bar, the slots and the power bars over the background's frame.
    void buildColumn();
    // The slots between the level bar (or the background's top, when lower) and the power bars.
    void placeSlots();

    std::optional<UInt64> _playerId;
    std::shared_ptr<HeroBgPage> _bgPage;
    std::shared_ptr<rt::Image> _namePlate;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<HeroLevProgree> _level;
    std::shared_ptr<HeroProgress> _power;
    std::shared_ptr<HeroNormalView> _slots;
    double _columnWidth = 0;
    std::shared_ptr<GreenButton> _rename;
    rt::ScopedListener _bgChange;
    rt::ScopedListener _renameTap;
    InterFaceRegistration _registration;
};

}  // namespace game
