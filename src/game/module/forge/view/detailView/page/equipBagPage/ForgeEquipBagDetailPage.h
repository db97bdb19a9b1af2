#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class HeroEquipUnit;

// The bag's grid, four to a row: on tab 0 every piece in a grid of the
// bag's capacity with the bar that enlarges it, on the kind tabs the pieces
// of that kind. A tap on a piece opens its gem inlay. It is rebuilt when
// the server reports the list or a piece's gems changed.
class ForgeEquipBagDetailPage : public engine::JScrollContainer, public IForgeEquip, public IHeroEquipGem {
public:
    static constexpr uint32_t ADD_EQUIP_SIZE = 517;
    static constexpr size_t PER_ROW = 4;
    static constexpr double GAP_Y = 10, EMPTY_HEIGHT = 200;
    static constexpr const char* UNLOCK_NAME = "equipBagUnlock";
    // The bar's two halves, the second the first mirrored; either takes the tap.
    static constexpr const char* UNLOCK_HALF_NAMES[2] = {"equipBagUnlockLeft", "equipBagUnlockRight"};

    ForgeEquipBagDetailPage(double width, double height);
    ~ForgeEquipBagDetailPage() override;

    int subType() const { return _subType; }
    void setSubType(int value);

    void update() override;
    void updateHeroEquipGem() override;

    // The ids the grid was built from, its cells (pieces first) and what stands under or instead of it.
    const std::vector<std::string>& ids() const { return _ids; }
    const std::vector<std::shared_ptr<HeroEquipUnit>>& cells() const { return _cells; }
    const std::shared_ptr<rt::Sprite>& unlockBar() const { return _unlock; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

private:
    void rebuild();
    void release();
    std::shared_ptr<HeroEquipUnit> addCell(size_t index, bool holdsPiece);
    void addUnlockBar(double top);
    void onPiece(size_t index) const;

    int _subType = -1;
    std::vector<std::string> _ids;
    std::vector<std::shared_ptr<HeroEquipUnit>> _cells;
    std::vector<rt::ScopedListener> _taps;
    std::shared_ptr<rt::Sprite> _unlock;
    std::shared_ptr<engine::JTextField> _empty;
    bool _registered = false;
};

}  // namespace game
