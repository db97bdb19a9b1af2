// Logout: nothing of the account stays behind for the next login.

#include <gtest/gtest.h>

#include "game/LoginOutManager.h"
#include "game/core/ShellFixture.h"
#include "game/core/ShowError.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

// Plants account state in process-wide singletons, calls loginOut() and reads the same singletons
// back. Stores such as this one, registered with InterFaceManager, are reached through
// dataDispose(), and counting the calls shows that a logout clears each store once rather than
// merely at least once. Other checks follow the bus events a logout fires and the city slots it
// rewrites.
struct Store : game::IDataDispose {
    int cleared = 0;
    void dataDispose() override { ++cleared; }
};

class LoginOutManagerTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        game::SocketLogic::getInstance().initialize();  // as the start-up does
        // A fresh city for each test, without slots or a layout until cityWithLayout() adds them.
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    }

    // A layout of two slots (a farm lot and a free lot) and the server's buildings on them.
    void cityWithLayout() {
        auto& city = *game::CityData::cityDataFull;
        city.cityCfg = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
            R"(<city><build><item index="1" buildType="17" x="5" y="6"/><item index="2" buildType="100"/></build></city>)"));
        // Three slots against two layout items: index 3 has no item, which covers the slot a
        // logout must leave alone. The shared start values differ from what the layout gives, so a
        // reset shows in type, level, status and id.
        for (uint32_t index : {1u, 2u, 3u}) {
            game::BuildDataVo slot;
            slot.index = index;
            slot.id = game::UInt64(1000 + index, 0);
            slot.type = 19;
            slot.level = 7;
            slot.status = 2;
            slot.oldStatus = 2;
            slot.x = 5;
            // Slot 2 also gets 17 here although its layout item says 100, so a type of 100 after
            // the logout can only come from the layout, not from this field.
            slot.defaultType = 17;
            city.buildData.push_back(slot);
        }
    }
};

TEST_F(LoginOutManagerTest, EveryStoreAndFlagOfTheAccountIsCleared) {
    Store store;
    game::InterFaceManager::getInstance().add(&store);
    nettest::LoopbackGameConnection server;
    game::AllianceHelpInfo help;
    help.i64HelpID = game::UInt64(9, 0);
    game::AllianceHelpData::getInstance().pushOne(help);
    game::TechInfoData::getInstance().createTechList().push_back(std::make_shared<game::TechItemVo>());
    game::CityTempData::getInstance().isHasReqMapInfo = true;
    game::DayLoginLogic::autoFlag = true;
    engine::ButtonCoolDownManager::getInstatnce().coolDown("time");
    game::LoginData::getInstance().kicking = true;
    game::LoginData::getInstance().kickCode = 0;

    game::LoginOutManager::getInstance().loginOut();

    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    EXPECT_FALSE(game::CommonNet::GAME_SOCKET);
    EXPECT_EQ(store.cleared, 1);
    EXPECT_EQ(game::AllianceHelpData::getInstance().length(), 0u);
    EXPECT_FALSE(game::TechInfoData::getInstance().hasData());
    EXPECT_FALSE(game::CityTempData::getInstance().isHasReqMapInfo);
    EXPECT_FALSE(game::DayLoginLogic::autoFlag);
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().coolingFlags().empty());
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
    // The manager was given the address of a local, so it has to be taken out before the test
    // returns. The checks above are EXPECTs, so a failed one still gets here.
    game::InterFaceManager::getInstance().remove(&store);
}

TEST_F(LoginOutManagerTest, TheFollowedAndPendingMarchAndTheOtherKingdomsAddressGo) {
    auto& country = game::CountryData::getInstance();
    country.followMarchId = "12";
    country.mReqFollowing = true;
    country.mMarch = std::make_shared<game::MarchWithVo>();
    country.curLoginIP = "10.0.0.9";
    country.curLoginPort = 9001;
    country.curServerGroup = 4;
    game::LoginOutManager::getInstance().loginOut();
    EXPECT_EQ(country.followMarchId, "");
    EXPECT_FALSE(country.mReqFollowing);
    EXPECT_EQ(country.mMarch, nullptr);
    // The address is an optional and must end without a value; an empty string would not pass.
    EXPECT_FALSE(country.curLoginIP.has_value());
    EXPECT_EQ(country.curLoginPort, 0u);
    EXPECT_EQ(country.curServerGroup, 4u);  // the next city information sets it
}

TEST_F(LoginOutManagerTest, NoCredentialStaysAndTheKeepAliveStops) {
    using engine::GameConfig;
    GameConfig::GAME_USERPASS = "game-secret";
    GameConfig::PLATFORM_USERPASS = "platform-secret";
    GameConfig::PLATFORM_LOGIN_DATA = R"({"username":"bob","password":"platform-secret"})";
    game::HeartBeat& clock = game::HeartBeat::getInstance();
    clock.setSeverTime(1'700'000'000'000);
    advance(1000);
    // Without a running clock here, the check that the logout stops it would pass for nothing.
    ASSERT_TRUE(clock.running());

    game::LoginOutManager::getInstance().loginOut();

    EXPECT_TRUE(GameConfig::GAME_USERPASS.empty());
    EXPECT_TRUE(GameConfig::PLATFORM_USERPASS.empty());
    EXPECT_TRUE(GameConfig::PLATFORM_LOGIN_DATA.empty());
    EXPECT_FALSE(clock.running());
    // The clock keeps its time until the next login sets it; no keep-alive falls due.
    const int64_t frozen = clock.systemDate();
    // Times are in milliseconds: 1'700'000'000'000 plus the 1000 advanced before the logout. A
    // further 60000 then adds nothing.
    EXPECT_EQ(frozen, 1'700'000'001'000);
    advance(60000);
    EXPECT_EQ(clock.systemDate(), frozen);
    EXPECT_FALSE(clock.running());
}

TEST_F(LoginOutManagerTest, TheOrderOfTheStepsOnTheCountryMap) {
    setUpDialogs();
    cityWithLayout();
    // This flag and the layout above are what bring the map switch and the slot reset into the
    // sequence; the last test has neither and sees neither event.
    game::CountryData::getInstance().countrying = true;
    auto zero = std::make_shared<game::NoobZero>();
    game::NoobZero::instance() = zero;
    std::vector<int> tips;
    game::NoobManager::getInstance().setTipsChecker([&](int type) { tips.push_back(type); });
    game::showError(5029, 2, true);
    shelltest::BusLog bus({game::ViewManager::REMOVE_ALL_PANEL, game::EventType::BE_IN_NOOB,
                           game::EventType::CHANGE_SCREEN_2_COUNTRY, game::EventType::CITY_BUILD_RESET});
    // Writes into the same list as the bus log, so a direct call and the bus events can be
    // compared as one sequence.
    struct Order : game::IDataDispose {
        shelltest::BusLog* bus;
        void dataDispose() override { bus->lines.push_back("dataDispose"); }
    } order;
    // Set before the logout, because dataDispose() follows this pointer unchecked.
    order.bus = &bus;
    game::InterFaceManager::getInstance().add(&order);

    game::LoginOutManager::getInstance().loginOut();

    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    EXPECT_FALSE(game::NoobZero::instance());
    EXPECT_EQ(tips, (std::vector<int>{0}));
    // The stores are disposed last, after the panels, the tutorial, the map and the slots have had
    // their events.
    EXPECT_EQ(bus.lines,
              (std::vector<std::string>{"remove_all_panel", "be_in_noob", "change_screen_2_country",
                                        "cityBuildReset", "dataDispose"}));
    game::InterFaceManager::getInstance().remove(&order);
}

TEST_F(LoginOutManagerTest, TheCitySlotsGoBackToTheirLayout) {
    cityWithLayout();
    game::LoginOutManager::getInstance().loginOut();
    const auto& slots = game::CityData::cityDataFull->buildData;
    struct Expected {
        uint32_t type, level, status;
        bool idSet;
    };
    // Slots 1 and 2 are in the layout; slot 3 is not and stays as it was.
    const std::vector<Expected> expected = {{17, 1, 0, false}, {100, 1, 0, false}, {19, 7, 2, true}};
    // Slot 1, for example, goes from type 19, level 7, status 2 and id 1001 to type 17, level 1,
    // status 0 and id 0.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].type, expected[i].type);
        EXPECT_EQ(slots[i].level, expected[i].level);
        EXPECT_EQ(slots[i].status, expected[i].status);
        EXPECT_EQ(slots[i].id.value() != 0, expected[i].idSet);
        // These three fields survive in reset slots too: slot 2 keeps x = 5 though its layout item
        // has no x.
        EXPECT_EQ(slots[i].oldStatus, 2u);
        EXPECT_EQ(slots[i].x, 5u);
        EXPECT_EQ(slots[i].defaultType, 17u);
    }
}

TEST_F(LoginOutManagerTest, ALogoutInTheHomeCityOrWithoutALayoutFiresNoSwitch) {
    // The log listens for these two events alone, so others that a logout fires do not upset the
    // empty check.
    shelltest::BusLog bus({game::EventType::CHANGE_SCREEN_2_COUNTRY, game::EventType::CITY_BUILD_RESET});
    game::LoginOutManager::getInstance().loginOut();
    EXPECT_TRUE(bus.lines.empty());
}

}  // namespace
