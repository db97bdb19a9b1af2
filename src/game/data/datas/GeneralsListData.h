#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/GeneralsListVo.h"

namespace game {

// The player's generals by general type, with the general stationed in the
// city, the one sent to a checkpoint and whether the list has arrived. All of
// it is account state and cleared on logout.
class GeneralsListData : public IDataDispose, public DataStore<GeneralsListData> {
public:
    // Adds or replaces a general, following its state into the station and
    // the checkpoint general.
    void updateGenerals(std::shared_ptr<GeneralsListVo> vo);
    // Removes the general with the 64-bit id of `vo` (the checkpoint's too)
    // and toasts its name; a general without a "generals" row goes without a toast.
    void removeOneGenerals(const GeneralsListVo& vo);
    std::shared_ptr<GeneralsListVo> getListVo(uint32_t id) const;
    // The first general whose own id has that decimal text, or null.
    std::shared_ptr<GeneralsListVo> getIdWarriorVo(const std::string& id) const;
    const std::vector<uint32_t>& generalsList() const { return _generalsList; }

    uint32_t stationGeneralId() const { return _stationGeneralId; }
    void setStationGeneralId(uint32_t id) { _stationGeneralId = id; }
    uint32_t checkPointGeneralId() const { return _checkPointGeneralId; }
    void setCheckPointGeneralId(uint32_t id) { _checkPointGeneralId = id; }
    bool initQuery() const { return _initQuery; }
    void setInitQuery(bool value) { _initQuery = value; }

    void dataDispose() override;

private:
    friend class DataStore<GeneralsListData>;
    GeneralsListData() = default;

    std::vector<uint32_t> _generalsList;
    std::map<uint32_t, std::shared_ptr<GeneralsListVo>> _generalsDic;
    uint32_t _stationGeneralId = 0;
    uint32_t _checkPointGeneralId = 0;
    bool _initQuery = false;
};

}  // namespace game
