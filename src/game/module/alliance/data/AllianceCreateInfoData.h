#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/datas/DataStore.h"

namespace game {

// An alliance's settings, as the settings reply carries them and as the
// creation page fills them for its request.
class AllianceCreateInfoVo {
public:
    int32_t nData1 = 0;  // the recruiting switch or the language, by operation
    int32_t nData2 = 0;
    std::string szInitials;
    std::string szName;
    std::string szHeadline;
    uint32_t sIcon = 0;  // emblem
    uint32_t sLen = 0;   // length of the announcement
    std::string szAnnounce1;
};

// A copy of the last alliance settings reply; none before the first one and after logout.
class AllianceCreateInfoData : public IDataDispose, public DataStore<AllianceCreateInfoData> {
public:
    // Copies the settings into the held record.
    void addCreateVo(const AllianceCreateInfoVo& vo);
    const std::shared_ptr<AllianceCreateInfoVo>& createVo() const { return _createVo; }

    void dataDispose() override { _createVo.reset(); }

private:
    friend class DataStore<AllianceCreateInfoData>;
    AllianceCreateInfoData() = default;

    std::shared_ptr<AllianceCreateInfoVo> _createVo;
};

}  // namespace game
