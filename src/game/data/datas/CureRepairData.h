#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/CureRepairInfoVo.h"

namespace game {

// The hospital list: wounded field troops and damaged wall units by army
// type, with the two totals the hospital reader keeps. Cleared on logout.
class CureRepairData : public IDataDispose, public DataStore<CureRepairData> {
public:
    using List = std::vector<std::shared_ptr<CureRepairInfoVo>>;

    // Views read the list directly; it stays the same object for the process.
    List& cureRepairList() { return _cureRepairList; }

    // Takes the counts into the stored entry of the type (dropping it when
    // nothing waits any more), or appends the entry whatever its counts.
    void updateInfo(std::shared_ptr<CureRepairInfoVo> cureRepairInfo);
    // Removes that very record; nothing when it is not listed.
    void clearCurrentVo(const std::shared_ptr<CureRepairInfoVo>& cureRepairInfo);
    // Empties the list in place.
    void clear() { _cureRepairList.clear(); }
    std::shared_ptr<CureRepairInfoVo> getCureRepairVo(uint32_t id) const;
    // Field troops waiting for healing; wall units waiting for repair.
    uint32_t getArmyNum() const;
    uint32_t getWallNum() const;

    // The last totals of waiting plus in-treatment units; not a number until set.
    double totalArmyNum() const { return _totalArmyNum; }
    void setTotalArmyNum(double value) { _totalArmyNum = value; }
    double totalWallNum() const { return _totalWallNum; }
    void setTotalWallNum(double value) { _totalWallNum = value; }

    void dataDispose() override;

private:
    friend class DataStore<CureRepairData>;
    CureRepairData() = default;

    uint32_t sumWaiting(bool walls) const;

    List _cureRepairList;
    double _totalArmyNum = std::numeric_limits<double>::quiet_NaN();
    double _totalWallNum = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace game
