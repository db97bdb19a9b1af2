#pragma once

#include <cstdint>
#include <string>

#include "game/data/datas/DataStore.h"

namespace game {

// The own alliance's announcement and recruitment setting (0 open, 1
// closed), as their last change or query was answered; reset at logout.
class AllianceData : public IDataDispose, public DataStore<AllianceData> {
public:
    std::string szAnnounce1;
    int32_t OpenRement = 1;

    void dataDispose() override {
        szAnnounce1.clear();
        OpenRement = 1;
    }

private:
    friend class DataStore<AllianceData>;
    AllianceData() = default;
};

}  // namespace game
