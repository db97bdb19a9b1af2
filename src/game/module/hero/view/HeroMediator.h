#pragma once

#include <memory>
#include <optional>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/net/core/UInt64.h"

namespace game {

class HeroSkin;

// The hero screen: the own hero without an id, another player's hero
// (read-only) with that player's id. Its back button closes it.
class HeroMediator : public PanelMediator {
public:
    explicit HeroMediator(std::optional<UInt64> playerId = std::nullopt);

    const std::shared_ptr<HeroSkin>& heroView() const { return _heroView; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit HeroMediator(std::shared_ptr<HeroSkin> view);

    std::shared_ptr<HeroSkin> _heroView;
};

}  // namespace game
