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

    // The rules keep no state: they answer on the class as well as through the instance.
    static HeroEquipLogic& getInstance();

    // Reorders `keys` in place so that worn pieces come first (the last worn
    // one met first) and returns that same list.
    static Keys& getRankEquip(Keys& keys);
    // Any of the piece's four gem slots is set.
    static bool hasMountBo(const EquipInfoVo& piece);
    // False when a slot already holds a gem of that gem's family (item type
    // / 100); it does not look for a free slot.
    static bool canMount(const EquipInfoVo& piece, int32_t gemType);
    // The player owns a piece of that kind (11 to 17), worn or not.
    static bool hasTypeEquip(uint32_t kind);
    // An owned piece of that kind has a colour above `color`.
    static bool hasUpLevel(uint32_t kind, uint32_t color);

private:
    HeroEquipLogic() = default;
};

}  // namespace game
