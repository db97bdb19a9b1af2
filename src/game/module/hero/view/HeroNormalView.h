#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/interfaces/IOtherHeroEquip.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace rt {
class Quad;
}

namespace game {

class HeroEquipUnit;

// The seven equipment slots of the hero screen, named "equip_0" to
// "equip_6" in slot order, in two columns (even slots left, odd right).
// The own screen shows the worn pieces with their arrows and artifact life,
// and a tap opens the slot's equipment screen; another player's screen
// shows that player's listed pieces, read-only, and ignores the own
// equipment's notifications. Without a forge of level 21 the tally slot is
// disabled and, on the own screen, locked. Make it with `ViewBaseSkin::create`.
class HeroNormalView : public engine::ViewBaseSkin, public IHeroEquip, public IOtherHeroEquip {
public:
    static constexpr uint32_t SLOTS = 7, TALLY_SLOT = 6;
    static constexpr uint32_t FORGE_TYPE = 5, TALLY_FORGE_LEVEL = 21;
    static constexpr double ROW_GAP = 15;

    HeroNormalView(double width, double height, double panelHeight, bool own)
        : ViewBaseSkin(width, height), _panelHeight(panelHeight), _own(own) {}
    ~HeroNormalView() override;

    void update() override;
    void updateOtherHeroEquip() override;
    void onSlot(uint32_t index);
    void onLock();
    // Lays the two columns out again in `height` (centred; the slots shrink to fit).
    void placeSlots(double height);

    const std::vector<std::shared_ptr<HeroEquipUnit>>& slots() const { return _slots; }
    bool tallyLocked() const { return _tallyLocked; }
    const std::shared_ptr<engine::JButton>& lock() const { return _lock; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void showTip(const std::string& key);

    double _panelHeight;
    bool _own;
    bool _tallyLocked = false;
    std::vector<std::shared_ptr<HeroEquipUnit>> _slots;
    std::shared_ptr<rt::Quad> _cover;
    std::shared_ptr<engine::JButton> _lock;
    std::vector<rt::ScopedListener> _taps;
    InterFaceRegistration _registration;
};

}  // namespace game
