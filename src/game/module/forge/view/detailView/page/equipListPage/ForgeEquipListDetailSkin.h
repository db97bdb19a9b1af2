#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

// The seven equipment kinds of a line (0 normal, 1 artifacts), a row each.
class ForgeEquipListDetailSkin : public PanelBaseSkin {
public:
    explicit ForgeEquipListDetailSkin(uint32_t line) : _line(line) {}

    uint32_t line() const { return _line; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _line;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
