// The level badges, name plates and state icons over the country map's
// objects, per kind of object: added, updated, removed and cleared.

#include <gtest/gtest.h>

#include <optional>

#include "CountryOverlayFixture.h"
#include "engine/display/JTextField.h"
#include "game/module/map/country/view/CountryBuildLevelLayer.h"
#include "game/module/map/country/view/CountryBuildName.h"
#include "game/module/map/country/view/CountryBuildNameLayer.h"
#include "game/module/map/country/view/CountryStateLayer.h"
#include "game/module/map/country/view/CountryTopEffectLayer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace countrytest {
namespace {

using game::EventType;
using E = game::CountryBuildEvent;

// Runs a country map scene through object adds, updates, removals, clears and camera moves, then
// checks the badge, name plate and state icon found under the object's cell key. A record goes
// into the process-wide map store and an event tells the overlay layers, so a test can drive the
// two apart, by sending an update without an add or by emptying the store before a clear. Each
// test builds the scene first, because the layer accessors dereference it. The table test covers
// what each kind shows on being added; the later tests follow objects through changes and in and
// out of view.
enum Kind : uint32_t {
    RESOURCE = 1,
    MONSTER = 2,
    CITY = 3,
    GARRISON = 4,
    ALLIANCE = 5,
    HOLY = 6,
    POINT = 7,
    REBEL = 8
};

// The accessors dereference the scene's country and its layers without a check, so a test may use
// them only after buildCountry() has succeeded.
class CountryOverlaysTest : public CountryOverlayFixture {
protected:
    game::CountryBuildLevelLayer& levels() const { return *country->levelLayer(); }
    game::CountryBuildNameLayer& names() const { return *country->nameLayer(); }
    game::CountryStateLayer& states() const { return *country->stateLayer(); }
    // The picture a badge or an icon shows.
    template <typename Sprite>
    static rt::TexturePtr pictureOf(const Sprite& sprite) {
        // A sprite without a floor gives a null texture, so a missing picture shows up as a failed
        // comparison and not as a crash.
        return sprite.floor() ? sprite.floor()->texture() : nullptr;
    }
};

// One row of the table test. Fields a row leaves out keep the defaults below, and an empty
// optional is itself an expectation: the object must have no badge, plate or icon at all.
struct OverlayCase {
    const char* what;
    uint32_t kind;
    uint32_t model;
    uint64_t owner = 0;
    uint32_t alliance = 0;
    // With 7 the plate carries no kingdom prefix; the row that sets 12 expects "#12 Bob".
    uint32_t homeKingdom = 7;
    // Drives a city's icon: in the rows below 200 gives the title picture, 10 the generals'
    // picture and 11 the ransom one, while 0 gives a city none.
    uint32_t param6 = 0;
    std::string user = "Bob";
    std::string tag = "";
    // Expected: the badge picture, the plate text and size, the icon.
    std::optional<std::string> badge{};
    std::optional<std::string> plate{};
    // Plates of other owners use 20. The rows owned by 77, the player's own, expect 28.
    double size = 20;
    std::optional<std::string> icon{};
};

TEST_F(CountryOverlaysTest, EachKindGetsItsBadgePlateAndIcon) {
    // A fatal assertion inside a helper returns from that helper alone. The macro ends the test
    // too, so nothing below runs on a half-built scene.
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // Owner 77 stands for the player: the name is wrapped in this colour markup, and the expected
    // plate text includes the tags.
    const std::string own = "<font color='#a1f3ff'>Bob</font>";
    const OverlayCase cases[] = {
        {.what = "own gathered resource",
         .kind = RESOURCE,
         .model = 200101,
         .owner = 77,
         .badge = "Level5",
         .icon = "occupy_you"},
        {.what = "unowned resource", .kind = RESOURCE, .model = 200102, .badge = "Level5"},
        {.what = "resource of the alliance",
         .kind = RESOURCE,
         .model = 200103,
         .owner = 5,
         .alliance = 9,
         .badge = "Level5",
         .icon = "occupy_friend"},
        {.what = "resource of another",
         .kind = RESOURCE,
         .model = 200104,
         .owner = 5,
         .alliance = 3,
         .badge = "Level5",
         .icon = "occupy_enemy"},
        {.what = "monster", .kind = MONSTER, .model = 400101},
        {.what = "own city",
         .kind = CITY,
         .model = 300100,
         .owner = 77,
         .badge = "Level5",
         .plate = own,
         .size = 28},
        {.what = "city of an alliance",
         .kind = CITY,
         .model = 300101,
         .owner = 5,
         .alliance = 4,
         .tag = "TAG",
         .badge = "Level5",
         .plate = "(TAG)Bob"},
        {.what = "city from kingdom 12",
         .kind = CITY,
         .model = 300102,
         .owner = 5,
         .homeKingdom = 12,
         .badge = "Level5",
         .plate = "#12 Bob"},
        {.what = "city with a title",
         .kind = CITY,
         .model = 300103,
         .owner = 5,
         .param6 = 200,
         .badge = "Level5",
         .plate = "Bob",
         .icon = "build_title_2"},
        {.what = "city holding generals",
         .kind = CITY,
         .model = 300104,
         .owner = 5,
         .param6 = 10,
         .badge = "Level5",
         .plate = "Bob",
         .icon = "HeroIcon"},
        {.what = "city with a ransom",
         .kind = CITY,
         .model = 300100,
         .owner = 5,
         .param6 = 11,
         .badge = "Level5",
         .plate = "Bob",
         .icon = "build_CaptrueHeroMoney"},
        {.what = "names are escaped",
         .kind = CITY,
         .model = 300100,
         .owner = 5,
         .alliance = 2,
         .user = "<b>&Bob</b>",
         .tag = "<i>",
         .badge = "Level5",
         .plate = "(&lt;i&gt;)&lt;b&gt;&amp;Bob&lt;/b&gt;"},
        {.what = "garrison", .kind = GARRISON, .model = 400201, .owner = 5, .plate = "Bob"},
        {.what = "own garrison", .kind = GARRISON, .model = 400201, .owner = 77, .plate = own, .size = 28},
        {.what = "alliance building",
         .kind = ALLIANCE,
         .model = 1,
         .owner = 4,
         .badge = "Level5",
         .plate = "Bob"},
        {.what = "holy land", .kind = HOLY, .model = 600100},
        {.what = "checkpoint", .kind = POINT, .model = 700100, .plate = "Pass"},
        {.what = "rebel army", .kind = REBEL, .model = 800100, .plate = "Rebels"},
    };
    uint64_t id = 100;
    uint32_t x = 110;
    // Id and column are incremented before use, so the first case is object 101 at cell (111, 402)
    // and the next is 102 at (112, 402). Each case thus has its own cell key, although the objects
    // of earlier cases stay on the map.
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto build = object(++id, c.kind, c.model, ++x, 402);
        build->i64Owner = game::UInt64::fromValue(c.owner);
        build->nParam5 = c.alliance;
        build->sParam = c.homeKingdom;
        build->nParam6 = c.param6;
        build->sUserName = c.user;
        build->sAllianceAbbr = c.tag;
        if (c.kind == REBEL) build->sLev = 3;  // the rebel row
        country->setCameraIsoPos(x, 402);      // the overlays hold items for what is in view
        // The camera move and this frame come before the add, so that the object is already in
        // view when its event arrives; an add off view creates no overlay items.
        frame();
        add(build);
        const rt::Point at = stagePos(build);

        auto badge = levels().badgeAt(key(build));
        // Checks both directions: an expected badge that is missing fails, and so does one nobody
        // asked for. Being fatal, a mismatch also ends the loop, and the trace names the case it
        // stopped at.
        ASSERT_EQ(badge != nullptr, c.badge.has_value());
        if (badge) {
            EXPECT_EQ(pictureOf(*badge), mapPicture(*c.badge));
            // A fixed 5 is enough here: the rebel row is the one case that changes the level, and
            // it expects no badge.
            EXPECT_EQ(badge->lev, 5u);
            EXPECT_EQ(badge->x(), at.x);
            EXPECT_EQ(badge->y(), at.y);
            // The badge sits exactly on the object's stage position; the offset from the static
            // row is applied to the picture inside it. Moving the offset to the badge itself would
            // break the position checks above.
            auto row = build->staticVo();
            ASSERT_TRUE(row);
            EXPECT_EQ(badge->floor()->x(), row->levOffsetX);
            EXPECT_EQ(badge->floor()->y(), row->levOffsetY);
        }

        auto plate = names().plateAt(key(build));
        ASSERT_EQ(plate != nullptr, c.plate.has_value());
        if (plate) {
            EXPECT_EQ(plate->buildName(), *c.plate);
            EXPECT_EQ(plate->nameField()->fontSize(), c.size);
            // Centres the plate on a width of 256: a plate 100 wide starts 78 to the right of the
            // object's position. The width depends on the text, so the expectation is computed
            // from the plate as laid out.
            EXPECT_DOUBLE_EQ(plate->x(), at.x + (256 - plate->width()) / 2);
            EXPECT_DOUBLE_EQ(plate->y(), at.y + 96);
            EXPECT_DOUBLE_EQ(plate->background()->width(), plate->nameField()->width());
            EXPECT_EQ(plate->isRebel(), c.kind == REBEL);
            if (c.kind == REBEL) {
                EXPECT_EQ(plate->levelField()->text(), "3");
            }
        }

        auto icon = states().iconAt(key(build));
        ASSERT_EQ(icon != nullptr, c.icon.has_value());
        if (icon) {
            EXPECT_EQ(pictureOf(*icon), mapPicture(*c.icon));
            // The icon is centred on 128, half of 256, and its lower edge ends 20 above the
            // object's top. An icon 40 wide and 50 high would be placed at at.x + 108, at.y - 70.
            EXPECT_DOUBLE_EQ(icon->x(), at.x + 128 - icon->width() / 2);
            EXPECT_DOUBLE_EQ(icon->y(), at.y - icon->height() - 20);
        }
    }
}

TEST_F(CountryOverlaysTest, UpdatesRewriteWhatIsShownButNeverAddABadgeOrPlate) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto city = object(1, CITY, 300100, 121, 402);
    city->sUserName = "Bob";
    city->i64Owner = game::UInt64::fromValue(5);
    add(city);
    ASSERT_TRUE(names().plateAt(key(city)));
    ASSERT_FALSE(states().iconAt(key(city)));

    // Captured generals come: the icon appears; the name and level change.
    auto next = copy(city);
    // The changes go into a copy of the record. The cell stays the same, so key(city) and
    // stagePos(city) still lead to the updated items.
    next->nParam6 = 10;
    next->sUserName = "Bobby";
    next->sLev = 6;
    change(next);
    auto icon = states().iconAt(key(city));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->floor()->texture(), mapPicture("HeroIcon"));
    auto plate = names().plateAt(key(city));
    EXPECT_EQ(plate->buildName(), "Bobby");
    // The new name has another width, so the update has to centre the plate again and not just
    // replace its text.
    EXPECT_DOUBLE_EQ(plate->x(), stagePos(city).x + (256 - plate->width()) / 2);
    auto badge = levels().badgeAt(key(city));
    // The picture follows the new level while the lev field does not, so lev can't be used to tell
    // which level a badge currently shows.
    EXPECT_EQ(badge->floor()->texture(), mapPicture("Level6"));
    EXPECT_EQ(badge->lev, 5u) << "the badge keeps the level it was placed with";

    // And go again: the icon goes.
    next = copy(next);
    next->nParam6 = 0;
    change(next);
    EXPECT_FALSE(states().iconAt(key(city)));

    // A checkpoint keeps its title and a rebel army its name through updates.
    auto point = object(2, POINT, 700100, 122, 402);
    // A user name that differs from the expected plate text: if an update wrote the user name to
    // these plates, as it does for a city, "Owner" would appear in place of "Pass" or "Rebels".
    point->sUserName = "Owner";
    add(point);
    auto rebel = object(3, REBEL, 800100, 123, 402);
    rebel->sLev = 3;
    rebel->sUserName = "Owner";
    add(rebel);
    change(copy(point));
    change(copy(rebel));
    EXPECT_EQ(names().plateAt(key(point))->buildName(), "Pass");
    EXPECT_EQ(names().plateAt(key(rebel))->buildName(), "Rebels");
    EXPECT_TRUE(names().plateAt(key(rebel))->isRebel());

    // An object whose add was missed shows no badge or plate at an update,
    // but an icon once it has a state.
    auto missed = object(4, RESOURCE, 200101, 124, 402);
    missed->i64Owner = game::UInt64::fromValue(77);
    // Puts the record in the store directly and sends the update event alone, so the layers never
    // hear of an add. Owner 77 on a resource is what calls for the icon.
    game::MapInfoData::getInstnace().add(missed);
    engine::Pools::eventDispatcher->dispatchEventWith(
        E::UPDATE_MAP_BUILD, false, game::CountryBuildEventData{stagePos(missed), {124, 402}, "4"});
    EXPECT_FALSE(levels().badgeAt(key(missed)));
    EXPECT_FALSE(names().plateAt(key(missed)));
    EXPECT_TRUE(states().iconAt(key(missed)));
}

TEST_F(CountryOverlaysTest, RemovalsAndClearsEmptyTheOverlays) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    std::vector<BuildPtr> builds;
    for (uint32_t i = 0; i < 3; ++i) {
        auto city = object(10 + i, CITY, 300100, 120 + i, 404);
        city->i64Owner = game::UInt64::fromValue(5);
        // With 10 here every city has an icon besides its badge and plate, so the counts of the
        // three layers can be compared after each step.
        city->nParam6 = 10;
        add(city);
        builds.push_back(city);
    }
    // A second add of a cell changes nothing.
    add(copy(builds[0]));
    EXPECT_EQ(levels().numBadges(), 3u);
    EXPECT_EQ(names().numPlates(), 3u);
    EXPECT_EQ(states().numIcons(), 3u);

    leave(builds[0]);
    EXPECT_EQ(levels().numBadges(), 2u);
    EXPECT_EQ(names().numPlates(), 2u);
    EXPECT_EQ(states().numIcons(), 2u);
    // Counts the display children as well as the records: a badge dropped from the lookup but left
    // on the layer would still be drawn.
    EXPECT_EQ(levels().numChildren(), 2);

    // The store emptied first (a move to another server): the clears still empty the overlays.
    game::MapInfoData::getInstnace().dispose();
    // The icons are checked after this event and the badges and plates after CLEAR_LAY_DATA, so
    // the layers don't all depend on one signal.
    fire(EventType::RECONNET);
    EXPECT_EQ(states().numIcons(), 0u);
    EXPECT_EQ(states().numChildren(), 0);
    fire(E::CLEAR_LAY_DATA);
    EXPECT_EQ(levels().numBadges(), 0u);
    EXPECT_EQ(names().numPlates(), 0u);
    EXPECT_EQ(names().numChildren(), 0);

    // Logout leaves nothing either.
    for (uint32_t i = 0; i < 2; ++i) {
        auto city = object(20 + i, CITY, 300100, 120 + i, 406);
        // A title icon this time, so the logout is checked with icons on show.
        city->nParam6 = 200;
        add(city);
    }
    EXPECT_EQ(states().numIcons(), 2u);
    game::MapInfoData::getInstnace().dispose();
    logout();
    EXPECT_EQ(levels().numBadges(), 0u);
    EXPECT_EQ(names().numPlates(), 0u);
    EXPECT_EQ(states().numIcons(), 0u);
}

// An object off view has its record and its events, but no sprite and no
// overlay item; coming into view it gets them as the store then holds it, and
// leaving it gives them back.
TEST_F(CountryOverlaysTest, AnObjectOffViewGetsItsSpriteAndItemsOnlyWhileInView) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // Cell (40, 100) is far from the area the scene starts with, and the camera is not moved
    // before the add.
    auto city = object(30, CITY, 300100, 40, 100);
    city->i64Owner = game::UInt64::fromValue(5);
    city->sUserName = "Bob";
    add(city);
    // The placement is announced even though nothing is drawn, so listeners on the hub must not
    // take the event to mean that a sprite exists.
    auto placed = layer().placedEvents();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].mapId64, "30");
    // A sprite with id "-1" belongs to no map object, so both a missing sprite and such a one
    // count as no object.
    auto noObject = [this] {
        auto sprite = layer().spriteAt(40, 100);
        return !sprite || sprite->id64 == "-1";  // a feature of the cell may stand there
    };
    EXPECT_TRUE(noObject());
    EXPECT_FALSE(levels().badgeAt("40_100"));
    EXPECT_FALSE(names().plateAt("40_100"));

    // An update off view changes nothing on the map but goes out.
    auto next = copy(city);
    next->nParam6 = 10;
    next->sUserName = "Bobby";
    next->sLev = 6;
    next->sState = 2;  // the peace shield's clip
    change(next);
    settle(3);
    EXPECT_TRUE(noObject());
    EXPECT_FALSE(states().iconAt("40_100"));
    // Pending clips are added to the count, so a clip that was requested but isn't shown yet would
    // fail the check too.
    EXPECT_EQ(country->effectLayer()->numClips() + country->effectLayer()->numPending(), 0u);
    EXPECT_EQ(count(E::ADD_MAP_BUILD), 1u);
    EXPECT_EQ(count(E::UPDATE_MAP_BUILD), 1u);

    // No event is sent here. The camera move alone must build the sprite and its items from the
    // stored record, which by now holds level 6, "Bobby", the generals and the shield state.
    country->setCameraIsoPos(40, 100);
    settle(3);
    // This pointer is kept past the departure from view, so that the reset id and the missing
    // parent can be read from the same sprite later.
    auto sprite = layer().spriteAt(40, 100);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->id64, "30");
    EXPECT_EQ(sprite->name(), "mapObject30");
    EXPECT_EQ(sprite->parent(), &layer());
    EXPECT_EQ(sprite->x(), stagePos(city).x);
    EXPECT_EQ(sprite->y(), stagePos(city).y);
    ASSERT_TRUE(sprite->floor());
    EXPECT_EQ(sprite->floor()->texture(), mapPicture("city_1_solo"));
    ASSERT_TRUE(levels().badgeAt("40_100"));
    EXPECT_EQ(pictureOf(*levels().badgeAt("40_100")), mapPicture("Level6")) << "from the updated record";
    ASSERT_TRUE(names().plateAt("40_100"));
    EXPECT_EQ(names().plateAt("40_100")->buildName(), "Bobby");
    ASSERT_TRUE(states().iconAt("40_100"));
    EXPECT_EQ(pictureOf(*states().iconAt("40_100")), mapPicture("HeroIcon"));
    EXPECT_TRUE(country->effectLayer()->clipAt("40_100", 20001));

    // Out of view again: all of it given back, the hub silent.
    country->setCameraIsoPos(120, 400);
    frame();
    EXPECT_TRUE(noObject());
    EXPECT_EQ(sprite->id64, "-1") << "back in the pool";
    EXPECT_FALSE(sprite->parent());
    EXPECT_EQ(levels().numBadges(), 0u);
    EXPECT_EQ(names().numPlates(), 0u);
    EXPECT_EQ(states().numIcons(), 0u);
    EXPECT_EQ(country->effectLayer()->numClips(), 0u);
    // One add and one update from before, and no removal: 1 + 1 + 0. Entering and leaving view
    // must not be announced, or listeners would take it for a change of the object.
    EXPECT_EQ(count(E::ADD_MAP_BUILD) + count(E::UPDATE_MAP_BUILD) + count(E::REMOVE_MAP_BUILD), 2u);

    // Removed off view: nothing comes back with the camera.
    leave(city);
    EXPECT_EQ(count(E::REMOVE_MAP_BUILD), 1u);
    country->setCameraIsoPos(40, 100);
    frame();
    EXPECT_TRUE(noObject());
    EXPECT_FALSE(names().plateAt("40_100"));
}

}  // namespace
}  // namespace countrytest
