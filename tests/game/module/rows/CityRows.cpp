// The rows of the city's buildings: the build panels, the queue overview, the
// academy, the barracks' detail, the treasury, the prison, the cemetery, the
// bonuses and the tasks.

#include "../general/GeneralSamples.h"
#include "RowCase.h"
#include "RowRecords.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/vo/prison/PrisonerDataVo.h"
#include "game/module/academy/view/AcademyUplevItem.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/data/GraveyardDataVo.h"
#include "game/module/cemetery/view/CemeteryListItem.h"
#include "game/module/city/panel/BuildAndUplevItem.h"
#include "game/module/city/panel/BuildBuildingItem.h"
#include "game/module/city/panel/time/TimeQueueItem.h"
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackListItem.h"
#include "game/module/increment/view/IncrementListItem.h"
#include "game/module/prison/view/PrisonItem.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/mainTaskView/taskItem.h"
#include "game/module/task/view/mainTaskView/taskItem2.h"
#include "game/module/treasury/view/TreasuryItem.h"

namespace rowcontract {

namespace {

using namespace game;

constexpr double WIDTH = 600;
// A fixed moment that the records' times are counted from. The graves and the prisoners run from
// NOW - 600 to NOW + 3000, a span of 3600 of which 600 has passed at NOW.
constexpr uint32_t NOW = 1767225600;

// Adds the "task" configuration row `configId` and, unless `taskId` is 0, a task that points at
// it. The two go into different stores, which lets a case drop the row later and keep the task.
// The row goes in first, so it is already there when the task store takes the task.
void task(Bench& bench, uint32_t configId, uint64_t taskId, uint32_t status, int32_t type) {
    taskVo row;
    row.id = int32_t(configId);
    row.type = type;
    row.name = NAME;
    row.catalog = "task";
    row.icon = int32_t(configId);
    row.awardmoney = 500;
    bench.config().task.add(configId, row);
    // With a task id of 0 nothing but the configuration row is added. The taskItem3 case relies on
    // this, as its value is a configuration id and not a task's id.
    if (taskId == 0) return;
    TaskVo vo;
    vo.idTask = UInt64::fromValue(taskId);
    vo.idConfigTask = configId;
    vo.nStatus = status;
    CustomTaskDate::Stance().updateTaskData(vo);
}

// Leaves only the "task" row `kept`: the tasks filed under the others lose theirs.
void keepTaskRow(Bench& bench, uint32_t kept) {
    // The table is built again and swapped in whole, with no row removed from the old one. If
    // `kept` has no row, the new table stays empty and every "task" row is gone.
    ConfigTable<taskVo> only;
    if (auto row = bench.config().task.get(kept)) only.add(kept, *row);
    bench.config().task.replaceBy(only);
}

}  // namespace

// Each case names a row class, how to build it, the records it needs, a value it can show and
// values it cannot. The `make` and `records` functions run later, inside a test, against that
// test's bench, while `shown` and `unshowable` are built here. The values travel as std::any,
// which gives its content back only for the exact type, so the integer types and the std::string
// wrappers below must match what each row class reads.
std::vector<RowCase> cityRows() {
    std::vector<RowCase> rows;
    // The value is an int64_t here, while BuildAndUplevItem gets the same 104 as a uint32_t. The
    // case lists no unshowable value, so it is tested with no value alone.
    rows.push_back({
        .className = "AcademyUplevItem",
        .make = [](Bench&) { return row<AcademyUplevItem>(WIDTH); },
        .shown = int64_t(104),
    });
    // Type 3 gets a configuration row and type 4 gets none, so 4 is the value whose row cannot be
    // found.
    rows.push_back({
        .className = "AcdemyListItem",
        .make = [](Bench&) { return row<AcdemyListItem>(); },
        .records =
            [](Bench& bench) {
                TechTreeTypeCfgVo type;
                type.id = 3;
                type.name = NAME;
                type.catalog = "tech";
                type.icon = 3;
                bench.config().techTreeType.add(type.id, type);
            },
        .shown = uint32_t(3),
        .unshowable = {uint32_t(4)},
    });
    rows.push_back({
        .className = "BuildAndUplevItem",
        .make = [](Bench&) { return row<BuildAndUplevItem>(WIDTH); },
        .shown = uint32_t(104),  // wood, a pack picture
    });
    rows.push_back({
        .className = "BuildBuildingItem",
        .make = [](Bench&) { return row<BuildBuildingItem>(); },
        .shown = uint32_t(5),
        .unshowable = {uint32_t(40)},
    });
    // The three ids cover the three states of a grave: 41 is in the store and its general 201 has
    // a configuration row, 42 is in the store but this case adds no row for its general 299, and
    // 43 is never put in the store.
    rows.push_back({
        .className = "CemeteryListItem",
        .make = [](Bench&) { return row<CemeteryListItem>(WIDTH, UInt64()); },
        .records =
            [](Bench& bench) {
                generaltest::addGeneral(bench.config(), 201, 2);
                // Both graves get the same data apart from id, general type and owner. The owner's
                // name differs so that a text left over from grave 41 can be told from one that
                // belongs to grave 42.
                for (auto [id, type, owner] :
                     {std::tuple{41u, 201u, "Orla"}, std::tuple{42u, 299u, "Brann"}}) {
                    auto grave = std::make_shared<GraveyardDataVo>();
                    grave->i64WarriorID = UInt64(id, 0);
                    grave->idWarriorType = type;
                    grave->sWarriorLev = 12;
                    grave->sWarriorStar = 2;
                    grave->nExecutedTime = NOW - 600;
                    grave->nDeathTime = NOW + 3000;
                    grave->szOwnerName = owner;
                    CemeteryData::getInstance().updateData(grave);
                }
            },
        .shown = std::string("41"),
        .unshowable = {std::string("42"), std::string("43")},
    });
    // Army 1001 is added with a name and nothing else, and 1009 is left without a row.
    rows.push_back({
        .className = "DeatilBarrackListItem",
        .make = [](Bench&) { return row<DeatilBarrackListItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                ArmyTypeCfgVo army;
                army.id = 1001;
                army.name = NAME;
                bench.config().armyType.add(army.id, army);
            },
        .shown = uint32_t(1001),
        .unshowable = {uint32_t(1009)},
    });
    // Kind 6 is filed with its name, description and picture, so the row has several parts that
    // must go again when kind 7, which is not added, is given.
    rows.push_back({
        .className = "IncrementListItem",
        .make = [](Bench&) { return row<IncrementListItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                IncrementCfgVo kind;
                kind.id = 6;
                kind.typeName = NAME;
                kind.typeDes = ABOUT;
                kind.catalog = "increment";
                kind.icon = 6;
                bench.config().increment.add(kind.id, kind);
            },
        .shown = uint32_t(6),
        .unshowable = {uint32_t(7)},
    });
    // Built like the graves: prisoner 51 has the general row 201, prisoner 52 is held with type
    // 299, for which no row is added, and 53 is not in the store.
    rows.push_back({
        .className = "PrisonItem",
        .make = [](Bench&) { return row<PrisonItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                generaltest::addGeneral(bench.config(), 201, 2);
                for (auto [id, type] : {std::pair{51u, 201u}, std::pair{52u, 299u}}) {
                    auto vo = std::make_shared<PrisonerDataVo>();
                    vo->i64PrisonerID = UInt64(id, 0);
                    vo->idPrisonerType = type;
                    vo->sPrisonerLev = 12;
                    vo->nStartRelease = NOW - 600;
                    vo->nReleaseTime = NOW + 3000;
                    vo->szUserName = "Orla";
                    PrisonInfoData::getInstance().updateAddPrison(vo);
                }
            },
        .shown = std::string("51"),
        .unshowable = {std::string("52"), std::string("53")},
    });
    rows.push_back({
        .className = "TimeQueueItem",
        .make = [](Bench&) { return row<TimeQueueItem>(WIDTH); },
        .shown =
            [] {
                // The row's whole content is in the value itself, so the case needs no records.
                // The lambda is called on the spot, when the table is built, and the case holds
                // the finished object and not the function.
                TypeObj row;
                row.title = "Builders";
                row.des = "Idle";
                row.txt = "Go";
                row.used = 1;
                row.total = 2;
                return row;
            }(),
    });
    // Plan 2 is added and plan 3 is not. The icon is text in this table, unlike the numeric icons
    // of most other records here.
    rows.push_back({
        .className = "TreasuryItem",
        .make = [](Bench&) { return row<TreasuryItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                bankVo plan;
                plan.id = 2;
                plan.horizon = 7;
                plan.base_tate = 350;
                plan.catalog = "bank";
                plan.icon = "2";
                bench.config().Bank.add(plan.id, plan);
            },
        .shown = uint32_t(2),
        .unshowable = {uint32_t(3)},
    });
    rows.push_back({
        .className = "taskItem",
        .make = [](Bench&) { return row<taskItem>(); },
        .records =
            [](Bench& bench) {
                // Both tasks start with a configuration row, so the store takes them in the same
                // way. Task 62 loses its row afterwards.
                task(bench, 101, 61, TaskVo::COMPLETE, int32_t(CustomTaskDate::TYPE_MAIN));
                task(bench, 102, 62, TaskVo::COMPLETE, int32_t(CustomTaskDate::TYPE_MAIN));
                // Must follow both task() calls, because each of them adds a row. It leaves row
                // 101, so task 61 can be shown, task 62 is stored without its row 102, and task 63
                // was never stored.
                keepTaskRow(bench, 101);
            },
        .shown = std::string("61"),
        .unshowable = {std::string("62"), std::string("63")},
    });
    rows.push_back({
        .className = "taskItem2",
        .make =
            [](Bench&) {
                // The settings are filled through a pointer that can write and then handed over as
                // a pointer to const, the type named in the call. Each row built gets settings of
                // its own.
                auto settings = std::make_shared<taskItem2::Settings>();
                settings->_type = CustomTaskDate::TYPE_DAY;
                return row<taskItem2>(std::shared_ptr<const taskItem2::Settings>(settings));
            },
        .records =
            [](Bench& bench) {
                // The same pattern as for taskItem, with READY tasks of the type the settings ask
                // for: 71 keeps row 201, 72 loses row 202 and 73 does not exist.
                task(bench, 201, 71, TaskVo::READY, int32_t(CustomTaskDate::TYPE_DAY));
                task(bench, 202, 72, TaskVo::READY, int32_t(CustomTaskDate::TYPE_DAY));
                keepTaskRow(bench, 201);
            },
        .shown = std::string("71"),
        .unshowable = {std::string("72"), std::string("73")},
    });
    // This row is given a configuration id, so no task is stored: row 101 exists and row 109 does
    // not.
    rows.push_back({
        .className = "taskItem3",
        .make = [](Bench&) { return row<taskItem3>(); },
        .records = [](Bench& bench) { task(bench, 101, 0, 0, int32_t(CustomTaskDate::TYPE_MAIN)); },
        .shown = uint32_t(101),
        .unshowable = {uint32_t(109)},
    });
    return rows;
}

}  // namespace rowcontract
