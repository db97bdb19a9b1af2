#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

// The gifts window's view: the special, speed and war offers of the gold
// shop, listed once when it opens, each with a gift button.
class GiveGiftSkin : public PanelBaseSkin {
public:
    static constexpr uint32_t GOLD_SHOP = 1001;
    static constexpr double ROW_SIDE = 40;

    explicit GiveGiftSkin(uint32_t userId);

    uint32_t userId() const { return _userId; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _userId;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
