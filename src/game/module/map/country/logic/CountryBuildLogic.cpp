/*
 * Decides what a tap on the country map opens. showBuildUi looks the cell up in the map store,
 * lets the tutorial step it, and passes it on to routeObject when an object stands there or to
 * emptyCell when none does. Whatever opens then goes through cheakEachServer, which locks buttons
 * while another kingdom is on view, and routeObject finally asks the server for the object's
 * details. Ownership, alliance and kingdom are worked out afresh from the shared player and
 * country data at each call. The remaining methods read tile types, state bits and picture names
 * out of map records.
 */
#include "game/module/map/country/logic/CountryBuildLogic.h"

#include <functional>
#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/isolib/MapConfig.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"
#include "game/configs/database/vo/MapTileCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"
#include "game/module/map/country/view/buildUI/MapAllianceMyCity.h"
#include "game/module/map/country/view/buildUI/MapAllianceOtherCityRender.h"
#include "game/module/map/country/view/buildUI/MapBuildAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapBuildInviteRender.h"
#include "game/module/map/country/view/buildUI/MapBuildOtherRender.h"
#include "game/module/map/country/view/buildUI/MapBuildSelfRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonOtherRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonSelfRender.h"
#include "game/module/map/country/view/buildUI/MapHolyLandRender.h"
#include "game/module/map/country/view/buildUI/MapNullDataRender.h"
#include "game/module/map/country/view/buildUI/MapResourceNullRender.h"
#include "game/module/map/country/view/buildUI/MapResourceOtherRender.h"
#include "game/module/map/country/view/buildUI/MapResourceSelfRender.h"
#include "game/module/map/country/view/buildUI/MonsterDeathRender.h"
#include "game/module/map/country/view/buildUI/RebelArmyRender.h"
#include "game/module/map/country/view/buildUI/TransPrompt.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using engine::RenderParams;
using Container = std::shared_ptr<rt::DisplayObjectContainer>;

constexpr uint32_t CITY_HALL = 1;

// The usual data of an object's pop-over: near the top, closed by the first
// touch outside it, on a clear backdrop.
RenderParams popoverData(const std::string& id) {
    return RenderParams{
        {"layout", std::string("midTop")}, {"touchBeginClose", true}, {"alpha", 0.0}, {"id", id}};
}

// A pop-over from its factory; a refusal to show it is only logged.
template <typename Factory>
Container suspend(Factory factory, std::any data) {
    // Only logic_error is caught here; other exceptions pass on to the caller. The null returned
    // makes callers skip the lock rule.
    try {
        return Suspend::showRender(std::move(factory), std::move(data));
    } catch (const std::logic_error& e) {
        rt::traceErrorf("country map: pop-up not shown: {}", e.what());
        return nullptr;
    }
}

template <typename Render>
Container show(std::any data) {
    return suspend([] { return std::make_shared<Render>(); }, std::move(data));
}

// The pop-over of a built map pop-up, with the usual data.
template <typename Render>
Container popup(const std::string& id) {
    return suspend([] { return MapBuildDataRender::create<Render>(); }, popoverData(id));
}

// Takes finished data, unlike popup, because the tutorial's variant changes some of the usual
// values.
template <typename Render>
Container resourcePopup(RenderParams data) {
    return suspend([] { return MapResourceDataRender::create<Render>(); }, std::move(data));
}

// Catches every standard exception, where suspend catches logic errors only.
Container dialogOf(const engine::JAlert::RenderFactory& factory, std::any data) {
    try {
        return engine::JAlert::showRender(factory, std::move(data));
    } catch (const std::exception& e) {
        rt::traceErrorf("country map: dialog not shown: {}", e.what());
        return nullptr;
    }
}

template <typename Render>
Container dialog(std::any data) {
    return dialogOf([] { return std::make_shared<Render>(); }, std::move(data));
}

// Both arguments are keys of the word table, not text to show.
void plainDialog(const std::string& title, const std::string& text) {
    engine::JAlert::show(TypeTexts::word(title), TypeTexts::word(text), engine::JAlert::OK);
}

// The own alliance's castle panel, opened; its view goes to the lock rule.
Container allianceCastlePanel() {
    try {
        // The mediator is announced before its panel is shown. The cast to the base pointer
        // matters because event data is matched by exact type: a listener asking for a shared
        // Mediator would not find the derived pointer.
        auto panel = engine::Mediator::create<MapAllianceMyCityMediator>();
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
        return panel->panel()->show();
    } catch (const std::exception& e) {
        rt::traceErrorf("country map: castle panel not shown: {}", e.what());
        return nullptr;
    }
}

const PlayerVo* player() {
    return CityData::player.get();
}

// 0 means no alliance, and is also the answer while there is no player record. Callers therefore
// test for 0 before comparing it with another alliance.
uint32_t allianceOf() {
    return player() ? player()->allianceId : 0;
}

// False until the city data has arrived. The city id is made into a 64-bit id so that it can be
// compared with the owner.
bool ownedByPlayer(const MapBuildReceiveVo& build) {
    return CityData::cityDataFull && build.i64Owner == UInt64(CityData::cityDataFull->cityId, 0);
}

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

}  // namespace

CountryBuildLogic& CountryBuildLogic::getInstance() {
    static CountryBuildLogic instance;
    return instance;
}

// Without a player record the home group counts as 0, so any other group on view is taken for a
// foreign kingdom.
bool CountryBuildLogic::isOtherServer() {
    return CountryData::getInstance().curServerGroup != (player() ? player()->serverGroup : 0);
}

void CountryBuildLogic::showBuildUi(rt::Point& cell, const engine::MapConfig& config) {
    CountryData& country = CountryData::getInstance();
    // A tap anywhere on the king's tower stands for its one holy cell. The caller's point is
    // changed too, so it sees the cell actually used.
    if (CountryData::isKingTower(uint32_t(cell.x), uint32_t(cell.y))) cell = CountryData::HOLYPOINT;
    MapInfoData::Build build =
        MapInfoData::getInstnace().getVoByPos(country.curServerGroup, uint32_t(cell.x), uint32_t(cell.y));
    // The store keeps removed objects for a while and returns one when nothing else is on the
    // cell. For a tap such a cell is empty.
    if (build && build->isReqGC) build.reset();

    // During this step only the tutorial's own cell reacts. While its object still stands the tap
    // is routed as usual; once it is gone the tap ends the step and opens nothing.
    if (NoobData::index == NOOB_PASS_MAP_STEP) {
        if (!NoobData::buildPos || *NoobData::buildPos != cell) return;
        if (!build) {
            // The index moves on first, so later taps are no longer held to that one cell, whether
            // or not the completion below runs.
            NoobData::index = NOOB_PASSED_STEP;
            if (!NoobData::outCmpl) {
                dispatch(CountryBuildEvent::NOOB_END_PASS_MAP_BUILD);
                NoobData::outCmpl = true;
                NoobManager::getInstance().finishStep(NoobData::stepName(NOOB_PASSED_STEP));
            }
            return;
        }
    }
    // An object type outside this range is treated as an empty cell.
    if (build && build->sObjType >= RESOURCE && build->sObjType <= REBEL)
        routeObject(*build, cell);
    else
        emptyCell(cell, config);
}

// Picks the view by object type, then by who owns the object. A case that breaks goes on to the
// lock rule and the detail request; one that returns skips both. A view that was refused leaves
// `opened` null, which skips the lock rule but not the request.
void CountryBuildLogic::routeObject(const MapBuildReceiveVo& build, const rt::Point& cell) {
    const std::string id = build.i64MapDataID.toString();
    const uint32_t alliance = allianceOf();
    const bool own = ownedByPlayer(build);
    Container opened;
    bool lock = true;
    switch (build.sObjType) {
        case RESOURCE:
            // Tested before ownership, so it holds for owned and free objects alike. An sType of
            // 12 ends here, while 9 and 20 go on to the owner checks.
            if (build.sType >= 10 && build.sType != 20) {
                opened = resourcePopup<MonsterDeathRender>(popoverData(id));
            } else if (build.i64Owner == UInt64()) {
                // A free resource gets the tutorial's form once, at the first such tap in the own
                // kingdom.
                if (isOtherServer() || NoobData::resCmpl) {
                    opened = resourcePopup<MapResourceNullRender>(popoverData(id));
                } else {
                    RenderParams data = popoverData(id);
                    // These replace or extend the usual values: an outside touch no longer closes
                    // the pop-over, and "noob" tells the view it is the tutorial's.
                    data.set("touchBeginClose", false);
                    data.set("backTouchable", true);
                    data.set("noob", true);
                    opened = resourcePopup<MapResourceNullRender>(data);
                    // Nothing would be locked anyway, as this branch is reached only in the
                    // player's own kingdom.
                    lock = false;
                    // Set and saved even if the pop-over was refused, so the tutorial's form is
                    // not tried again.
                    NoobData::resCmpl = true;
                    NoobNetLogic::setNoobStep(RESOURCE_NOOB_SAVE);
                }
            } else if (own) {
                opened = resourcePopup<MapResourceSelfRender>(popoverData(id));
            } else {
                opened = resourcePopup<MapResourceOtherRender>(popoverData(id));
            }
            break;
        case MONSTER: {
            // Without an alliance the tap ends at the warning: no details are requested and the
            // monster step of the tutorial stays open.
            if (alliance == 0) {
                plainDialog("alert.title.warning", "mapMonster.error.error1");
                return;
            }
            // A monster without its row gets an empty title.
            std::shared_ptr<const MonstorCfgVo> row = build.monsterVo();
            opened = dialog<HeroAttackMonsterRender>(RenderParams{
                {"title", row ? TypeTexts::dbName(row->name) : std::string()}, {"mapDataId", id}});
            // The first monster tapped in the own kingdom completes this step; taps in other
            // kingdoms do not count.
            if (!isOtherServer() && !NoobData::motCmpl) {
                NoobData::motCmpl = true;
                NoobNetLogic::setNoobStep(MONSTER_NOOB_SAVE);
            }
            break;
        }
        case CITY: {
            // For a city nParam5 is the alliance of its owner. With the player in alliance 7, a
            // city with 7 opens the alliance view, 9 the other-player view, and 0 the invitation
            // if the player's rank allows it, else the plain one. A player without an alliance
            // gets the apply view for 7 or 9 and the plain one for 0.
            const uint32_t theirs = build.nParam5;
            if (own)
                opened = popup<MapBuildSelfRender>(id);
            else if (alliance == 0)
                opened = theirs == 0 ? popup<MapBuildNullRender>(id) : popup<MapBuildApplyRender>(id);
            else if (theirs == 0)
                opened = isInvitePlayerEnterMyAlliance() ? popup<MapBuildInviteRender>(id)
                                                         : popup<MapBuildNullRender>(id);
            else
                opened =
                    theirs == alliance ? popup<MapBuildAllianceRender>(id) : popup<MapBuildOtherRender>(id);
            break;
        }
        case GARRISON:
            // The test against 0 keeps a player without an alliance from matching a garrison that
            // has none either.
            if (own)
                opened = popup<MapGarrisonSelfRender>(id);
            else if (alliance != 0 && build.nParam5 == alliance)
                opened = popup<MapGarrisonAllianceRender>(id);
            else
                opened = popup<MapGarrisonOtherRender>(id);
            break;
        case ALLIANCE_BUILD:
            // The owner of an alliance building is an alliance id, not a city id, so `own` says
            // nothing here.
            if (alliance != 0 && build.i64Owner == UInt64(alliance, 0)) {
                opened = allianceCastlePanel();
            } else {
                try {
                    opened = Suspend::showRender<MapAllianceOtherCityRender>();
                } catch (const std::logic_error& e) {
                    rt::traceErrorf("country map: castle pop-up not shown: {}", e.what());
                }
            }
            break;
        case HOLY:
            opened = show<MapHolyLandRender>(popoverData(id));
            break;
        case CHECKPOINT:
            if (isOtherServer()) {
                plainDialog("alert.title.hint", "map.alert4");
                return;
            }
            // The dialog's factory is supplied from outside. While it is empty nothing opens, but
            // the details are still requested.
            if (checkPointDialog) opened = dialogOf(checkPointDialog, RenderParams{{"id", id}});
            break;
        case REBEL:
            opened = show<RebelArmyRender>(
                RenderParams{{"backTouchable", true}, {"point", cell}, {"mapDataId", id}});
            break;
        default:
            // Reached by a type within the range that has no case: nothing opens and nothing is
            // requested.
            return;
    }
    // Runs after opening because it works on the buttons the view has already built.
    if (lock && opened) cheakEachServer(opened);
    // Comes last, when the view that was given the same id is already up.
    CountryNetLogic::queryMapData(build.i64MapDataID);
}

// The tile's row decides between a teleport offer, a hint and the empty-cell pop-over, and only
// the last of these is passed to the lock rule here; offerTeleport sees to its own.
void CountryBuildLogic::emptyCell(const rt::Point& cell, const engine::MapConfig& config) {
    const uint32_t tile = getMapTileType(cell, config);
    auto data = MyStaticData::current();
    std::shared_ptr<const MapTileCfgVo> row = data ? data->mapTile.get(tile) : nullptr;
    // A tile without its row is an ordinary empty cell.
    const uint32_t type = row ? row->type : 0;
    if (type == TELEPORT_ZONE) {
        offerTeleport(cell);
    } else if (type == HINT_TILE) {
        plainDialog("alert.title.hint", "map.alert2");
    } else {
        // "tileType" carries the tile number from the map, not the type found in its row.
        Container opened = show<MapNullDataRender>(RenderParams{{"layout", std::string("midTop")},
                                                                {"touchBeginClose", true},
                                                                {"alpha", 0.0},
                                                                {"tileType", tile},
                                                                {"pos", cell}});
        if (opened) cheakEachServer(opened);
    }
}

void CountryBuildLogic::offerTeleport(const rt::Point& cell) {
    using engine::JAlert;
    // Another kingdom can be entered only while the cross-kingdom activity runs; otherwise a hint
    // replaces the alert.
    if (isOtherServer() && !ActivityLogic::activityOrNotStart(ActivityLogic::CROSS_KINGDOM)) {
        HintView::hint(TypeTexts::word("errorCode.protocol5008.result25"));
        return;
    }
    // The callback runs after this method has returned, so it takes its own copy of the cell
    // instead of the caller's reference.
    const rt::Point at = cell;
    std::shared_ptr<JAlert> alert = JAlert::show(
        TypeTexts::word("map.title"), TypeTexts::word("map.alert1"), JAlert::OK | JAlert::YES, {},
        [at](const engine::JAlertCloseEvent& e) {
            if (e.btnType() == JAlert::OK) {
                // Checked when the button is pressed, not when the alert opens, because a march
                // may have set out or come home in between. Any march of the player's own blocks
                // the teleport.
                if (!MarchOwnerData::getInstance().ids().empty()) {
                    HintView::hint(TypeTexts::word("map.error1"));
                    return;
                }
                // The prompt receives WantToFly together with the cell as its close callback, so
                // this method itself sends no teleport request.
                dialog<TransPrompt>(RenderParams{
                    {"type", TRANS_ITEM},
                    {"renderHeight", 420},
                    {"title", TypeTexts::word("map.trans")},
                    {"effect1", 0},
                    {"effect2", 0},
                    {"BuyType", TRANS_SHOP},
                    {"curServerGroup", CountryData::getInstance().curServerGroup},
                    {"point", at},
                    {"closeFunc", std::function<void(const rt::Point&)>(&CountryBuildLogic::WantToFly)},
                    {"closeParams", at}});
            } else if (e.btnType() == JAlert::YES) {
                JAlert::showRender<JInfoSuspender>(RenderParams{{"noDataBaseName", true},
                                                                {"title", TypeTexts::word("map.word1")},
                                                                {"message", TypeTexts::word("map.word2")},
                                                                {"renderWidth", 540},
                                                                {"renderHeight", 780}});
            }
        });
    if (!alert) return;
    // OK leads to the teleport and YES only to the explanation, hence its new label. It has to be
    // replaced before the lock rule runs, which recognises buttons by the OperationButton class.
    alert->replaceBtnLabel(
        JAlert::YES, TypeTexts::word("map.moreInfo"), [](const std::string& label, double w, double h) {
            return std::make_shared<OperationButton>(label, w, h, OperationButton::TELEPORT);
        });
    cheakEachServer(alert);
}

// The kingdom is the one on view when this is called; only the cell was fixed by the tap.
void CountryBuildLogic::WantToFly(const rt::Point& cell) {
    CountryNetLogic::iWantToFly(CountryData::getInstance().curServerGroup, cell);
}

// Layer 1 wins where it has a tile, else layer 0 counts. The layers are flat arrays with numRows
// entries per step of y: with numRows 180, cell (5, 2) is entry 2 * 180 + 5 = 365. A missing layer
// or an index past its end reads as 0.
uint32_t CountryBuildLogic::getMapTileType(const rt::Point& cell, const engine::MapConfig& config) {
    // Turned away before the casts to an unsigned type, which cannot hold a negative coordinate.
    if (cell.x < 0 || cell.y < 0) return 0;
    const size_t index = size_t(cell.y) * config.numRows + size_t(cell.x);
    auto at = [&](size_t layer) -> uint32_t {
        return layer < config.layerData.size() && index < config.layerData[layer].size()
                   ? config.layerData[layer][index]
                   : 0;
    };
    const uint32_t feature = at(1);
    return feature > 0 ? feature : at(0);
}

std::vector<std::shared_ptr<const CountryEffectMappingCfgVo>> CountryBuildLogic::getMappingCfgVos(
    const MapBuildReceiveVo* build) {
    std::vector<std::shared_ptr<const CountryEffectMappingCfgVo>> rows;
    auto data = MyStaticData::current();
    if (!build || !data) return rows;
    // The table is keyed by the bit's value, not its position: an sState of 5 asks for rows 1 and
    // 4, in that order. Bits above the lowest sixteen are not looked at, and a bit without a row
    // is skipped.
    for (uint32_t bit = 0; bit < 16; ++bit) {
        const uint32_t value = 1u << bit;
        if (!(build->sState & value)) continue;
        if (auto row = data->countryEffectMapping.get(value)) rows.push_back(row);
    }
    return rows;
}

bool CountryBuildLogic::isHasDove(const MapBuildReceiveVo* build) {
    // Tests the bit of value 2 alone: an sState of 6 has it, 5 does not.
    return build && (build->sState & 2u);
}

bool CountryBuildLogic::isInvitePlayerEnterMyAlliance() {
    // The constant is cast to a signed type so that a negative rank compares as lower rather than
    // as a huge unsigned number.
    return player() && player()->sRank >= int32_t(INVITE_RANK);
}

bool CountryBuildLogic::isMyBuild(const MapBuildReceiveVo& build) {
    return ownedByPlayer(build);
}

// Gives the name of the picture that marks an object's state, or an empty string when it has none.
// Only resources and cities can have one.
std::string CountryBuildLogic::getBuildStateName(const MapBuildReceiveVo& build) {
    if (build.sObjType == RESOURCE) {
        if (build.i64Owner == UInt64()) return "";
        if (ownedByPlayer(build)) return "occupy_you";
        // The player's own holding was settled above. The test against 0 keeps two owners without
        // an alliance from counting as friends.
        if (build.nParam5 > 0 && build.nParam5 == allianceOf()) return "occupy_friend";
        return "occupy_enemy";
    }
    if (build.sObjType == CITY) {
        // nParam6 packs three values by decimal place. 312 has 3 hundreds and gives
        // "build_title_3", whatever the rest. Without hundreds the tens decide: 5 gives no
        // picture, 10 gives "HeroIcon", and 15, with its units above 0, gives
        // "build_CaptrueHeroMoney".
        const uint32_t title = build.nParam6 / 100;
        if (title > 0) return "build_title_" + std::to_string(title);
        if (build.nParam6 % 100 / 10 == 0) return "";
        if (build.nParam6 % 10 > 0) return "build_CaptrueHeroMoney";
        return "HeroIcon";
    }
    return "";
}

// Locks buttons of an opened view while another kingdom is on view. The result is false on every
// path, so it does not tell whether anything was locked.
bool CountryBuildLogic::cheakEachServer(const Container& container) {
    if (!container || !isOtherServer()) return false;
    Container content = container;
    // A Suspend or an alert is only a frame around its content, so the buttons are sought in the
    // view inside it. Any other container, such as the castle panel, is searched itself.
    if (auto suspend = std::dynamic_pointer_cast<Suspend>(container))
        content = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(suspend->itemRender());
    else if (auto alert = std::dynamic_pointer_cast<engine::JAlert>(container))
        content = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(alert->itemRender());
    if (!content) return false;
    bool hallAbove = false;
    // Without a record of the hall its level counts as not above the limit, so only action buttons
    // are locked.
    if (const BuildDataVo* hall = CityLogic::getBuildData(CITY_HALL))
        hallAbove = hall->level > TELEPORT_LOCK_LEVEL;
    const bool teleportLocked = hallAbove && ServerListData::getInstance().cannotFight();
    // Only direct children are examined; a button nested deeper in the view is not reached.
    for (const auto& child : content->children()) {
        auto button = std::dynamic_pointer_cast<OperationButton>(child);
        if (!button) continue;
        // Action buttons are locked in every foreign kingdom. The other operation buttons follow
        // only when the hall is above the limit and the server list also forbids fighting.
        if (button->type == OperationButton::ACTION || teleportLocked) button->setLockEnabled(-1);
    }
    return false;
}

}  // namespace game
