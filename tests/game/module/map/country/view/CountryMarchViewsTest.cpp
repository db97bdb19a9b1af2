// Marches on the country map: following an own march from its first push
// to its removal, the armies (positions, arrival at the end time, mirrored
// facing, fighting, staying, off-screen) and the route lines (which are
// realised, pooled views, scrolling), and the kingdom switch's clear.

#include <gtest/gtest.h>

#include "CountryMarchFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mode/ModeDirs.h"
#include "game/data/type/EventType.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/logic/CountryRenderLogic.h"
#include "game/module/map/country/view/CountryArmy.h"
#include "game/module/map/country/view/CountryArmyLayer.h"
#include "game/module/map/country/view/CountryMarchLayer.h"
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "support/RenderTestSupport.h"

namespace countrytest {
namespace {

using game::StepMovie;

// Checks what the map shows for marches by pushing frames, running frames of the stage and reading
// back three things: the army layer, the route lines held by StepMovie, and the follow pop-up
// found through Suspend. Following goes through the shared CountryData, where a request flag is
// set before a push and the followed id is read after it. The order of clock, push and frames
// matters, since an army is placed from the clock at the moment of its push and moves on with the
// frames. The two StepMovieTest cases need no map and check the line geometry and fading by
// themselves.
class CountryMarchViewsTest : public CountryMarchFixture {
protected:
    game::CountryArmyLayer& armies() const { return *country->armyLayer(); }
    // Looked up by id on each call and null once the march is gone; the default id is the one
    // MarchFrame uses.
    std::shared_ptr<game::CountryArmy> army(const std::string& id = "9000") const {
        return armies().army(id);
    }
    // Asks Suspend afresh each time instead of keeping a pointer, so null means that the pop-up is
    // closed.
    static std::shared_ptr<game::MapMarchingRender> popUp() {
        auto suspend = game::Suspend::getSuspendById(game::MapMarchingRender::NAME);
        return suspend ? std::dynamic_pointer_cast<game::MapMarchingRender>(suspend->itemRender()) : nullptr;
    }
};

TEST_F(CountryMarchViewsTest, AnOwnMarchSentIsFollowedFromItsFirstPushToItsRemoval) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto& state = game::CountryData::getInstance();
    // The request has to stand before the push: it is used up when a march is taken for following,
    // which is why it reads false below.
    state.mReqFollowing = true;
    at(1000);
    march(1, {.type = 4});
    march(3, {.type = 4});
    ASSERT_NE(popUp(), nullptr) << "the follow pop-up opens";
    EXPECT_EQ(state.followMarchId, "9000");
    EXPECT_FALSE(state.mReqFollowing);
    EXPECT_EQ(count(game::CountryMarchEvent::SHOW_FOLLOW_STEP), 1u);
    ASSERT_NE(army(), nullptr);
    auto line = StepMovie::getStepMovieVoById("9000");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color, 0x0000FFu);

    // The camera rides along every frame, once the figure's scene has come.
    settle(3);
    // Starts the log afresh so that the count below covers just the five frames that follow, one
    // camera event for each.
    events.clear();
    eventData.clear();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(count(game::CountryMarchEvent::GOTO_STAGE_POS), 5u);
    // Searching from the back gives a reverse iterator; rend minus it is the one-based position
    // from the front. With the last match at index 4 that is 5, and taking 1 off gives the index
    // of its payload.
    const auto lastGoto = std::find(events.rbegin(), events.rend(), game::CountryMarchEvent::GOTO_STAGE_POS);
    const rt::Point* last = std::any_cast<rt::Point>(&eventData[size_t(events.rend() - lastGoto) - 1]);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(country->camera()->x(), last->x, 1e-6);

    gone(2, 9000);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(state.followMarchId, "");
    ASSERT_EQ(count(game::CountryMarchEvent::HIDE_FOLLOW_STEP), 1u);
    // The log still holds the camera events from the frames above, so the payload has to be found
    // by the position of the name.
    const auto it = std::find(events.begin(), events.end(), game::CountryMarchEvent::HIDE_FOLLOW_STEP);
    EXPECT_EQ(std::any_cast<std::string>(eventData[size_t(it - events.begin())]), "9000");
}

TEST_F(CountryMarchViewsTest, TheFollowedArmyStandsAboveTheFollowPopUp) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    stage->addChild(hints);
    engine::StageConstants::stageHeight = stageHeight;
    auto& state = game::CountryData::getInstance();
    state.mReqFollowing = true;
    at(1000);
    march(1, {.type = 4});
    march(3, {.type = 4});
    ASSERT_NE(popUp(), nullptr);
    settle(3);
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_NE(army(), nullptr);
    testsupport::OffscreenRender screen{int(stageWidth), int(stageHeight)};
    screen.render(*stage);
    screen.saveIfAsked("country-follow-popup");
    // The army's local origin is taken as its foot. Screen y grows downward, so standing above the
    // pop-up means a smaller y than its top edge; the 1 added below is a pixel of tolerance.
    const double foot = army()->localToGlobal({0, 0}).y;
    const double top = popUp()->localToGlobal({0, 0}).y;
    EXPECT_LE(foot + game::CountryRenderLogic::FOLLOW_CLEARANCE, top + 1)
        << "the pop-up leaves the army clear";
    EXPECT_GT(foot, 0) << "the army stays in view";
    // Without the pop-up the camera looks at the army itself.
    EXPECT_DOUBLE_EQ(game::CountryRenderLogic::followLift(stageHeight), stageHeight / 2 + 40 - top);
    game::Suspend::closeAll();
    EXPECT_DOUBLE_EQ(game::CountryRenderLogic::followLift(stageHeight), 0);
}

TEST_F(CountryMarchViewsTest, ARallyOrAStayingMarchIsNotFollowed) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto& state = game::CountryData::getInstance();
    state.mReqFollowing = true;
    // A refused march must leave the request standing, or the own march pushed next would not be
    // picked up.
    march(3, {.type = 7});
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_TRUE(state.mReqFollowing) << "left for the next own march going";
    march(3, {.id = 9001, .type = 3});
    EXPECT_NE(popUp(), nullptr);
    EXPECT_EQ(state.followMarchId, "9001");
    // Another own march leaving the going state leaves the follow alone; the followed one ends it.
    march(4, {.id = 9002, .state = 3});
    EXPECT_NE(popUp(), nullptr);
    march(4, {.id = 9001, .state = 3});
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(state.followMarchId, "");
}

TEST_F(CountryMarchViewsTest, TheFollowPopUpNamesTheOwnerCountsDownAndOffersOwnMarchesItsButtons) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    struct Case {
        const char* name;
        uint64_t owner;
        uint32_t type, state;
        bool recall, recallEnabled, quick;
    };
    // The first row's recallEnabled is never compared, because that button is hidden for another
    // player's march.
    for (const Case& c :
         {Case{"another's", 5, 3, 1, false, true, false}, Case{"own rally", 77, 7, 1, true, true, false},
          Case{"own, returning", 77, 3, 2, true, false, true},
          Case{"own, going", 77, 3, 1, true, true, true}}) {
        at(1000);
        // With the clock on 1000 an end of 1125 leaves 125 seconds, the 00:02:05 looked for below.
        march(1, {.type = c.type, .state = c.state, .owner = c.owner, .end = 1125});
        // Following by id needs no request flag and also works for marches of other players.
        game::CountryMarchLogic::getInstance().followMarchByID64("9000");
        auto shown = popUp();
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->recallButton()->visible(), c.recall) << c.name;
        if (c.recall) {
            EXPECT_EQ(shown->recallButton()->enabled(), c.recallEnabled) << c.name;
        }
        EXPECT_EQ(shown->quickButton()->visible(), c.quick) << c.name;
        EXPECT_NE(shown->timeLine()->text().find("00:02:05"), std::string::npos) << shown->timeLine()->text();
        game::Suspend::closeAll();
        EXPECT_EQ(game::CountryData::getInstance().followMarchId, "") << c.name;
        // Removes the march so that the next row starts from a new one under the same id.
        gone(1, 9000);
    }
    // The owner line carries the alliance tag; the time left never goes below zero.
    at(1000);
    march(1, {.owner = 5, .end = 1001});
    // MarchFrame has no field for the tag, so it is written into the stored march, before the
    // pop-up opens and builds its owner line.
    game::MarchInfoData::getInstance().getVobyI64March("9000")->sAllianceAbbr = "WX";
    game::CountryMarchLogic::getInstance().followMarchByID64("9000");
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->ownerLine()->text(), "(WX)Ana");
    // Nine seconds past the end of 1001: the difference is -9 and has to show as zero. The
    // one-second event sent next makes the pop-up write its time again.
    at(1010);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_NE(popUp()->timeLine()->text().find("00:00:00"), std::string::npos) << popUp()->timeLine()->text();
    // The target link moves the camera there and ends the following.
    events.clear();
    popUp()->onTarget();
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(count(game::CountryMarchEvent::GOTO_ISO_POS), 1u);
    EXPECT_EQ(count(game::CountryMarchEvent::HIDE_FOLLOW_STEP), 1u);
}

// A 5207 answer: action, result 0, the troop entries, for march `id`.
void operate(uint32_t action, uint64_t id, const std::vector<std::pair<uint32_t, uint32_t>>& troops) {
    nettest::WireBytes body;
    // The count byte must equal the number of pairs appended at the end, so one answer holds at
    // most 255 of them. The march id goes out as two 32-bit words, low word first, with the high
    // one set to 0.
    body.u16(action).u8(0).u8(uint32_t(troops.size())).u16(3).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    body.u64(uint32_t(id), 0).u64(0, 0);
    for (auto [type, num] : troops) body.u32(type).u32(num);
    CountryMarchFixture::receive(5207, body);
}

// An answer has to match in both action and march id before the detail fills itself, so each is
// sent wrong once while the other is right. The map is not built, since the detail works without
// it.
TEST_F(CountryMarchViewsTest, TheTroopDetailTakesOnlyItsMarchsTroopAnswerAndClosesWithoutOne) {
    game::CityData::player->hero.heroName = "Harrow";
    game::CityData::player->hero.lev = 12;
    auto open = [](uint32_t heroState) {
        auto suspend = game::Suspend::showRender<game::ArmyDetailSuspendRender>(
            engine::RenderParams{{"heroState", heroState},
                                 {"idMarch", game::UInt64::fromValue(9000)},
                                 {"clickClose", false},
                                 {"backTouchable", true}});
        return std::dynamic_pointer_cast<game::ArmyDetailSuspendRender>(suspend->itemRender());
    };
    auto detail = open(1);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->closeButton(), nullptr) << "closable before any answer";
    operate(6, 9000, {{1, 5}});  // a march-time answer
    operate(5, 9001, {{1, 5}});  // another march's troops
    EXPECT_FALSE(detail->inited());
    // The total is 100 + 250 + 0 = 350, and the entry with no troops still gets its row, hence
    // three rows.
    operate(5, 9000, {{1, 100}, {2, 250}, {3, 0}});
    ASSERT_TRUE(detail->inited());
    EXPECT_EQ(detail->totalText(), "350");
    EXPECT_EQ(detail->list()->datas().size(), 3u);
    // A second fill would turn the total into 1.
    operate(5, 9000, {{1, 1}});
    EXPECT_EQ(detail->totalText(), "350") << "filled once";
    detail->closeButton()->dispatchEventWith(rt::ControlEvents::TRIGGERED);
    EXPECT_EQ(game::Suspend::getSuspendById(game::ArmyDetailSuspendRender::NAME), nullptr);

    // No troops: no total block, an empty list.
    detail = open(0);
    // An empty answer still counts as the answer: inited turns true, which tells it from no answer
    // at all.
    operate(5, 9000, {});
    EXPECT_TRUE(detail->inited());
    EXPECT_EQ(detail->totalText(), "");
    EXPECT_EQ(detail->list()->datas().size(), 0u);
}

TEST_F(CountryMarchViewsTest, ArmiesStandWhereTheClockPutsThemAndArriveAtTheEndTime) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    const rt::Point s = centre(118, 398), t = centre(124, 404);
    struct Case {
        double now;
        rt::Point at;
    };
    // The default march runs from 1000 to 1060. At 990 it has not begun and stands on its source;
    // at 1030 it is 30/60 of the way, at (31104, 25728). Pushed at 1070, after its end, it is
    // expected on the source again.
    for (const Case& c :
         {Case{990, s}, Case{1000, s}, Case{1030, {(s.x + t.x) / 2, (s.y + t.y) / 2}}, Case{1070, s}}) {
        // The clock is set before the push and no frame runs in between, so the position read is
        // the one worked out on arrival of the push.
        at(c.now);
        march(1, {});
        ASSERT_NE(army(), nullptr);
        EXPECT_NEAR(army()->x(), c.at.x, 1e-6) << c.now;
        EXPECT_NEAR(army()->y(), c.at.y, 1e-6) << c.now;
        gone(1, 9000);
        EXPECT_EQ(army(), nullptr);
    }
    // Sent now, due in 6 s: at whatever frame rate, it stands on the target by then and goes no further.
    at(1000);
    march(1, {.end = 1006});
    settle(3);
    // 160 frames of 0.05 s make 8 seconds, two more than the march needs, so overshooting the
    // target would show.
    for (int i = 0; i < 6 * 20 + 40; ++i) frame(0.05);
    EXPECT_NEAR(army()->x(), t.x, 1e-6);
    EXPECT_NEAR(army()->y(), t.y, 1e-6);
}

TEST_F(CountryMarchViewsTest, FacingFightingStayingAndReaching) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    // Toward the lower right: drawn mirrored.
    march(1, {.to = {120, 410}});
    settle(3);
    ASSERT_NE(army(), nullptr);
    EXPECT_TRUE(army()->overturnX());
    EXPECT_EQ(army()->currSceenName(), "walk_1");
    EXPECT_EQ(army()->nameLabel()->text(), "Ana");
    // Toward the lower left: not.
    march(1, {.id = 9001, .from = {122, 398}, .to = {120, 410}});
    settle(3);
    EXPECT_FALSE(army("9001")->overturnX());

    // Fighting: "attack" where it stands.
    march(2, {.state = 4, .to = {120, 410}});
    settle(3);
    EXPECT_EQ(army()->currSceenName(), "attack_1");
    const double x = army()->x();
    settle(10);
    EXPECT_EQ(army()->x(), x);

    // Staying: hidden and still; shown again by an update in another state.
    march(2, {.state = 3, .to = {120, 410}});
    // Checked without running a frame: the update itself hides the army.
    EXPECT_FALSE(army()->visible());
    march(2, {.state = 1, .to = {120, 410}});
    settle(3);
    EXPECT_TRUE(army()->visible());

    // Reaching: on the target's centre at once.
    march(16, {.state = 3, .to = {120, 410}});
    EXPECT_EQ((rt::Point{army()->x(), army()->y()}), centre(120, 410));
    // The layer also reports the cell, as column and row rather than map pixels.
    EXPECT_EQ(armies().armyCell("9000"), std::optional<rt::Point>(rt::Point{120, 410}));

    // Another kingdom's march gets no army.
    march(1, {.id = 9005, .kingdom = 8});
    // The map belongs to kingdom 7, the default in MarchFrame.
    EXPECT_EQ(army("9005"), nullptr);
}

TEST_F(CountryMarchViewsTest, AnArmyOffTheScreenIsOffTheLayerAndKeepsMoving) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    // 32 columns right of the default route, that is 8192 map units at 256 a column.
    march(1, {.from = {150, 398}, .to = {156, 404}});
    settle(3);
    ASSERT_NE(army(), nullptr);
    // The layer still finds the army by id while it has no parent, so its movement must not depend
    // on being displayed.
    EXPECT_EQ(army()->parent(), nullptr) << "an army far off the view is on the display list";
    const double x = army()->x();
    settle(5);
    EXPECT_GT(army()->x(), x);
}

TEST_F(CountryMarchViewsTest, OnlyRoutesCrossingTheViewAreRealisedAndViewsAreReused) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    march(1, {});                                                              // crosses the view
    march(1, {.id = 9001, .from = {150, 398}, .to = {156, 404}});              // far right
    march(1, {.id = 9002, .owner = 5, .from = {118, 398}, .to = {124, 404}});  // not shown: another's
    frame();
    // A line is kept for each own march, on screen or not; the view that draws it is a separate
    // object, handed out when the route crosses the screen.
    ASSERT_EQ(StepMovie::lines().size(), 2u);
    EXPECT_TRUE(StepMovie::getStepMovieVoById("9000")->hasView());
    EXPECT_FALSE(StepMovie::getStepMovieVoById("9001")->hasView());
    EXPECT_EQ(StepMovie::numUsed(), 1u);
    // The pool outlives a kingdom's lines, so an earlier test may have left views in it.
    const size_t freeViews = StepMovie::numFree();
    auto view = StepMovie::getStepMovieVoById("9000")->view();

    // The camera goes to the far one: the near view goes back to the pool and serves the far line.
    country->setCameraIsoPos(153, 401);
    frame();
    EXPECT_FALSE(StepMovie::getStepMovieVoById("9000")->hasView());
    ASSERT_TRUE(StepMovie::getStepMovieVoById("9001")->hasView());
    EXPECT_EQ(StepMovie::getStepMovieVoById("9001")->view(), view);
    // One view returned and one taken leave the free count unchanged. The near line has to release
    // its view before the far one asks, or the same view could not serve both.
    EXPECT_EQ(StepMovie::numFree(), freeViews);
    // The route goes 1536 right and 384 down, an angle of about 0.245 radians.
    EXPECT_EQ(view->rotation(),
              std::atan2(centre(156, 404).y - centre(150, 398).y, centre(156, 404).x - centre(150, 398).x));

    // Zoomed out, the view reaches further.
    country->setCameraIsoPos(146, 401);
    // The camera is now four columns left of the route's start, which is out of view at full
    // scale. At 0.5 the screen covers twice the map width and the route comes in.
    frame();
    EXPECT_FALSE(StepMovie::getStepMovieVoById("9001")->hasView());
    country->setScaleX(0.5);
    country->setScaleY(0.5);
    frame();
    EXPECT_TRUE(StepMovie::getStepMovieVoById("9001")->hasView());

    // A stay removes the line; removal and the kingdom switch too.
    march(2, {.state = 3});
    EXPECT_EQ(StepMovie::getStepMovieVoById("9000"), nullptr);
    // The clear is sent as a bare event; lines and armies must both empty on it, although 9001 was
    // never removed by a push.
    engine::Pools::eventDispatcher->dispatchEventWith(game::CountryBuildEvent::CLEAR_LAY_DATA);
    EXPECT_TRUE(StepMovie::lines().empty());
    EXPECT_EQ(armies().numArmies(), 0u);
}

TEST(StepMovieTest, SegmentMeetsRectangle) {
    const rt::Rectangle view{0, 0, 100, 100};
    struct Case {
        const char* name;
        rt::Point a, b;
        bool meets;
    };
    // The segment beside the corner is the telling case: its bounding box overlaps the view
    // between x 90 and 100, yet at x = 100 the segment is at y = -20, still outside. A segment
    // without length counts as not meeting even inside the view, as it has nothing to draw.
    for (const Case& c :
         {Case{"inside, horizontal", {10, 50}, {90, 50}, true},
          Case{"inside, vertical", {50, 10}, {50, 90}, true},
          Case{"inside, diagonal", {10, 10}, {90, 80}, true}, Case{"across", {-50, 50}, {150, 60}, true},
          Case{"beside a corner", {90, -30}, {130, 10}, false},
          Case{"wholly right", {110, 0}, {200, 100}, false}, Case{"no length", {50, 50}, {50, 50}, false}})
        EXPECT_EQ(StepMovie::intersects(c.a, c.b, view), c.meets) << c.name;
}

TEST(StepMovieTest, FadingEndsAndShortStripsFadeNothing) {
    // Fewer than three stamps leave no whole third to fade over, so every index, the extra one at
    // -1 included, stays opaque.
    for (int n : {0, 1, 2})
        for (int i = -1; i < n; ++i) EXPECT_EQ(StepMovie::fadeAlpha(i, n), 1.0) << n << " " << i;
    // n = 9: k = 3; opaque first stamp, fading in to the middle and back.
    std::vector<double> alphas;
    // Starting at -1 shifts the results by one: alphas[j] belongs to stamp j - 1. So alphas[2] is
    // stamp 1 with 1 - 1/3, and alphas[4] is stamp 3 with 1 - 3/3 = 0.
    for (int i = -1; i < 9; ++i) alphas.push_back(StepMovie::fadeAlpha(i, 9));
    EXPECT_EQ(alphas[0], 1.0);
    EXPECT_EQ(alphas[1], 1.0);
    EXPECT_NEAR(alphas[2], 2.0 / 3, 1e-9);
    EXPECT_EQ(alphas[4], 0.0);
    EXPECT_EQ(alphas[9], 1.0);
    EXPECT_EQ(StepMovie::fadeAlpha(0, 40), 1.0);
    // One half at stamp 5 fits a fade over ten stamps, 1 - 5/10, shorter than a third of 40.
    EXPECT_NEAR(StepMovie::fadeAlpha(5, 40), 0.5, 1e-9);
}

TEST_F(CountryMarchViewsTest, TheStripScrollsEveryThirdFrameAndStartsOverAfterAStamp) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    march(1, {.speed = 320000});  // line speed 8
    // This frame realises the view, so the twelve recorded below are the second to the thirteenth.
    frame();
    auto view = StepMovie::getStepMovieVoById("9000")->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->speed(), 8u);
    std::vector<double> positions;
    for (int i = 0; i < 12; ++i) {
        frame();
        positions.push_back(view->position());
    }
    // One step of the strip comes on the frame the view was realised; then every third frame.
    const double w = view->stamps().front()->texture()->width();
    ASSERT_EQ(w, 32);
    // Steps of 8 fall on the fourth, seventh and tenth frame. The thirteenth would reach -32, a
    // whole stamp width, so the position returns to 0; the stamps repeat at that distance, so the
    // strip looks unbroken.
    EXPECT_EQ(positions, (std::vector<double>{0, 0, -8, -8, -8, -16, -16, -16, -24, -24, -24, 0}));
    // Every stamp stays within the segment.
    for (const auto& stamp : view->stamps())
        if (stamp->visible()) {
            // Hidden stamps are passed over, as their place does not matter. The small allowance
            // below takes up rounding in the sum.
            EXPECT_GE(stamp->x(), 0);
            EXPECT_LE(stamp->x() + stamp->width(), view->length() + 1e-9);
        }
}

}  // namespace
}  // namespace countrytest
