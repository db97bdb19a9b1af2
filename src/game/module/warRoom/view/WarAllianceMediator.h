#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class WarAllianceSkin;

// The rally window of one rally (its id as decimal text) of a list kind (0
// attack, 1 defence), titled `warRoom.warRoom8`.
class WarAllianceMediator : public PanelMediator {
public:
    WarAllianceMediator(const std::string& rallyId, uint32_t kind);

    const std::shared_ptr<WarAllianceSkin>& view() const { return _view; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit WarAllianceMediator(std::shared_ptr<WarAllianceSkin> view);

    std::shared_ptr<WarAllianceSkin> _view;
};

}  // namespace game
