#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class CheckPointInfoCfgVo;
class CheckPointDetailInfoCfgVo;

// The campaign's rules over the stage tables and the player's progress. A
// stage id is chapter * 1000 + n, n from 1 to 8, 8 the chapter's boss; the
// chapter's own row stands under type * 100 + chapter. It keeps nothing:
// every answer reads the tables and the stores at the moment of the call,
// and a missing row gives null, 0 or false.
class CountryCheckPointLogic {
public:
    using Row = std::shared_ptr<const CheckPointInfoCfgVo>;
    using DetailRow = std::shared_ptr<const CheckPointDetailInfoCfgVo>;

    static constexpr uint32_t CHECKPOINT_MARCH = 9;
    static constexpr uint32_t BOSS_STAGE = 8;
    // The chapter after which the book no longer moves on to the next one.
    static constexpr uint32_t LAST_PASS_CHAPTER = 8;

    static CountryCheckPointLogic& getInstance();

    Row getCheckPointInfoCfgVo(uint32_t checkPointId) const;
    Row getCheckPointLargeInfo(uint32_t checkPointId) const;
    // The chapter's own row, or null.
    Row getChapterRow(uint32_t type, uint32_t chapter) const;
    std::vector<Row> getCheckPointInfoCfgVoList(uint32_t type) const;
    // The chapter's stage rows, by `id` ascending.
    std::vector<Row> getModeCheckPointInfoCfgVo(uint32_t type, uint32_t infoType) const;
    Row getCheckPreTypeCfgVo(uint32_t type, uint32_t typeId) const;
    uint32_t getMaxCheckPointId(uint32_t type, uint32_t infoType) const;
    bool getMaxCheckPointBo(uint32_t checkPointId) const;
    bool judgeNextLargeCheckPointBo(uint32_t type, uint32_t infoType) const;
    // The number of chapters: the largest chapter of any type.
    uint32_t getMaxCheckPointLev() const;
    DetailRow getCheckPointDetailCfgVo(uint32_t checkpointId) const;
    // Whether one of the stage's own troop types exists and its research, if any, is known.
    bool judgeArmyBo(const CheckPointDetailInfoCfgVo& cfgVo) const;
    // One checkpoint march at a time.
    bool judgeCanCheckPoint() const;
    // The page (chapter - 1) the book opens at, within the pages there are.
    int turnPageIndex() const;
    // Opens the chapter pass dialog for a chapter's last stage while the country map shows.
    void showPassAlert(uint32_t checkPointId) const;

    // The most runs a sweep may make: what the energy pays for, and on the
    // boss stage no more than the fights left. A stage that costs nothing
    // is not bounded by energy, but by FREE_SWEEP_MOST.
    static constexpr uint32_t FREE_SWEEP_MOST = 10;
    static uint32_t sweepMost(uint32_t energy, uint32_t costEnergy, bool boss, uint32_t maxAttact,
                              uint32_t fightCount);
    // A troop type the player cannot send: its research is unknown or running.
    static bool armyLocked(uint32_t armyId);
    static bool isBoss(uint32_t checkPointId) { return checkPointId % 1000 == BOSS_STAGE; }
    // The player's energy (`EnergyItems::currentEnergy`).
    static uint32_t currentEnergy();

private:
    CountryCheckPointLogic() = default;
};

}  // namespace game
