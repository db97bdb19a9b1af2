#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class WarRoomSkin;

// The war room's building panel over `WarRoomSkin`.
class WarRoomMediator : public BuildingMediator {
public:
    WarRoomMediator();
    explicit WarRoomMediator(std::shared_ptr<WarRoomSkin> view);

    void setBuildingLevel(uint32_t value) override;
    const std::shared_ptr<WarRoomSkin>& roomView() const { return _roomView; }

    // Puts the panel among the panels a tapped city slot opens, and lends
    // the march list the rally cancel.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<WarRoomSkin> _roomView;
};

}  // namespace game
