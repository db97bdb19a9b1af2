// The rows of the activities, the divine weapons, the sign-in and recharge
// pages and the explanations; the page renderers of the VIP pager and the
// checkpoint book; and the row classes outside the table.

#include "../dayLogin/DailySamples.h"
#include "../general/GeneralSamples.h"
#include "RowCase.h"
#include "RowRecords.h"
#include "engine/core/Pools.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/GameExplainCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/data/vo/topEffect/TopEffectVo.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityAllianceRankListItem.h"
#include "game/module/activitys/view/ActivityDefailListItem.h"
#include "game/module/activitys/view/ActivityItem.h"
#include "game/module/activitys/view/ActivityRanKListItem.h"
#include "game/module/checkPoint/view/MapCheckPointPage.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/godWeapon/view/GodWeaponItem.h"
#include "game/module/mainUI/view/activityInfo/SignAwardListItem.h"
#include "game/module/mainUI/view/activityInfo/TotalItemPageListItem.h"
#include "game/module/mainUI/view/report/WarResultAlertListItem.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/more/view/explain/ExplainListItem.h"
#include "game/module/vip/view/VipTurnPage.h"
#include "runtime/codec/XmlTree.h"

namespace rowcontract {

namespace {

using namespace game;

// Passed as a double to most rows; the one that takes a whole number for its width gets it through
// a cast.
constexpr double WIDTH = 600;

// The amount is text and is kept as given, so "x5" already has its sign and no number is formatted
// on the way. An award names its item by `type`, which needs an "item" row of the same number.
ActivityAward award(int32_t type, const std::string& amount) {
    ActivityAward shown;
    shown.type = type;
    shown.num = amount;
    return shown;
}

}  // namespace

// The order of the steps matters in one place: the second report case is a copy of the case pushed
// just before it, so nothing may be added between the two. Otherwise each case stands alone and
// its functions run only when called.
std::vector<RowCase> otherRows() {
    std::vector<RowCase> rows;
    rows.push_back({
        .className = "ActivityAllianceRankListItem",
        .make = [](Bench&) { return row<ActivityAllianceRankListItem>(WIDTH); },
        .records =
            [](Bench&) {
                // The value shown is the rank and not a place: the line is stored with rank 1 and
                // asked for as 1. No line has rank 5.
                auto line = std::make_shared<ActivityRankVo>();
                line->nRank = 1;
                line->szName = "Northwind";
                line->i64Data = UInt64(98000, 0);
                ActivityData::getInstance().updateAllianceRank(line);
            },
        .shown = uint32_t(1),
        .unshowable = {uint32_t(5)},
    });
    rows.push_back({
        .className = "ActivityDefailListItem",
        .make =
            [](Bench&) {
                // The stage is handed to the row's constructor, so the awards come from there and
                // `records` adds only the item they name. It holds one award, which makes 0 the
                // last valid place and 3 one past the end.
                auto stage = std::make_shared<ActivityDefailListItem::Stage>();
                stage->awards = {award(30001, "x5")};
                stage->stagePoints = 1000;
                // The arguments are forwarded with the types written here. The width is therefore
                // cast to a whole number, and the stage is turned into a pointer to const before
                // the call.
                return row<ActivityDefailListItem>(
                    uint32_t(WIDTH), 300u, 500u, std::shared_ptr<const ActivityDefailListItem::Stage>(stage));
            },
        .records = [](Bench& bench) { item(bench.config(), 30001); },
        .shown = size_t(0),
        .unshowable = {size_t(3)},
    });
    rows.push_back({
        .className = "ActivityItem",
        .make = [](Bench&) { return row<ActivityItem>(); },
        .records =
            [](Bench& bench) {
                // The activity is stored under id 90 but shown by its type, 1003. Keeping the two
                // numbers apart means that a lookup by the wrong one finds nothing.
                activitiesvo activity;
                activity.id = 90;
                activity.type = 1003;
                activity.comment = NAME;
                activity.catalog = "activity";
                activity.icon = 1003;
                bench.config().activities.add(activity.id, activity);
            },
        .shown = uint32_t(1003),
        .unshowable = {uint32_t(1004)},
    });
    // The value is the award itself, so only the row of item 30001 has to be in the configuration.
    rows.push_back({
        .className = "ActivityRanKListItem",
        .make = [](Bench&) { return row<ActivityRanKListItem>(WIDTH); },
        .records = [](Bench& bench) { item(bench.config(), 30001); },
        .shown = award(30001, "x5"),
    });
    rows.push_back({
        .className = "ExplainListItem",
        .make = [](Bench&) { return row<ExplainListItem>(WIDTH, 0u); },
        .records =
            [](Bench& bench) {
                // The row is stored under id 1 and shown as 0, so the value is a place in the list
                // of explanations. With one explanation added, place 4 is empty.
                GameExplainCfgVo explain;
                explain.id = 1;
                explain.name = NAME;
                explain.catalog = "explain";
                explain.icon = 1;
                bench.config().gameExplain.add(explain.id, explain);
            },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(4)},
    });
    rows.push_back({
        .className = "GodWeaponItem",
        .make = [](Bench&) { return row<GodWeaponItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                // Only 700301 gets an "item" row. The unshowable 700302 has neither an item row
                // nor a ranking line, which sets it apart from 700399 below.
                item(bench.config(), 700301);
                // Both weapons get a ranking line with the same holder, so 700399 is a weapon that
                // has a line but no item row.
                for (int32_t type : {700301, 700399}) {
                    auto line = std::make_shared<TopEffectVo>();
                    line->nTopType = 1;
                    line->nItemType = type;
                    line->szUserName = "Orla";
                    GodWeaponData::getInstance().update(line);
                }
            },
        // A weapon without its item row still shows its own ranking and holder.
        .shown = int32_t(700301),
        .unshowable = {int32_t(700302)},
    });
    rows.push_back({
        .className = "MapCheckPointPage",
        .make = [](Bench&) { return row<MapCheckPointPage>(WIDTH, 500.0, std::string("77")); },
        .records =
            [](Bench& bench) {
                // The building's id has to agree with the "77" that `make` hands to the page,
                // since that text is how the page names its building.
                auto map = std::make_shared<MapBuildReceiveVo>();
                map->i64MapDataID = UInt64(77, 0);
                map->sObjType = 7;
                map->sType = 1;
                MapInfoData::getInstance().add(map);
                // The chapter and its stages go into the same table, so their ids must differ: the
                // chapter takes 101 and the stages 101001 to 101008.
                CheckPointInfoCfgVo chapter;
                chapter.id = 101;
                chapter.name = NAME;
                bench.config().checkPointInfo.add(chapter.id, chapter);
                // Each stage needs two rows that are tied by its type id. For n = 1 the type id is
                // 1001, the stage is stored under 100000 + 1001 = 101001, and its details are
                // stored under 1001. A stage without the second row would have no name or energy
                // cost of its own to show.
                for (uint32_t n = 1; n <= 8; ++n) {
                    CheckPointInfoCfgVo stage;
                    stage.typeId = 1000 + n;
                    stage.id = 100000 + stage.typeId;
                    stage.name = NAME;
                    stage.type = 1;
                    stage.infotype = 1;
                    bench.config().checkPointInfo.add(stage.id, stage);
                    CheckPointDetailInfoCfgVo detail;
                    detail.id = stage.typeId;
                    detail.name = NAME;
                    detail.costEnergy = 5;
                    bench.config().checkPointDetailInfo.add(detail.id, detail);
                }
            },
        .shown = int(1),
        .unshowable = {int(9)},
        .holder = Holder::RendererList,
    });
    rows.push_back({
        .className = "WarResultAlertListItem",
        .make = [](Bench&) { return row<WarResultAlertListItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                // The same chapter and first stage as in the page's case, added again because a
                // case states all the records it needs and does not rely on another having run.
                CheckPointInfoCfgVo chapter;
                chapter.id = 101;
                chapter.name = NAME;
                bench.config().checkPointInfo.add(chapter.id, chapter);
                CheckPointInfoCfgVo stage;
                stage.typeId = 1001;
                stage.id = 100000 + stage.typeId;
                stage.name = NAME;
                stage.type = 1;
                stage.infotype = 1;
                bench.config().checkPointInfo.add(stage.id, stage);
                // The configuration row of general 201 and the player's own general 3001 are two
                // separate records. The reports below name the general by the second number, 3001.
                generaltest::addGeneral(bench.config(), 201, 2);
                generaltest::own(201, 3001, 12, 2);
                // A report led by the general shown, and one by a general the store lacks.
                for (auto [warrior, time] : {std::pair{3001u, 5u}, std::pair{3099u, 6u}}) {
                    // Both reports are of stage 1001 and differ in general and fight time, so the
                    // stage alone does not name a report. The value joins the two parts, as in
                    // "1001&5" for the first report and "1001&6" for the second.
                    auto report = std::make_shared<CheckPointWarReceiveVo>();
                    report->nPassType = 1001;
                    report->idWarrior = UInt64(warrior, 0);
                    report->nFightTime = time;
                    CheckPointWarData::getInstance().updateWar(report);
                }
            },
        .shown = std::string("1001&5"),
        .unshowable = {std::string("1002&7")},
        .holder = Holder::VirtualList,
    });
    // A stored report whose general has gone is shown blank, and its tap still opens that report.
    rows.push_back(rows.back());
    // The copy keeps the class, the functions, the shown value and the holder. The variant is
    // written after the class's name in a test's report, so that the two cases do not read the
    // same there.
    rows.back().variant = "OfAGoneGeneral";
    // Replaces the copied list and does not add to it, so "1002&7", which names no report at all,
    // stays with the first case.
    rows.back().unshowable = {std::string("1001&6")};
    // The flag covers a whole case, which is why this value has a case of its own: in the first
    // one the taps on a blank row are still checked.
    rows.back().blankActs = true;
    rows.push_back({
        .className = "SignAwardListItem",
        .make = [](Bench&) { return row<SignAwardListItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                // The sign-in sample comes first and the item row after it. `undo` then resets the
                // sign-in data, which would otherwise stay filled for later cases.
                dailysamples::signIn(bench.config());
                item(bench.config(), 30001);
            },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(400)},
        .undo = [] { DayLoginData::resetForTests(); },
    });
    rows.push_back({
        .className = "TotalItemPageListItem",
        .make = [](Bench&) { return row<TotalItemPageListItem>(WIDTH); },
        .records =
            [](Bench&) {
                // This row's content comes from the language tree, not from a configuration table,
                // so a small tree takes the place of the shared one. The nested tags are the path
                // that leads to the list, and have to stay as they are for the tier to be found.
                // The list has one tier holding one item, so place 0 is filled and place 3 is not.
                // The literals join into one text, and single quotes inside it save escaping.
                engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
                    "<language><activityInfo><totalCharge><totalItemPage><totalList>"
                    "<tier des='Charge 100 gold'><totalListItem "
                    "name='Seal'>item/30001.img</totalListItem></tier>"
                    "</totalList></totalItemPage></totalCharge></activityInfo></language>"));
            },
        .shown = size_t(0),
        .unshowable = {size_t(3)},
    });
    rows.push_back({
        .className = "VipTurnPage",
        .make = [](Bench&) { return row<VipTurnPage>(WIDTH, 500.0); },
        .records =
            [](Bench& bench) {
                // The id and the level are both 3, so the row is found by either number. Level 0
                // gets no row and is the value the page cannot show.
                VipCfgVo vip;
                vip.id = vip.lev = 3;
                vip.addspeedbuild = 30;
                bench.config().vip.add(vip.id, vip);
            },
        .shown = uint32_t(3),
        .unshowable = {uint32_t(0)},
        .holder = Holder::RendererList,
    });
    return rows;
}

// The names are plain text, so the compiler does not tie them to the classes. When a class is
// renamed, its name has to be changed here by hand.
std::vector<std::string> rowBases() {
    // The bag and shop's rows, and the army pickers' rows.
    return {"ShopBagRow", "ChooseArmyRowItem"};
}

// A class listed here has no case in the tables. If one of them starts to take a data value, it
// needs a case and has to leave this list.
std::vector<std::string> rowsWithoutData() {
    // Filled from their place and their maker's arguments, never from a data value.
    return {"DeatilInfoListItem", "MapAllianceMyCityListItem", "MarketPlaceDeatilListItem", "ServerListItem"};
}

}  // namespace rowcontract
