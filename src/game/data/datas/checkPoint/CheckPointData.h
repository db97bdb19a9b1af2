#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/checkPoint/CheckPointPassVo.h"

namespace game {

// The player's progress on every campaign stage the server has reported, by
// stage id in order of first arrival. It holds a state for each stage the
// campaign has (a row of the checkpoint table, or a page's worth before the
// tables are read); the server's further stages are refused.
class CheckPointData : public IDataDispose, public DataStore<CheckPointData> {
public:
    using Stage = std::shared_ptr<CheckPointPassVo>;

    // Lists the stage unless it is listed, and holds its state, replacing
    // any state held for it. False when refused: a new stage while full.
    bool updateNewCheckPoint(const Stage& stage);
    size_t size() const { return _dic.size(); }
    // The state of that stage, or null.
    Stage getOne(uint32_t passId) const;
    // Whether the stage is reported and passed.
    bool judgeCheckPointBo(uint32_t passId) const;
    // The live list of reported stage ids.
    const std::vector<uint32_t>& checkPointCompleteList() const { return _checkPointCompleteList; }

    // The whole progress list has arrived this login: the campaign book asks
    // for it only while this is false.
    bool initQuest = false;

    // Empties the progress and clears the flag, so the next login asks again.
    void dataDispose() override;

private:
    friend class DataStore<CheckPointData>;
    CheckPointData() = default;

    std::vector<uint32_t> _checkPointCompleteList;
    std::map<uint32_t, Stage> _dic;
    StoreLimit _limit{"campaign stage store", StoreLimit::PAGE};
};

}  // namespace game
