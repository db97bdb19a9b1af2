#pragma once

#include <cstdint>
#include <memory>

#include "game/data/datas/DataStore.h"

namespace game {

// What the last successful membership operation concerned.
class AllianceMemberInfoVo {
public:
    uint32_t idData1 = 0;  // the user or alliance the operation concerned
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
};

// The outcome of the last successful membership operation reply; none
// before the first one and after logout.
class AllianceMemberInfoData : public IDataDispose, public DataStore<AllianceMemberInfoData> {
public:
    // Copies the reply's values (signed on the wire) into the held record.
    void addMemberInfo(int32_t idData1, int32_t nData1, int32_t nData2);
    const std::shared_ptr<AllianceMemberInfoVo>& allianceMemberVo() const { return _allianceMemberVo; }

    void dataDispose() override { _allianceMemberVo.reset(); }

private:
    friend class DataStore<AllianceMemberInfoData>;
    AllianceMemberInfoData() = default;

    std::shared_ptr<AllianceMemberInfoVo> _allianceMemberVo;
};

}  // namespace game
