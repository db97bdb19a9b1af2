// The initial request batch, as the server receives it: its fixed order, the
// requests that depend on the player's state, and the tutorial rendezvous.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/SystemInitNetLogic.h"
#include "game/core/ShellFixture.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/BuildType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"

namespace {

using Requests = std::vector<std::string>;

// The requests every batch sends, in order, for a player without alliance,
// technologies, prison or laid-out map.
const Requests kBase = {"5001/1", "5001/2",  "5001/102",  "5095/0",  "5001/103", "5004/2", "5001/1000",
                        "5029/1", "5096/0",  "5001/1001", "5207/10", "5021/1",   "5135/3", "5135/4",
                        "5093/1", "5008/10", "5012/1",    "5032/1",  "5091/1",   "5013/3", "5125/1",
                        "5123/1", "5139/1",  "5008/15",   "5130/5",  "5118/1",   "5014/1", "5028/1"};

// `base` with `request` put right after `after` (or removed when `after` is empty).
Requests with(Requests base, const std::string& request, const std::string& after) {
    auto at = std::find(base.begin(), base.end(), after);
    base.insert(at == base.end() ? at : at + 1, request);
    return base;
}
Requests without(Requests base, const std::string& request) {
    base.erase(std::find(base.begin(), base.end(), request));
    return base;
}

struct TechObserver : game::ITechUpdate {
    std::vector<uint32_t> calls;
    void update(uint32_t techId) override { calls.push_back(techId); }
};

class CoreLogicTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        game::ChatData::resetForTests();
        data = std::make_shared<game::MyStaticData>();
        engine::Pools::staticData = data;
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        server = std::make_unique<nettest::LoopbackGameConnection>();
        game::CoreLogic::getInstance().initialize();
    }
    void TearDown() override {
        server.reset();
        game::ChatData::resetForTests();
        ShellFixture::TearDown();
    }

public:
    void build(uint32_t type, uint32_t level, uint32_t status = 0) {
        game::BuildDataVo slot;
        slot.type = type;
        slot.level = level;
        slot.status = status;
        slot.index = static_cast<uint32_t>(game::CityData::cityDataFull->buildData.size() + 1);
        game::CityData::cityDataFull->buildData.push_back(slot);
    }

    // Fires "cityInitComplete" and returns "protocol/action" of each request the server then received.
    Requests batch() {
        const size_t before = nettest::splitFrames(server->received()).size();
        dispatch(game::EventType::CITY_INIT_COMPLETE);
        const size_t sent = game::SendActionManager::getInstance().sendPackageCount;
        Requests out;
        auto frames = server->frames(sent);
        for (size_t i = before; i < frames.size(); ++i) {
            const auto& f = frames[i];
            out.push_back(std::to_string(f[2] | f[3] << 8) + "/" + std::to_string(f[4] | f[5] << 8));
        }
        return out;
    }

    // Fires "cityInitComplete" and returns each request's protocol and body, as hex.
    std::vector<std::pair<uint32_t, std::string>> batchBodies() {
        dispatch(game::EventType::CITY_INIT_COMPLETE);
        std::vector<std::pair<uint32_t, std::string>> out;
        for (const auto& f : server->frames(game::SendActionManager::getInstance().sendPackageCount)) {
            // Length and protocol before the body, counter and check value behind it.
            nettest::Bytes body(f.begin() + 4, f.end() - 8);
            out.emplace_back(f[2] | f[3] << 8, nettest::hex(body));
        }
        return out;
    }

    std::shared_ptr<game::MyStaticData> data;
    std::unique_ptr<nettest::LoopbackGameConnection> server;
};

TEST_F(CoreLogicTest, TheBatchFollowsThePlayersState) {
    struct Case {
        const char* name;
        std::function<void(CoreLogicTest&)> given;
        Requests expected;
    };
    const std::vector<Case> cases = {
        {"a new player", [](CoreLogicTest&) {}, kBase},
        {"an alliance member: help list and alliance chat",
         [](CoreLogicTest&) { game::CityData::player->allianceId = 7; },
         with(with(kBase, "5102/1", "5093/1"), "5130/6", "5130/5")},
        {"an alliance member whose alliance chat query was lost: a city start asks again",
         [](CoreLogicTest&) {
             game::CityData::player->allianceId = 7;
             game::ChatData::getInstance().sending = true;
         },
         with(with(kBase, "5102/1", "5093/1"), "5130/6", "5130/5")},
        {"technologies already known",
         [](CoreLogicTest&) {
             game::TechInfoData::getInstance().createTechList().push_back(
                 std::make_shared<game::TechItemVo>());
         },
         without(kBase, "5093/1")},
        {"a prison", [](CoreLogicTest& t) { t.build(game::BuildType::PRISON, 1); },
         with(kBase, "5120/1", "5091/1")},
        {"a prison still being built", [](CoreLogicTest& t) { t.build(game::BuildType::PRISON, 1, 1); },
         kBase},
        {"a treasury whose first level waits for a level-3 city hall",
         [](CoreLogicTest& t) {
             game::BuildUplevCfgVo level;
             level.prebuildtype1 = game::BuildType::FORTRESS;
             level.prebuildlev1 = 3;
             t.data->buildUplev.add(game::BuildType::TREASURY * 100 + 1, level);
             t.build(game::BuildType::FORTRESS, 2);
         },
         without(kBase, "5123/1")},
        {"a treasury at level 2 is never locked",
         [](CoreLogicTest& t) {
             game::BuildUplevCfgVo level;
             level.prebuildtype1 = game::BuildType::FORTRESS;
             level.prebuildlev1 = 3;
             t.data->buildUplev.add(game::BuildType::TREASURY * 100 + 1, level);
             t.build(game::BuildType::TREASURY, 2);
         },
         kBase},
        {"a laid-out city map: the tutorial step comes last",
         [](CoreLogicTest&) { game::CityTempData::getInstance().isMapLayed = true; },
         with(kBase, "5007/1", "5028/1")},
        {"a laid-out city map while kicked",
         [](CoreLogicTest&) {
             game::CityTempData::getInstance().isMapLayed = true;
             game::LoginData::getInstance().kicking = true;
         },
         kBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.given(*this);
        EXPECT_EQ(batch(), c.expected);
    }
}

// Every request of the batch, byte for byte, for an alliance member of city
// 42 with a prison: the fields the batch sets and zeros everywhere else.
TEST_F(CoreLogicTest, EveryRequestOfTheBatchCarriesItsFullBody) {
    using nettest::WireBytes;
    game::CityData::player->allianceId = 7;
    game::CityData::cityDataFull->cityId = 42;
    build(game::BuildType::PRISON, 1);
    auto system = [](uint32_t action) { return WireBytes().u16(action).u16(0).u32(0).u32(0); };
    auto chat = [](uint32_t action, uint32_t page) {
        return WireBytes()
            .u16(action)
            .u16(0)
            .u32(0)
            .u32(0)
            .zeros(8 + 32)
            .u32(0)
            .u32(0)
            .u32(page)
            .zeros(12)
            .u16(0)
            .u16(2)
            .zeros(2);
    };
    const std::vector<std::pair<uint32_t, nettest::Bytes>> expected = {
        {5001, system(1)},
        {5001, system(2)},
        {5001, system(102)},
        {5095, WireBytes().zeros(80)},
        {5001, system(103)},
        {5004, WireBytes().u16(2).u16(0)},
        {5001, system(1000)},
        {5029, WireBytes().u16(1).u16(0).u32(1001).zeros(28)},
        {5096, WireBytes().u16(0).u16(0).u64(42, 0)},
        {5001, system(1001)},
        {5207, WireBytes().u16(10).u8(0).u8(0).u16(0).u16(0).zeros(20 + 16)},
        {5021, WireBytes().u16(1).u16(0).zeros(24)},
        {5135, WireBytes().u16(3).u16(0).zeros(20)},
        {5135, WireBytes().u16(4).u16(0).zeros(20)},
        {5093, WireBytes().u16(1)},
        {5102, WireBytes().u16(1).u16(0).zeros(16)},
        {5008, WireBytes().u16(10).u16(0).u32(0)},
        {5012, WireBytes().u16(1).u16(0).zeros(32)},
        {5032, WireBytes().u16(1).u16(0).zeros(16)},
        {5091, WireBytes().u16(1).u16(0).u32(0)},
        {5120, WireBytes().u16(1).u16(0).u64(0, 0).u32(0)},
        {5013, WireBytes().u16(3).u16(0).u32(0)},
        {5125, WireBytes().u16(1).u16(0).u32(0)},
        {5123, WireBytes().u16(1).u16(0).zeros(12)},
        {5139, WireBytes().u16(1).u16(0).zeros(8)},
        {5008, WireBytes().u16(15).u16(0).u32(0)},
        {5130, chat(5, 0)},
        {5130, chat(6, 1)},
        {5118, WireBytes().u16(1).u16(0).zeros(40)},
        {5014, WireBytes().u16(1).u16(0).zeros(12)},
        {5028, WireBytes().u16(1).u16(0).zeros(20)},
    };
    const auto sent = batchBodies();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::to_string(i + 1) + ". " + std::to_string(expected[i].first));
        EXPECT_EQ(sent[i].first, expected[i].first);
        EXPECT_EQ(sent[i].second, nettest::hex(expected[i].second));
    }
}

TEST_F(CoreLogicTest, EveryCityStreamSendsTheWholeBatchAgain) {
    game::CityData::player->allianceId = 7;
    EXPECT_EQ(batch().size(), kBase.size() + 2);
    // A new city stream asks the alliance chat again, though its first answer never came.
    EXPECT_EQ(batch(), with(with(kBase, "5102/1", "5093/1"), "5130/6", "5130/5"));
    EXPECT_EQ(batch().size(), kBase.size() + 2);
}

TEST_F(CoreLogicTest, TheBatchEmptiesTheHelpListAndTellsTheTechnologyViews) {
    TechObserver views;
    game::InterFaceManager::getInstance().add(&views);
    game::CityData::player->allianceId = 7;
    game::AllianceHelpInfo help;
    help.i64HelpID = game::UInt64(5, 0);
    game::AllianceHelpData::getInstance().pushOne(help);
    game::TechInfoData::getInstance().createTechList().push_back(std::make_shared<game::TechItemVo>());

    batch();
    EXPECT_EQ(game::AllianceHelpData::getInstance().length(), 0u);
    EXPECT_EQ(views.calls, (std::vector<uint32_t>{0}));
    EXPECT_TRUE(game::ChatData::getInstance().sending);
    game::InterFaceManager::getInstance().remove(&views);
}

// The tutorial step is asked for once both the batch has gone out and the
// city map is laid out, whichever comes second.
TEST_F(CoreLogicTest, TheTutorialStepWaitsForTheBatchAndTheLaidOutMap) {
    game::NoobData::zeroed = game::NoobData::inited = true;
    game::SystemInitNetLogic::requestNoob();  // the map is laid out, but no batch yet
    EXPECT_EQ(game::SendActionManager::getInstance().sendPackageCount, 0u);

    EXPECT_EQ(batch(), kBase);
    EXPECT_TRUE(game::CityTempData::getInstance().isHasReqMapInfo);
    EXPECT_TRUE(game::NoobData::zeroed);

    game::CityTempData::getInstance().isMapLayed = true;  // the city scene then asks
    game::SystemInitNetLogic::requestNoob();
    auto frames = server->frames(kBase.size() + 1);
    ASSERT_EQ(frames.size(), kBase.size() + 1);
    // 5007 action 1 for the record 10001.
    const auto& noob = frames.back();
    EXPECT_EQ(std::vector<uint8_t>(noob.begin() + 2, noob.begin() + 12),
              (std::vector<uint8_t>{0x8F, 0x13, 1, 0, 0, 0, 0x11, 0x27, 0, 0}));
    EXPECT_FALSE(game::NoobData::zeroed);
    EXPECT_FALSE(game::NoobData::inited);

    // A logout forgets that the batch went out.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_FALSE(game::CityTempData::getInstance().isHasReqMapInfo);
    EXPECT_TRUE(game::CityTempData::getInstance().isMapLayed);
}

TEST_F(CoreLogicTest, TheBottomBarChecksItsTipsAfterEachBatch) {
    std::vector<int> checks;
    game::NoobManager::getInstance().setTipsChecker([&](int type) { checks.push_back(type); });
    batch();
    batch();
    EXPECT_EQ(checks, (std::vector<int>{1, 1}));
}

}  // namespace
