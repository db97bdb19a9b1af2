// The resource point pop-ups: the frame with its detail answer, gathering
// from a free point, the live count of a gathering and its limits.

#include <gtest/gtest.h>

#include <limits>

#include "CountryMapFixture.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinBase.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/logic/ResourceGatherCount.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapResourceNullRender.h"
#include "game/module/map/country/view/buildUI/MapResourceOtherRender.h"
#include "game/module/map/country/view/buildUI/MapResourceSelfRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"

namespace countrytest {
namespace {

using game::ResourceGatherCount;
using game::TypeTexts;

// Checks the arithmetic of a gathering on its own first, then the pop-ups built on it.
// ResourceGatherCount gets hand-made answers and a clock value passed in, so those tests need no
// map. The fixture tests open a pop-up with tapPoint, feed it a server answer with detail, play
// seconds with tick, and read the pop-up's controls or the frames that reached the test server.
// POINT is the id that ties the object on the map to its answer. The panels, the view manager and
// the aspect class are shared by the whole process, so SetUp prepares them and TearDown puts them
// back.
constexpr uint64_t POINT = 8101;

// Speed is in ten-thousandths of a unit a second: 2500 is 0.25 and 25000 is 2.5. The start is in
// seconds, on the same clock as the second argument of ResourceGatherCount::start.
game::MapResourceDataReceiveVo gathering(uint32_t speed, uint32_t total, uint32_t start,
                                         uint32_t left = 5000) {
    game::MapResourceDataReceiveVo vo;
    vo.nCollectSpeed = speed;
    vo.nTotalCapa = total;
    vo.nCollectStartTime = start;
    vo.nLeftCapa = left;
    return vo;
}

TEST(ResourceGatherCountTest, AGoldPointTakesAUnitOnlyAboveOne) {
    ResourceGatherCount count;
    // Start and clock are both 1000, so nothing is counted beforehand and the values below come
    // from the ticks alone.
    count.start(gathering(2500, 100, 1000), 1000, true, true);
    std::vector<double> help;
    for (int i = 0; i < 5; ++i) {
        count.tick();
        help.push_back(count.helpValue());
    }
    // The fourth tick reaches exactly 1.0 and takes nothing. The fifth makes 1.25, which is above
    // one, so one unit moves to the count and 0.25 stays.
    EXPECT_EQ(help, (std::vector<double>{0.25, 0.5, 0.75, 1.0, 0.25}));
    EXPECT_EQ(count.count(), 1);
}

TEST(ResourceGatherCountTest, AboveAUnitASecondEveryWholeUnitIsTakenPerTick) {
    ResourceGatherCount count;
    count.start(gathering(25000, 100, 1000), 1000, true, true);
    count.tick();
    // One tick adds 2.5: two whole units go to the count and the half waits.
    EXPECT_EQ(count.count(), 2);
    EXPECT_DOUBLE_EQ(count.helpValue(), 0.5);
    // A new start drops the count and the part kept by the run before; otherwise the next tick
    // would begin from 2 and 0.5.
    count.start(gathering(20000, 100, 1000), 1000, true, true);
    count.tick();
    // One tick adds 2.0, but after the first unit exactly 1.0 is left, which is not above one.
    // Plain rounding down would give 2 here.
    EXPECT_EQ(count.count(), 1) << "exactly one stays for the next tick";
    EXPECT_DOUBLE_EQ(count.helpValue(), 1.0);
}

TEST(ResourceGatherCountTest, AnOrdinaryPointCountsAtItsSpeedPartsOfAUnitIncluded) {
    ResourceGatherCount count;
    count.start(gathering(15000, 1000, 990), 1000, false, true);
    // Ten seconds had passed before the start, at 1.5 a second, so 15 units show before the first
    // tick.
    EXPECT_EQ(count.count(), 15);
    for (int i = 0; i < 4; ++i) count.tick();
    EXPECT_EQ(count.count(), 21) << "1.5 a second";
    // What is left is the answer's own figure less the live count: 5000 - 21 = 4979.
    EXPECT_EQ(count.left(), 5000 - 21);
    // Half a unit a second moves the count every second tick; what the answer left over counts.
    count.start(gathering(5000, 1000, 997), 1000, false, true);
    // Three seconds at 0.5 make 1.5: one unit shows and the half is kept for the ticks.
    EXPECT_EQ(count.count(), 1);
    std::vector<int32_t> counts;
    for (int i = 0; i < 4; ++i) {
        count.tick();
        counts.push_back(count.count());
    }
    // The sums run 2.0, 2.5, 3.0, 3.5. An exactly whole sum counts at once here, unlike on a gold
    // point.
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 2, 3, 3}));
    // A start after the clock counts as no time; a start of 0 does not run.
    count.start(gathering(15000, 1000, 2000), 1000, false, true);
    // The clock is 1000 seconds behind the start; that negative time is held at zero instead of
    // giving a negative count.
    EXPECT_EQ(count.count(), 0);
    EXPECT_TRUE(count.playing());
    count.start(gathering(15000, 1000, 0, 10), 0, false, true);
    EXPECT_FALSE(count.playing());
}

TEST(ResourceGatherCountTest, HugeFiguresNeitherOverflowNorGoNegativeAndAZeroTotalIsAnEmptyBar) {
    ResourceGatherCount count;
    const uint32_t most = std::numeric_limits<uint32_t>::max();
    // About 4.29 thousand million seconds at about 429,497 units each is far beyond 32 bits, and
    // the total does not help, being above the signed limit itself. The count has to stop at the
    // largest int32_t.
    count.start(gathering(most, most, 1, 10), int64_t(most), false, false);
    EXPECT_EQ(count.count(), std::numeric_limits<int32_t>::max());
    // Only 10 were left, so subtracting the huge count must end at 0 and not below.
    EXPECT_EQ(count.left(), 0);
    // A tick on a count already at its ceiling must not wrap it round to a negative number.
    count.tick();
    EXPECT_EQ(count.count(), std::numeric_limits<int32_t>::max());
    // Five seconds at one a second would give 5, but the count never passes the total, which is 0
    // here.
    count.start(gathering(10000, 0, 5), 10, false, true);
    EXPECT_EQ(count.count(), 0);
    // There is no total to divide by, so the progress has to be a plain 0 and not the result of a
    // division by zero.
    EXPECT_DOUBLE_EQ(count.progress(), 0);
    EXPECT_TRUE(count.reachedTotal());
}

TEST(ResourceDropTest, OnlyUnsignedWholeNumbersNameAnItemPicture) {
    EXPECT_EQ(game::MapResourceDataRender::dropAddress("-1"), "");
    EXPECT_EQ(game::MapResourceDataRender::dropAddress("../x"), "");
    EXPECT_EQ(game::MapResourceDataRender::dropAddress("12a"), "");
    EXPECT_EQ(game::MapResourceDataRender::dropAddress(""), "");
    // Only the form of the text is checked, not whether the picture exists: any run of digits like
    // this one becomes a path.
    EXPECT_EQ(game::MapResourceDataRender::dropAddress("99999999"), "item/99999999.img") << "no such item";
}

class ResourcePopupsTest : public CountryMapFixture {
protected:
    void SetUp() override {
        CountryMapFixture::SetUp();
        // A skip inside the base SetUp only leaves that function, so without this return the
        // country would be built all the same.
        if (IsSkipped()) return;
        // The pop-ups load portraits and item pictures by address.
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // The send-troops panel picks its layout by the stage's aspect class.
        keptRatio = engine::GameConfig::WIDTH_HEIGHT_RATIO;
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        windows = std::make_shared<rt::Sprite>();
        // The managers are reset before they are set up, so panels from an earlier test cannot
        // count as open here.
        engine::PanelManager::resetForTests();
        engine::PanelManager::instance().initParent(windows);
        game::ViewManager::resetForTests();
        game::ViewManager::instance().initialize();
        // A fatal failure inside a helper ends only the helper; the wrapper makes it end SetUp
        // too.
        ASSERT_NO_FATAL_FAILURE(buildCountry());
        seconds(0.6);
        game::NoobData::resCmpl = game::NoobData::motCmpl = true;
        // Frames sent while the map was being built are counted here, so the tests can look for
        // framesBefore plus the ones they cause.
        framesBefore = server->frames(2).size();
    }
    // The clock is reset because one test sets it. Panels are removed while their manager still
    // has its parent, and the base goes last because it set up what the rest stands on.
    void TearDown() override {
        game::HeartBeat::resetForTests();
        engine::GameConfig::WIDTH_HEIGHT_RATIO = keptRatio;
        engine::PanelManager::instance().removeAllPanel();
        game::ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
        CountryMapFixture::TearDown();
    }
    // Puts a level 2 resource point at (100, 300) and opens its pop-up through the game's own
    // choice of class. Owner 0 gives the free one, 77 the player's own and 99 another player's.
    // The result is null if nothing opened or if another class did, so asserting on it also checks
    // the choice.
    template <typename Render>
    std::shared_ptr<Render> tapPoint(uint32_t kind, uint64_t owner, uint32_t theirAlliance = 0) {
        auto build = object(POINT, 100, 300, game::CountryBuildLogic::RESOURCE);
        build->sType = kind;
        build->sLev = 2;
        build->i64Owner = game::UInt64::fromValue(owner);
        build->i64ObjID = game::UInt64::fromValue(555);
        build->nParam5 = theirAlliance;
        push(build);
        rt::Point cell{100, 300};
        game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
        const auto& open = game::Suspend::openSuspends();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }
    // Plays the server's answer 5204: the message number, then the fields as the game itself
    // writes them, handed straight to the receiver without the network. The kind is always 3 and
    // the level 2, whatever tapPoint was given.
    static void detail(uint64_t id, uint32_t left, uint32_t total, uint32_t speed, uint32_t start,
                       uint32_t owner, const std::string& name) {
        game::MapResourceDataReceiveVo tile;
        tile.i64MapDataID = game::UInt64(uint32_t(id), 0);
        tile.sResourceType = 3;
        tile.sResourceLev = 2;
        tile.nLeftCapa = left;
        tile.nTotalCapa = total;
        tile.nCollectSpeed = speed;
        tile.nCollectStartTime = start;
        tile.idOwner = owner;
        tile.sUserName = name;
        Bytes frame = nettest::WireBytes().u16(5204);
        const Bytes fields = game::FieldsWrite::bytesOf(tile);
        frame.insert(frame.end(), fields.begin(), fields.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    // Sends the one-second event by hand, so a test moves a gathering on without waiting.
    static void tick() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }

    std::shared_ptr<rt::Sprite> windows;
    size_t framesBefore = 0;
    std::string keptRatio;
};

TEST_F(ResourcePopupsTest, AFreeWoodPointShowsItsDetailAndGatherOpensTheSendTroopsPanel) {
    auto popup = tapPoint<game::MapResourceNullRender>(3, 0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->suspendId(), "MapResourceDataRender");
    EXPECT_EQ(popup->resIconName(), "img_wood_s");
    const auto frames = server->frames(framesBefore + 1);
    ASSERT_EQ(frames.size(), framesBefore + 1);
    // Bytes 2 and 3 hold the message number, low byte first. Opening the pop-up alone has sent the
    // 5205 request.
    EXPECT_EQ(frames.back()[2] | frames.back()[3] << 8, 5205);

    detail(POINT + 1, 1, 0, 0, 0, 0, "");
    EXPECT_EQ(popup->resIconNum()->value(), 0u) << "another point's answer";
    // Owner 0 goes with a name on purpose: the owner line must follow the id and still say
    // unoccupied.
    detail(POINT, 4000, 0, 0, 0, 0, "Someone");
    EXPECT_EQ(popup->resIconNum()->value(), 4000u);
    EXPECT_EQ(popup->resOwner()->valueText()->text(),
              TypeTexts::word("map.country.resourceDataRender.resUnoccupied"));
    detail(POINT, 3900, 0, 0, 0, 0, "");
    EXPECT_EQ(popup->resIconNum()->value(), 3900u) << "a second answer overwrites";

    tap(popup->gatherBtn());
    // Gathering closes the pop-up and leaves a pending march aimed at the point's cell, which the
    // send-troops panel then works from.
    EXPECT_FALSE(game::Suspend::hasOne());
    auto march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    EXPECT_EQ(march->marchType, game::MapMarchType::MARCH_TYPE_COLLECT);
    EXPECT_EQ(march->pos, (rt::Point{100, 300}));
    EXPECT_TRUE(engine::PanelManager::instance().getPanel(
        engine::Mediator::classNameOf<game::ChooseArmyOutMediator>()));
}

TEST_F(ResourcePopupsTest, APointOfAnUnknownKindOpensWithTheDefaultIcon) {
    // Kind 0 names no resource: its picture name would be the bare "_s".
    std::shared_ptr<game::MapResourceNullRender> popup;
    ASSERT_NO_THROW(popup = tapPoint<game::MapResourceNullRender>(0, 0));
    ASSERT_TRUE(popup);
    // This is the same picture name that kind 3 gives, so wood serves as the fallback.
    EXPECT_EQ(popup->resIconName(), "img_wood_s");
}

TEST_F(ResourcePopupsTest, InAnotherKingdomTheFreePointsButtonsStayLocked) {
    game::CountryData::getInstance().curServerGroup = 8;
    // The point is added by hand because tapPoint does not set the server group.
    auto build = object(POINT, 100, 300, game::CountryBuildLogic::RESOURCE);
    build->sServerGroup = 8;
    build->sType = 3;
    game::MapInfoData::getInstnace().add(build);
    rt::Point cell{100, 300};
    game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
    ASSERT_TRUE(game::Suspend::hasOne());
    auto popup = std::dynamic_pointer_cast<game::MapResourceNullRender>(
        game::Suspend::openSuspends().back()->itemRender());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->collectBtn()->visible());
    // Enabling the button again must have no effect; a later refresh could otherwise unlock it.
    popup->gatherBtn()->setEnabled(true);
    EXPECT_FALSE(popup->gatherBtn()->enabled());
    EXPECT_FALSE(popup->infoBtn()->enabled());
}

TEST_F(ResourcePopupsTest, TheOwnGatheringCountsOnItsBarAndClosesAtTheTotal) {
    // The server clock is set in milliseconds, while the answer's start time is in seconds, hence
    // the value a thousand times smaller below.
    game::HeartBeat::getInstance().setSeverTime(1'000'000'000'000);
    const uint32_t now = 1'000'000'000;
    auto popup = tapPoint<game::MapResourceSelfRender>(3, 77);
    ASSERT_TRUE(popup);
    detail(POINT, 1000, 12, 20000, now - 5, 77, "Me");
    // Five seconds at 2 a second give 10, which leaves 990 of the 1000.
    EXPECT_EQ(popup->gathering().count(), 10);
    EXPECT_EQ(popup->resIconNum()->value(), 990u);
    tick();
    // One more second reaches the total of 12. The local pointer keeps the closed pop-up alive, so
    // its count can still be read.
    EXPECT_EQ(popup->gathering().count(), 12);
    EXPECT_FALSE(game::Suspend::hasOne()) << "closed at the total";

    popup = tapPoint<game::MapResourceSelfRender>(3, 77);
    tap(popup->recallBtn());
    // Three frames are expected: a 5205 request for each of the two openings, then the recall.
    auto frames = server->frames(framesBefore + 3);
    ASSERT_EQ(frames.size(), framesBefore + 3);
    EXPECT_EQ(frames.back()[2] | frames.back()[3] << 8, 5207);
    // The first field after the message number is the action, and recalling sends 2.
    EXPECT_EQ(frames.back()[4] | frames.back()[5] << 8, 2);
}

TEST_F(ResourcePopupsTest, AnAllysGatheringCannotBeScoutedOrAttacked) {
    game::CityData::player->allianceId = 5;
    // The third argument is the alliance of the point's owner, here equal to the player's.
    auto popup = tapPoint<game::MapResourceOtherRender>(3, 99, 5);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->scoutBtn()->enabled());
    EXPECT_FALSE(popup->attackBtn()->enabled());
    EXPECT_TRUE(popup->infoBtn()->enabled());
    // The pop-up is closed and opened again so that it is built under the new alliance.
    game::Suspend::closeAll();
    game::CityData::player->allianceId = 6;
    popup = tapPoint<game::MapResourceOtherRender>(3, 99, 5);
    EXPECT_TRUE(popup->attackBtn()->enabled());
    tap(popup->attackBtn());
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    // Attacking an occupied point still sets up a collect march, the same type as gathering from a
    // free one.
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_COLLECT);
}

}  // namespace
}  // namespace countrytest
