#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/module/map/country/net/MapMarchData.h"

namespace game {

// The marches heading for the player's city, as the watchtower sees them, by
// their 64-bit id in decimal text, in arrival order. Cleared on logout.
class MarchTowerData : public IDataDispose, public DataStore<MarchTowerData> {
public:
    const std::vector<std::string>& ids() const { return _ids; }
    // The march of that id, or null.
    std::shared_ptr<MapMarchDataReceiveVo> getVobyI64March(const std::string& id) const;

    // Adds the march, or replaces the record of a march already listed.
    void addMarch(const std::string& id, std::shared_ptr<MapMarchDataReceiveVo> march);
    void removeMarch(const std::string& id);

    void dataDispose() override;

private:
    friend class DataStore<MarchTowerData>;
    MarchTowerData() = default;

    std::vector<std::string> _ids;
    std::map<std::string, std::shared_ptr<MapMarchDataReceiveVo>> _marches;
};

}  // namespace game
