#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class HeroEquipUnit;

struct EquipBagCells;
class EquipBagRow;

// The bag's grid, four to a row: on tab 0 every piece in a grid of the
// bag's capacity with the bar that enlarges it, on the kind tabs the pieces
// of that kind. A tap on a piece opens its gem inlay. The grid is a list of
// rows: only the rows in view and one at each edge have cells. When the
// server reports the list or a piece's gems changed, the grid lists its
// rows again if the tab's pieces or the capacity changed, and otherwise
// fills again only the cells in use whose piece looks otherwise.
class ForgeEquipBagDetailPage : public engine::JList, public IForgeEquip, public IHeroEquipGem {
public:
    static constexpr uint32_t ADD_EQUIP_SIZE = 517;
    static constexpr size_t PER_ROW = 4;
    static constexpr double GAP_Y = 10, EMPTY_HEIGHT = 200;
    static constexpr const char* UNLOCK_NAME = "equipBagUnlock";
    // The bar's two halves, the second the first mirrored; either takes the tap.
    static constexpr const char* UNLOCK_HALF_NAMES[2] = {"equipBagUnlockLeft", "equipBagUnlockRight"};

    ForgeEquipBagDetailPage(double width, double height);

    int subType() const { return _subType; }
    void setSubType(int value);

    void update() override;
    void updateHeroEquipGem() override;

    // The ids the grid was listed from; the cells in use, in order of their
    // places from the first row in use; what stands under or instead of them.
    const std::vector<std::string>& ids() const;
    std::vector<std::shared_ptr<HeroEquipUnit>> cells() const;
    // The row in use that holds a place, or null.
    std::shared_ptr<EquipBagRow> rowOf(size_t place) const;
    const std::shared_ptr<rt::Sprite>& unlockBar() const { return _unlock; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

private:
    // Lists again when the tab's pieces or the capacity changed, else fills the rows in use again.
    void refresh();
    void relist();
    void removeExtras();
    void addUnlockBar(double top);
    static void onPiece(const std::string& id);

    int _subType = -1;
    // The tab, key revision and capacity the rows were listed for.
    int _listedTab = -1;
    uint64_t _listedRevision = 0;
    size_t _listedCount = 0;
    std::shared_ptr<EquipBagCells> _cells;
    std::shared_ptr<rt::Sprite> _unlock;
    std::shared_ptr<engine::JTextField> _empty;
    InterFaceRegistration _registration;
};

}  // namespace game
