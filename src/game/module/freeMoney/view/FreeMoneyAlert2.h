#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/module/freeMoney/interfaces/IFreeGold.h"

namespace engine {
class JTextField;
}

namespace game {

// The free-gold goals, a content of a plain dialog: one line per goal with
// its title and progress, refilled on every goal reply.
class FreeMoneyAlert2 : public engine::BaseSprite, public IFreeGold {
public:
    static constexpr double WIDTH = 580;
    static constexpr double HEIGHT = 480;
    static constexpr double ROW_HEIGHT = 48;

    FreeMoneyAlert2();
    void updateFreeGold() override;
    size_t rowCount() const { return _rows.size(); }
    void dispose() override;

private:
    std::vector<std::shared_ptr<engine::JTextField>> _rows;
};

}  // namespace game
