#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/ArmyInfoVo.h"

namespace game {

// The troops and wall units in the city, one record per army type, with the
// totals the views need. A type without an "armyType" row is counted only
// where no row is needed (the plain total and the list of all types).
class ArmyInfoData : public IDataDispose, public DataStore<ArmyInfoData> {
public:
    // Takes the count into the stored record of the type, or appends the
    // record; then tells the barracks and the walls.
    void updateArmy(std::shared_ptr<ArmyInfoVo> armyInfo);

    // All counts, or with `isDef` false only the troops that can march (no wall units).
    uint32_t getArmyTotalNum(bool isDef = true) const;
    // The counts of the tactical (or ordinary) wall units (or field troops).
    uint32_t getArmyTypeAllNum(bool isTactical, bool isDef = false) const;
    // All wall units, ordinary and tactical.
    uint32_t getWallNumb() const { return getArmyTypeAllNum(true, true) + getArmyTypeAllNum(false, true); }
    // The count of one army type, 0 when not stored.
    int32_t getDataById(uint32_t id) const;
    // How much the troops can carry: row `carry` x count, summed.
    uint32_t getMaxResoureCarry() const;
    // The upkeep of all troops: row `military` x count, summed.
    uint32_t getMaxFee() const;
    uint32_t getEachFee(uint32_t id) const;
    // The army types with a count other than 0, wall units left out with
    // `isAtt`, ascending.
    std::vector<uint32_t> getEachArmyTypeData(bool isAtt = true) const;

    const std::vector<std::shared_ptr<ArmyInfoVo>>& armyList() const { return _armyList; }

    void dataDispose() override { _armyList.clear(); }

    // The row of the type exists, is a wall unit exactly when `isDef` and is
    // tactical (function type 2) exactly when `isTactical` (else type 1).
    static bool isType(uint32_t armyType, bool isTactical = false, bool isDef = false);
    // A wall unit (original type 4); false for a type without a row.
    static bool isWallUnit(uint32_t armyType);

private:
    friend class DataStore<ArmyInfoData>;
    ArmyInfoData() = default;

    std::shared_ptr<ArmyInfoVo> find(uint32_t id) const;

    std::vector<std::shared_ptr<ArmyInfoVo>> _armyList;
};

}  // namespace game
