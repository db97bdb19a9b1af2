// The alliance members to send marches to (5106).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketPlace.h"
#include "game/module/marketplace/logic/MarketPlaceNetLogic.h"
#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/ReplyFrames.h"

namespace {

using game::MarketPlaceData;
using nettest::Bytes;
using nettest::WireBytes;
using P = game::Protocol;

// Feeds encoded 5106 answers through the reply path and checks the member list they leave in
// MarketPlaceData and how often listeners are told. A request empties the list, the frames of the
// answer fill it again, and the listener hears of it when the last frame is in. Result 2 marks a
// frame with more to follow, 3 and 0 complete the answer, and 1 and 4 are refusals. The fixture is
// the registered listener and counts its calls in told.
constexpr uint32_t OWN_CITY = 100;

struct Member {
    uint32_t id;
    std::string name;
};

Bytes memberFrame(uint32_t result, const std::vector<Member>& members) {
    game::MarketPlaceReceiveVo frame;
    frame.sResult = result;
    for (const Member& m : members)
        frame.stInfo.push_back(std::make_shared<game::MarketPlaceVo>(game::MarketPlaceVo{.idMember = m.id,
                                                                                         .sIcon = 2,
                                                                                         .sRank = 1,
                                                                                         .sPosX = 310,
                                                                                         .sPosY = 220,
                                                                                         .nCurServerGroup = 1,
                                                                                         .szName = m.name}));
    // The count is taken from the list itself, so the two agree in the encoded frame.
    frame.sCount = static_cast<uint32_t>(frame.stInfo.size());
    return game::FieldsWrite::bytesOf(frame);
}

class MarketPlaceTest : public nettest::ReplyFrames, public game::IMarketPlace {
protected:
    void SetUp() override {
        // This text opens the error dialog that the refusal test compares word for word.
        SetUpReplies(R"(<language><tempWord6>Error (</tempWord6></language>)");
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // The own city must be known before an answer is read, since its id decides which member
        // is left out.
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::InterFaceManager::getInstance().add(this);
    }
    void TearDown() override {
        // The listener leaves the manager before the base tears down, so the manager keeps no
        // pointer to a finished test.
        game::InterFaceManager::getInstance().remove(this);
        ReplyFrames::TearDown();
    }
    void update() override { ++told; }
    static MarketPlaceData& members() { return MarketPlaceData::getInstance(); }

    int told = 0;
};

TEST_F(MarketPlaceTest, AnAnswerInFramesLeavesOutTheOwnCityAndIsToldOnce) {
    auto left = std::make_shared<game::MarketPlaceVo>();
    left->idMember = 300;
    members().pushOne(left);  // from an earlier answer
    game::MarketPlaceNetLogic::getMarkList();
    expectFrames({{P::ALLIANCE_MARKETPLACE, WireBytes().u16(0).u16(0)}});
    // The request alone has emptied the list, before any answer: member 300 would otherwise be
    // mixed with the new members.
    EXPECT_TRUE(members().list().empty());
    reply(P::ALLIANCE_MARKETPLACE, memberFrame(2, {{201, "Ann"}, {OWN_CITY, "Me"}, {202, "Bob"}}));
    // Result 2 promises another frame, so the members are already stored but listeners still wait.
    EXPECT_EQ(told, 0);
    // A member listed twice stands once, with the last record, at its first place.
    reply(P::ALLIANCE_MARKETPLACE, memberFrame(3, {{203, "Cid"}, {201, "Annie"}}));
    EXPECT_EQ(told, 1);
    // The own city 100 is missing, and 201 keeps the first place it took in frame one even though
    // its record was replaced in frame two.
    EXPECT_EQ(members().list(), (std::vector<uint32_t>{201, 202, 203}));
    EXPECT_EQ(members().getOne(201)->szName, "Annie");
    EXPECT_EQ(members().getOne(202)->sPosX, 310u);
    EXPECT_EQ(members().getOne(202)->sPosY, 220u);
}

TEST_F(MarketPlaceTest, RefusalsAreShownAndTellNobody) {
    for (uint32_t result : {1u, 4u}) {
        SCOPED_TRACE(result);
        // A refusal is sent as its result alone, with no count or members behind it.
        reply(P::ALLIANCE_MARKETPLACE, WireBytes().u16(result));
        EXPECT_EQ(dialog(), "Error (5106，result：" + std::to_string(result) + "）");
        EXPECT_TRUE(members().list().empty());
        EXPECT_EQ(told, 0);
    }
    // A result of 0 completes an answer in a single frame, and listeners are told even though it
    // lists nobody. The count is still 0 from the refusals, so 1 means exactly one call.
    reply(P::ALLIANCE_MARKETPLACE, memberFrame(0, {}));
    EXPECT_EQ(told, 1);
}

}  // namespace
