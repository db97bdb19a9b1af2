#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/freeMoney/interfaces/IFreeGold.h"
#include "game/module/freeMoney/interfaces/IFreeGoldClaim.h"

namespace engine {
class JList;
}

namespace game {

// The free-gold goals, a content of a plain dialog: a list of goal rows,
// empty until the goals' answer, refilled on every goal answer and when a
// claim is refused.
class FreeMoneyAlert2 : public engine::BaseSprite, public IFreeGold, public IFreeGoldClaim {
public:
    static constexpr double WIDTH = 580;
    static constexpr double HEIGHT = 480;

    FreeMoneyAlert2();
    void updateFreeGold() override;
    void updateFreeGoldClaim() override { updateFreeGold(); }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    size_t rowCount() const;
    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
