#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace game {

class EquipCfgVo;
class TitleImgText;

// The recipe of a piece, two cells to a line: each material or piece with
// its picture, its name and the owned count over the needed one, red while
// short, green when in hand. A bag item's cell opens its source dialog on a
// tap. Once built it reports whether every line is in hand.
class ForgeEquipListDetailSubInfoPfPage : public engine::JScrollContainer {
public:
    static constexpr uint32_t SHORT_COLOUR = 0xAF130C;
    static constexpr uint32_t HELD_COLOUR = 0x168241;

    ForgeEquipListDetailSubInfoPfPage(double width, double height, const EquipCfgVo& row,
                                      const std::function<void(bool)>& report);

    const std::vector<std::shared_ptr<TitleImgText>>& cells() const { return _cells; }
    bool allInHand() const { return _allInHand; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<TitleImgText>> _cells;
    bool _allInHand = true;
};

}  // namespace game
