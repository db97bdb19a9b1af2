#pragma once

#include <string>

#include "game/data/datas/DataStore.h"

namespace game {

// The own alliance's announcement, as its last change was answered; empty
// after logout.
class AllianceData : public IDataDispose, public DataStore<AllianceData> {
public:
    std::string szAnnounce1;

    void dataDispose() override { szAnnounce1.clear(); }

private:
    friend class DataStore<AllianceData>;
    AllianceData() = default;
};

}  // namespace game
