/*
 * Keeps a text plate on the cells of objects whose kind passes `serves`. The base class calls
 * `added` and `changed` for objects in view, and both go through `fill`, so a plate reads the same
 * whether it is new or updated. `fill` takes the text from `plateText` and must run before
 * `centre`, which needs the finished width.
 */
#include "game/module/map/country/view/CountryBuildNameLayer.h"

#include "game/configs/database/vo/CountryBuildCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/view/CountryBuildName.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

// Rows of `countryBuild` that model player cities.
constexpr uint32_t FIRST_CITY_MODEL = 300100;
constexpr uint32_t LAST_CITY_MODEL = 300104;
constexpr const char* CHECKPOINT_TITLE = "pointName";

uint32_t homeKingdom() {
    // Without a player record the home kingdom counts as 0, so a city with any other `sParam` gets
    // the kingdom prefix.
    return CityData::player ? CityData::player->oldServerGroup : 0;
}

// The owner's name with the alliance tag and, for a city from another home
// kingdom, "#" and that kingdom; all of it player text, escaped.
std::string ownerText(const MapBuildReceiveVo& build) {
    std::string text = rt::TextMarkup::escape(build.sUserName);
    if (build.nParam5 > 0) text = "(" + rt::TextMarkup::escape(build.sAllianceAbbr) + ")" + text;
    auto row = build.staticVo();
    // The prefix is added last and so stands first: name Ann, tag ABC and kingdom 12 give "#12
    // (ABC)Ann". Both ends of the model range count as cities.
    if (row && row->id >= FIRST_CITY_MODEL && row->id <= LAST_CITY_MODEL && build.sParam != homeKingdom())
        text = "#" + std::to_string(build.sParam) + " " + text;
    return text;
}

}  // namespace

CountryBuildNameLayer::CountryBuildNameLayer(const std::shared_ptr<engine::IsoMap>& map)
    : CountryCellOverlay(map) {
    listen(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clear(); });
}

bool CountryBuildNameLayer::serves(uint32_t kind) {
    using K = CountryBuildLogic::Kind;
    return kind == K::CITY || kind == K::GARRISON || kind == K::ALLIANCE_BUILD || kind == K::CHECKPOINT ||
           kind == K::REBEL;
}

std::string CountryBuildNameLayer::plateText(const MapBuildReceiveVo& build) {
    // Checkpoints and rebel armies return before the owner's name, tag and colour come into play.
    if (build.sObjType == CountryBuildLogic::CHECKPOINT) return TypeTexts::word(CHECKPOINT_TITLE);
    if (build.sObjType == CountryBuildLogic::REBEL) {
        auto row = build.rebelArmyVo();
        return row ? TypeTexts::dbName(row->name) : "";
    }
    std::string text = ownerText(build);
    // The colour tag is wrapped around text that is already escaped; escaping afterwards would
    // show the tag itself as text.
    if (CountryBuildLogic::isMyBuild(build))
        text = std::string("<font color='") + OWN_COLOR + "'>" + text + "</font>";
    return text;
}

void CountryBuildNameLayer::fill(CountryBuildName& plate, const MapBuildReceiveVo& build) {
    // The size goes first because `setBuildName` measures the text to fit the background.
    plate.setBuildSize(CountryBuildLogic::isMyBuild(build) ? OWN_SIZE : OTHER_SIZE);
    plate.setBuildName(plateText(build));
    // For the other kinds the call is left out, so their plates never build an icon.
    if (build.sObjType == CountryBuildLogic::REBEL) plate.isRebelArmyLevel(build.sLev);
}

void CountryBuildNameLayer::centre(CountryBuildName& plate, double stageX) const {
    // Half the spare width goes on the left: a 120 wide plate on a 200 wide tile moves right by
    // 40, a 260 wide one moves left by 30.
    plate.setX(stageX + (tileWidth() - plate.width()) / 2);
}

void CountryBuildNameLayer::added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    const std::string key = cellKey(at.isoPos);
    if (_items.count(key) || !serves(build.sObjType)) return;
    auto plate = std::make_shared<CountryBuildName>();
    fill(*plate, build);
    centre(*plate, at.stagePos.x);
    // Three quarters down the tile: on a tile 100 high the plate is set 75 below the cell's stage
    // position.
    plate->setY(at.stagePos.y + tileHeight() * 3 / 4);
    putOnMap(plate);
    _items[key] = plate;
}

void CountryBuildNameLayer::changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    std::shared_ptr<CountryBuildName> plate = plateAt(cellKey(at.isoPos));
    // This also covers kinds that are not served, since `added` makes no plate for them.
    if (!plate) return;
    // A checkpoint keeps its title and a rebel army its name: the same rule as at the add.
    fill(*plate, build);
    // New text can change the width, so x is worked out again; y stays as set at the add.
    centre(*plate, at.stagePos.x);
    movedOnMap(plate.get());
}

}  // namespace game
