#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EquipInfoVo;

// Questions about the player's own equipment pieces that the hero screens,
// the gem screens and the equipment reply share.
class HeroEquipLogic {
public:
    using Keys = std::vector<std::string>;

    static HeroEquipLogic& getInstance();

    // Reorders `keys` in place so that worn pieces come first (the last worn
    // one met first) and returns that same list.
    Keys& getRankEquip(Keys& keys) const;
    // Any of the piece's four gem slots is set.
    bool hasMountBo(const EquipInfoVo& piece) const;
    // False when a slot already holds a gem of that gem's family (item type
    // / 100); it does not look for a free slot.
    bool canMount(const EquipInfoVo& piece, int32_t gemType) const;
    // The player owns a piece of that kind (11 to 17), worn or not.
    bool hasTypeEquip(uint32_t kind) const;
    // An owned piece of that kind has a colour above `color`.
    bool hasUpLevel(uint32_t kind, uint32_t color) const;

private:
    HeroEquipLogic() = default;
};

}  // namespace game
