/*
 * Looks up campaign stages and chapters in the shared tables and combines them with the stored
 * progress, marches and research to decide what the player may do and where the book opens. The
 * list lookups build on each other: by type, then by chapter, then the chapter's last stage, which
 * in turn decides whether the pass dialog shows. Rows are handed out as shared pointers, so a
 * caller's row stays valid after the call has let go of the tables.
 */
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/net/manager/ReplyView.h"

#include <algorithm>
#include <optional>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/module/checkPoint/view/MapCheckPointPassAlertRender.h"
#include "game/module/item/view/EnergyItems.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// The tables, held for the length of one answer.
std::shared_ptr<MyStaticData> tables() {
    return MyStaticData::current();
}

}  // namespace

CountryCheckPointLogic& CountryCheckPointLogic::getInstance() {
    static CountryCheckPointLogic instance;
    return instance;
}

// Scans the whole table, because the stage id is the row's `typeId` and not the key that `get`
// takes. The first match in table order wins.
CountryCheckPointLogic::Row CountryCheckPointLogic::getCheckPointInfoCfgVo(uint32_t checkPointId) const {
    if (auto data = tables())
        for (const auto& entry : data->checkPointInfo)
            if (entry.row->typeId == checkPointId) return entry.row;
    return nullptr;
}

// Goes from the stage's row to its chapter's: the stage row supplies the type and chapter from
// which the chapter's key is made.
CountryCheckPointLogic::Row CountryCheckPointLogic::getCheckPointLargeInfo(uint32_t checkPointId) const {
    Row stage = getCheckPointInfoCfgVo(checkPointId);
    return stage ? getChapterRow(stage->type, stage->infotype) : nullptr;
}

CountryCheckPointLogic::Row CountryCheckPointLogic::getChapterRow(uint32_t type, uint32_t chapter) const {
    auto data = tables();
    // Type 1, chapter 3 is looked up under 103. The type is widened before the multiplication, so
    // the key cannot wrap in 32 bits.
    return data ? data->checkPointInfo.get(int64_t(type) * 100 + chapter) : nullptr;
}

std::vector<CountryCheckPointLogic::Row> CountryCheckPointLogic::getCheckPointInfoCfgVoList(
    uint32_t type) const {
    std::vector<Row> rows;
    if (auto data = tables())
        for (const auto& entry : data->checkPointInfo)
            if (entry.row->type == type) rows.push_back(entry.row);
    return rows;
}

std::vector<CountryCheckPointLogic::Row> CountryCheckPointLogic::getModeCheckPointInfoCfgVo(
    uint32_t type, uint32_t infoType) const {
    std::vector<Row> rows;
    for (const Row& row : getCheckPointInfoCfgVoList(type))
        if (row->infotype == infoType) rows.push_back(row);
    // `getMaxCheckPointId` takes the last element, so it depends on this order. Rows with equal
    // ids keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->id < b->id; });
    return rows;
}

// Unlike `getCheckPointInfoCfgVo`, finds the stage only among rows of the given type; the same id
// under another type gives null.
CountryCheckPointLogic::Row CountryCheckPointLogic::getCheckPreTypeCfgVo(uint32_t type,
                                                                         uint32_t typeId) const {
    for (const Row& row : getCheckPointInfoCfgVoList(type))
        if (row->typeId == typeId) return row;
    return nullptr;
}

uint32_t CountryCheckPointLogic::getMaxCheckPointId(uint32_t type, uint32_t infoType) const {
    auto rows = getModeCheckPointInfoCfgVo(type, infoType);
    // The last row is chosen by `id`, but the answer is its `typeId`, the stage id the other
    // methods take.
    return rows.empty() ? 0 : rows.back()->typeId;
}

bool CountryCheckPointLogic::getMaxCheckPointBo(uint32_t checkPointId) const {
    Row row = getCheckPointInfoCfgVo(checkPointId);
    return row && checkPointId == getMaxCheckPointId(row->type, row->infotype);
}

// Tests exactly the chapter passed in and adds nothing to it: to learn whether a chapter follows
// 3, pass 4.
bool CountryCheckPointLogic::judgeNextLargeCheckPointBo(uint32_t type, uint32_t infoType) const {
    return getChapterRow(type, infoType) != nullptr;
}

uint32_t CountryCheckPointLogic::getMaxCheckPointLev() const {
    uint32_t most = 0;
    if (auto data = tables())
        for (const auto& entry : data->checkPointInfo) most = std::max(most, entry.row->infotype);
    return most;
}

CountryCheckPointLogic::DetailRow CountryCheckPointLogic::getCheckPointDetailCfgVo(
    uint32_t checkpointId) const {
    auto data = MyStaticData::current();
    return data ? data->checkPointDetailInfo.get(checkpointId) : nullptr;
}

// One usable entry is enough, and troop types without a row are skipped. Only the presence of the
// research counts here, not its status, which `armyLocked` does look at.
bool CountryCheckPointLogic::judgeArmyBo(const CheckPointDetailInfoCfgVo& cfgVo) const {
    for (const CfgArmyNum& entry : cfgVo.ownerArmyInfoArr()) {
        auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry.armyId);
        if (!row) continue;
        if (row->pretechtype == 0 || TechInfoData::getInstance().getItem(row->pretechtype)) return true;
    }
    return false;
}

bool CountryCheckPointLogic::armyLocked(uint32_t armyId) {
    auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyId);
    if (!row || row->pretechtype == 0) return false;
    auto tech = TechInfoData::getInstance().getItem(row->pretechtype);
    // A troop type without a row, or one needing no research, has already been answered as not
    // locked; here missing research or status 1 locks it.
    return !tech || tech->status == 1;
}

bool CountryCheckPointLogic::judgeCanCheckPoint() const {
    const auto& marches = MarchOwnerData::getInstance();
    for (const std::string& id : marches.ids())
        if (auto march = marches.getVobyI64March(id); march && march->sMarchType == CHECKPOINT_MARCH)
            return false;
    return true;
}

// Prefers the earliest chapter whose award is still to be claimed, and otherwise follows the
// highest stage in the list. With no stages, or while `outCmpl` is not set, the book opens at its
// first page.
int CountryCheckPointLogic::turnPageIndex() const {
    const CheckPointData& store = CheckPointData::getInstance();
    const auto& list = store.checkPointCompleteList();
    if (list.empty() || !NoobData::outCmpl) return 0;
    const uint32_t highest = *std::max_element(list.begin(), list.end());
    std::optional<uint32_t> waiting;
    for (uint32_t id : list) {
        auto stage = store.getOne(id);
        // With 2008 and 4008 both passed and unclaimed, the smaller id is kept and the book opens
        // at page 1, which is chapter 2.
        if (isBoss(id) && stage && stage->sPassed == 1 && stage->sGotFirstPassAward == 0)
            waiting = waiting ? std::min(*waiting, id) : id;
    }
    int page;
    if (waiting) {
        page = int(*waiting / 1000) - 1;
    } else {
        auto top = store.getOne(highest);
        // A passed boss stage moves the book on: 3008 gives page 3, chapter 4, while 3005 stays at
        // page 2. Chapter 8 is excepted, so 8008 gives page 7.
        if (isBoss(highest) && highest / 1000 != LAST_PASS_CHAPTER && top && top->sPassed == 1)
            page = int(highest / 1000);
        else
            page = int(highest / 1000) - 1;
    }
    // The chapter after the last one has no page: the book stays on the last.
    const int last = int(getMaxCheckPointLev()) - 1;
    // The outer bound also covers missing tables, where `last` is -1, and still gives page 0.
    return std::max(0, std::min(page, last));
}

// Callers may pass any stage id: one that is not its chapter's last ends the call without a
// dialog.
void CountryCheckPointLogic::showPassAlert(uint32_t checkPointId) const {
    if (!getMaxCheckPointBo(checkPointId) || !CountryData::getInstance().countrying) return;
    // Reached from the campaign's reply: the dialog may be refused before the layers exist.
    ReplyView::show("campaign: pass dialog", [checkPointId] {
        engine::JAlert::showRender<MapCheckPointPassAlertRender>(
            engine::RenderParams{{"checkPointId", checkPointId}});
    });
}

// With 50 energy at a cost of 12 the energy pays for 4 runs; on a boss stage with 3 of 5 fights
// used, that drops to 2.
uint32_t CountryCheckPointLogic::sweepMost(uint32_t energy, uint32_t costEnergy, bool boss,
                                           uint32_t maxAttact, uint32_t fightCount) {
    uint32_t most = costEnergy == 0 ? FREE_SWEEP_MOST : energy / costEnergy;
    // The comparison comes before the subtraction because the values are unsigned: a count above
    // the limit would otherwise wrap to a huge number of runs.
    if (boss) most = std::min(most, maxAttact > fightCount ? maxAttact - fightCount : 0u);
    return most;
}

uint32_t CountryCheckPointLogic::currentEnergy() {
    return EnergyItems::currentEnergy();
}

}  // namespace game
