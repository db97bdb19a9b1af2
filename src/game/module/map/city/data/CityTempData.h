#pragma once

#include "game/data/datas/DataStore.h"

namespace game {

// The home city's start-up rendezvous: the tutorial progress is asked for
// once both the city stream has ended and the city scene has laid out its map.
class CityTempData : public IDataDispose, public DataStore<CityTempData> {
public:
    // The initial batch has gone out for this login; cleared at logout.
    bool isHasReqMapInfo = false;
    // The city scene has laid out its map; scene state, kept across logins
    // like the scene itself.
    bool isMapLayed = false;

    void dataDispose() override { isHasReqMapInfo = false; }

private:
    friend class DataStore<CityTempData>;
    CityTempData() = default;
};

}  // namespace game
