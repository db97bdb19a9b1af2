#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class EquipCfgVo;
class ForgeEquipListDetailSubInfoPfPage;
class ForgeUint;

// The description of one catalogue piece: its tile with the hero level it
// needs (and, for an artifact, its life with the research bonus), its
// attribute lines, and under them the recipe. `initUI` builds it and fires
// "change" with whether every recipe line is in hand.
class ForgeEquipListDetailSubInfoPage : public engine::ViewBaseSkin {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr double PICTURE_HEIGHT = 180;

    ForgeEquipListDetailSubInfoPage(double width, double height, uint32_t band, uint32_t position,
                                    uint32_t line);

    void initUI();

    const std::shared_ptr<ForgeUint>& tile() const { return _tile; }
    // The life line of an artifact, or null.
    const std::shared_ptr<engine::JTextField>& lifeText() const { return _life; }
    const std::vector<std::shared_ptr<engine::JTextField>>& attributeTexts() const { return _attributes; }
    const std::shared_ptr<ForgeEquipListDetailSubInfoPfPage>& recipe() const { return _recipe; }

    void dispose() override;

private:
    void addAttributes(const EquipCfgVo& row, double left, double top);

    uint32_t _band, _position, _line;
    std::shared_ptr<engine::JImage> _picture;
    std::shared_ptr<ForgeUint> _tile;
    std::shared_ptr<engine::JTextField> _life;
    std::vector<std::shared_ptr<engine::JTextField>> _attributes;
    std::shared_ptr<ForgeEquipListDetailSubInfoPfPage> _recipe;
};

}  // namespace game
