// The rows of the maps and marches: the watchtower, the embassy, the war
// room, the march list and pickers, the titles, the kingdoms, the checkpoint
// bonuses and the central city's fight lines.

#include "RowCase.h"
#include "RowRecords.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/ConfigPairs.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/vo/ArmyInfoVo.h"
#include "game/data/vo/MapArmyVo.h"
#include "game/data/vo/map/ServerListVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/data/vo/march/WarMassVo.h"
#include "game/module/centralCity/view/CentralDeatialFightListItem.h"
#include "game/module/centralCity/view/CentralDeatialMyFightListItem.h"
#include "game/module/checkPoint/view/ChooseMilitaryListItem.h"
#include "game/module/checkPoint/view/MapCheckPointArmyAddListItem.h"
#include "game/module/checkPoint/view/MapCheckPointPropAddListItem.h"
#include "game/module/embassy/view/EmbassyDeatailListItem.h"
#include "game/module/embassy/view/EmbassyListItem.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/map/country/view/buildUI/ArmyDetailListItem.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/map/country/view/buildUI/ChooseArmyListItem.h"
#include "game/module/map/country/view/buildUI/ChooseMilitaryAddListItem.h"
#include "game/module/map/country/view/buildUI/HolyLandItem.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/view/WorldListItem.h"
#include "game/module/map/world/view/WorldWarListItem.h"
#include "game/module/map/world/view/WorldWarRankListItem.h"
#include "game/module/warRoom/view/WarAllianceItem.h"
#include "game/module/warRoom/view/WarRoomForceItem.h"
#include "game/module/watchTower/view/WatchTowerPageListItem.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"

namespace rowcontract {

namespace {

using namespace game;

// The width handed to the rows made here. Being a double, it goes through the forwarding of `row`
// unchanged, so the other numbers a row takes are written in the type wanted as well, such as
// 200.0 or 5000u.
constexpr double WIDTH = 600;
// A fixed moment that the records count from, so that their spans never depend on the clock of the
// machine. A march runs from NOW - 60 to NOW + 600, which makes it 660 long with 60 gone at NOW.
constexpr uint32_t NOW = 1767225600;

// The caller chooses the store, so one kind of record serves the owner's, the embassy's and the
// tower's marches. Only the id and the owner differ between calls. A case that looks a march up by
// id has to use the same number again as text: 92 here, "92" in its shown value.
std::shared_ptr<MapMarchDataReceiveVo> march(uint64_t id, const std::string& owner) {
    auto vo = std::make_shared<MapMarchDataReceiveVo>();
    vo->i64MarchID = UInt64::fromValue(id);
    vo->sMarchType = 1;
    vo->cMarchState = 1;
    vo->nLookface = 2;
    vo->nStartTime = NOW - 60;
    vo->nEndTime = NOW + 600;
    vo->nParam3 = 1500;
    vo->sTargetPosX = 120;
    vo->sTargetPosY = 340;
    vo->sUserName = owner;
    return vo;
}

// Adds the configuration row alone, with no army owned. The cases call it for 1001 and leave 1009
// out, so 1009 stands for an army type whose row is missing.
void armyType(Bench& bench, uint32_t id) {
    ArmyTypeCfgVo row;
    row.id = id;
    row.name = NAME;
    row.catalog = "army";
    row.icon = id;
    bench.config().armyType.add(id, row);
}

// Returned by value, since the kingdom rows are handed the whole record and need nothing from a
// store. The kingdom's creation lies 86400 before NOW, so it is in the past for anything measured
// from NOW.
ServerListVo kingdom(uint32_t group, const std::string& king) {
    ServerListVo vo;
    vo.nServerGroup = group;
    vo.nCreateTime = NOW - 86400;
    vo.szKingName = king;
    vo.szAlliance = "Northmarch";
    vo.szInitials = "NM";
    return vo;
}

// A list with a single entry. Effect 0 is the one given as a value the row cannot show, with the
// same 300 beside it, so the effect alone makes the difference.
std::vector<GeneralLogic::AddType> bonus(uint32_t effect, uint32_t value) {
    return {GeneralLogic::AddType{effect, value, false}};
}

}  // namespace

// Building the table leaves the stores alone: `make`, `records` and `undo` are functions that run
// only when they are called. The shown values, however, are built here and kept in a std::any,
// which gives a value back only as the exact type put in. That is why a place is written
// uint32_t(0) and an id std::string("92"); a plain 0 would be stored as an int and a bare literal
// as a const char*.
std::vector<RowCase> mapRows() {
    std::vector<RowCase> rows;
    rows.push_back({
        .className = "ArmyDetailListItem",
        .make = [](Bench&) { return row<ArmyDetailListItem>(WIDTH); },
        .shown = ArmyDetailEntry{"Pikemen", 1500},
    });
    // The value is a place and not the march's id: the march has id 91 and is shown as 0. With one
    // march added, place 4 has nothing to name.
    rows.push_back({
        .className = "ArmyMarchingItem",
        .make = [](Bench&) { return row<ArmyMarchingItem>(WIDTH, 200.0); },
        .records = [](Bench&) { MarchOwnerData::getInstance().add(march(91, "Orla")); },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(4)},
    });
    // The outer braces of `unshowable` hold one value, an empty list of texts. Without that inner
    // list there would be no such value to try at all.
    rows.push_back({
        .className = "CentralDeatialFightListItem",
        .make = [](Bench&) { return row<CentralDeatialFightListItem>(WIDTH); },
        .shown = std::vector<std::string>{"Orla", "1500"},
        .unshowable = {std::vector<std::string>{}},
    });
    // Takes three texts where the row before takes two. The value is still a plain list of
    // strings, so its order and length are all that tell the texts apart.
    rows.push_back({
        .className = "CentralDeatialMyFightListItem",
        .make = [](Bench&) { return row<CentralDeatialMyFightListItem>(WIDTH); },
        .shown = std::vector<std::string>{"Orla", "1500", "wins"},
        .unshowable = {std::vector<std::string>{}},
    });
    rows.push_back({
        .className = "ChooseArmyListItem",
        .make =
            [](Bench& bench) {
                // The arguments (1, 0) reach the vector's constructor as a count and a value,
                // giving a list with one zero in it and not the two numbers 1 and 0. The list is
                // new for each row made, so rows do not share it.
                return row<ChooseArmyListItem>(std::make_shared<std::vector<uint32_t>>(1, 0),
                                               bench.callback<>(), 5000u);
            },
        .records =
            [](Bench& bench) {
                // Army 1001 gets both its type row and 800 owned troops. Army 1009 gets neither,
                // so the value 1009 finds no record in what this step adds.
                armyType(bench, 1001);
                ArmyInfoData::getInstance().updateArmy(std::make_shared<ArmyInfoVo>(1001, 800));
            },
        .shown = uint32_t(1001),
        .unshowable = {uint32_t(1009)},
    });
    rows.push_back({
        .className = "ChooseMilitaryAddListItem",
        .make = [](Bench&) { return row<ChooseMilitaryAddListItem>(WIDTH, 28.0, 0xFFFFFFu, 0x7CFC00u); },
        .shown = bonus(2127, 300),
        .unshowable = {bonus(0, 300)},
    });
    rows.push_back({
        .className = "ChooseMilitaryListItem",
        .make =
            [](Bench& bench) {
                // A new shared state for every row made, so a change that one row makes to the
                // amounts does not reach the next row.
                auto shared = std::make_shared<ChooseMilitaryListItem::Shared>();
                shared->typeMax = 5000;
                // The two unshowable places differ in their reason. Place 1 exists but names army
                // 1009, which has no type row, while place 5 lies past the end of this list of
                // two. Place 0 names army 1001, the one that `records` gives a row.
                shared->ownerList = {CfgArmyNum{1001, 800}, CfgArmyNum{1009, 300}};
                // One amount for each army above, in the same order: 200 of the 800 of army 1001
                // and 100 of the 300 of army 1009. A change to one list needs the same change to
                // the other.
                shared->values = {200, 100};
                return row<ChooseMilitaryListItem>(WIDTH, shared, bench.callback<>());
            },
        .records = [](Bench& bench) { armyType(bench, 1001); },
        .shown = int(0),
        .unshowable = {int(1), int(5)},
    });
    rows.push_back({
        .className = "EmbassyDeatailListItem",
        .make = [](Bench&) { return row<EmbassyDeatailListItem>(WIDTH); },
        .shown = MapArmyVo{1001, 1500},
    });
    // The row's callback takes a string, so the bench is asked for one of that signature. The
    // callback ignores its argument and only adds to the bench's count.
    rows.push_back({
        .className = "EmbassyListItem",
        .make =
            [](Bench& bench) { return row<EmbassyListItem>(WIDTH, bench.callback<const std::string&>()); },
        .records = [](Bench&) { MarchEmbassyData::getInstance().add(march(92, "Orla")); },
        .shown = std::string("92"),
        .unshowable = {std::string("93")},
    });
    rows.push_back({
        .className = "HolyLandItem",
        .make = [](Bench&) { return row<HolyLandItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                // Title 95 is stored under its own id, and 97 is left without a row. This row
                // needs the configuration alone, with no record of a title's holder.
                TitleOperationCfgVo title;
                title.id = 95;
                title.name = NAME;
                title.catalog = "title";
                title.icon = 95;
                bench.config().titleoperation.add(title.id, title);
            },
        .shown = uint32_t(95),
        .unshowable = {uint32_t(97)},
    });
    // Both values carry the same amount, 1500, and differ only in the army's id, so it is the
    // missing type row of 1009 that makes the second one unshowable.
    rows.push_back({
        .className = "MapCheckPointArmyAddListItem",
        .make = [](Bench&) { return row<MapCheckPointArmyAddListItem>(WIDTH); },
        .records = [](Bench& bench) { armyType(bench, 1001); },
        .shown = CfgArmyNum{1001, 1500},
        .unshowable = {CfgArmyNum{1009, 1500}},
    });
    rows.push_back({
        .className = "MapCheckPointPropAddListItem",
        .make = [](Bench&) { return row<MapCheckPointPropAddListItem>(WIDTH); },
        .shown = CfgPropNum{2127, 300},
        .unshowable = {CfgPropNum{0, 300}},
    });
    rows.push_back({
        .className = "WarAllianceItem",
        .make = [](Bench&) { return row<WarAllianceItem>(WIDTH, 1u); },
        .records =
            [](Bench&) {
                // These two are static members, shared by every row of the class. They are set
                // before the march is added so that the case starts from the same state whatever
                // ran earlier.
                WarAllianceItem::slotCount = 0;
                WarAllianceItem::idRally = UInt64();
                MarchEmbassyData::getInstance().add(march(92, "Orla"));
            },
        .shown = std::string("92"),
        .unshowable = {std::string("93")},
        .undo =
            [] {
                // Puts back the same values that `records` sets, as the static members outlive the
                // row and would carry over into later cases.
                WarAllianceItem::slotCount = 0;
                WarAllianceItem::idRally = UInt64();
            },
        // An empty slot of the embassy is one the player may fill: its button joins.
        .blankActs = true,
    });
    // Both classes share one record and one set of values, so a single loop body makes the two
    // cases. The type number picks the class and is also handed to its constructor.
    for (const auto& [name, kind] :
         {std::pair{"WarRoomForceItem", 1u}, std::pair{"WarRoomDefenseItem", 2u}}) {
        // Captured by value below, because the function is kept in the table and runs after this
        // loop has ended.
        const uint32_t type = kind;
        rows.push_back({
            .className = name,
            .make =
                [type](Bench&) {
                    // The two branches name different classes, but `row` returns the base pointer
                    // for both, which gives the conditional a single type.
                    return type == 1 ? row<WarRoomForceItem>(WIDTH, type)
                                     : row<WarRoomDefenseItem>(WIDTH, type);
                },
            .records =
                [](Bench&) {
                    // One rally with both sides named, so it can serve the attacking and the
                    // defending row alike. Its id, built as UInt64(94, 0), is looked up as "94".
                    // With 2 of 5 armies joined, the rally is neither empty nor full.
                    auto rally = std::make_shared<WarMassVo>();
                    rally->idRally = UInt64(94, 0);
                    rally->nCanRallyArmyNum = 5;
                    rally->nHadRallyArmyNum = 2;
                    rally->nStartTime = NOW - 60;
                    rally->nEndTime = NOW + 600;
                    rally->szAtkerName = "Orla";
                    rally->szDeferName = "Brann";
                    WarMassData::getInstance().upDateArtWar(rally);
                },
            .shown = std::string("94"),
            .unshowable = {std::string("95")},
        });
    }
    rows.push_back({
        .className = "WatchTowerPageListItem",
        .make = [](Bench&) { return row<WatchTowerPageListItem>(WIDTH); },
        .records =
            [](Bench&) {
                // The level is set through a static call, so it belongs to no single row. `undo`
                // sets it to 0 again; without that, later cases would run with level 20.
                WatchTowerSkin::setWatchTowerLev(20);
                MarchTowerData::getInstance().add(march(96, "Orla"));
            },
        .shown = uint32_t(0),
        .unshowable = {uint32_t(3)},
        .undo = [] { WatchTowerSkin::setWatchTowerLev(0); },
    });
    // The kingdom travels inside the value, so there are no records to add and no id that could be
    // missing. With `noValue` left at its default, having no value is still something the row
    // cannot show.
    rows.push_back({
        .className = "WorldListItem",
        .make = [](Bench&) { return row<WorldListItem>(WIDTH); },
        .shown = kingdom(3, "Orla"),
    });
    rows.push_back({
        .className = "WorldWarListItem",
        .make = [](Bench&) { return row<WorldWarListItem>(WIDTH); },
        .shown = kingdom(3, "Orla"),
    });
    // The value is complete in itself, as for the two kingdom rows above: group 3 with 1500 beside
    // it.
    rows.push_back({
        .className = "WorldWarRankListItem",
        .make = [](Bench&) { return row<WorldWarRankListItem>(WIDTH); },
        .shown = ServerGroupScoreVo{3, 1500},
    });
    return rows;
}

}  // namespace rowcontract
