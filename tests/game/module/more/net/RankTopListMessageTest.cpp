// The ranking reply 5124: its refusals, whole or cut down to the result.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "runtime/app/Log.h"

namespace {

using featuretest::Bytes;
using featuretest::WireBytes;

// Feeds hand-built reply bodies through the fixture's receive, then compares the error shown, the
// player ids held by the RankTopListData singleton and the log. The singleton outlives a single
// test, so it is emptied in SetUp and again before each case; otherwise a list stored by one case
// could pass for the next one's.
class RankTopListMessageTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        game::RankTopListData::getInstance().dataDispose();
    }
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5124><result9>No such ranking</result9></protocol5124></errorCode>
</language>)";
    }
    // One frame of ranking 1 with one line for player 7.
    static Bytes ranking(uint32_t result) {
        game::RankTopListReceiveVo vo;
        vo.sRank = 4;
        vo.sCount = 1;
        vo.stInfo = {std::make_shared<game::RankToplistInfoVo>(
            game::RankToplistInfoVo{7, 1, game::UInt64(900, 0), {}, "Harrowgate"})};
        // The result travels beside a full body, so ranking(9) is a refusal that still carries
        // player 7's line.
        return nettest::replyOf(1, result, vo);
    }
};

TEST_F(RankTopListMessageTest, ARefusalShowsItsErrorAlsoWhenItCarriesNoBody) {
    struct Case {
        std::string what;
        Bytes body;
        std::string error;
        std::vector<uint32_t> stored;
    };
    // A refusal does not keep a list from being stored: result 9 with its frame leaves {7}, while
    // the header alone leaves the list empty.
    const Case cases[] = {
        {"accepted", ranking(0), "", {7}},
        {"refused with its frame", ranking(9), "No such ranking", {7}},
        {"refused with the result alone", header(1, 9), "No such ranking", {}},
    };
    for (const Case& c : cases) {
        game::RankTopListData::getInstance().dataDispose();
        rt::LogCapture log;
        receive(game::Protocol::RANK_TOPLIST_INFO, c.body);
        EXPECT_EQ(errorShown(), c.error) << c.what;
        EXPECT_EQ(game::RankTopListData::getInstance().list(), c.stored) << c.what;
        // The header-only body ends before the ranking's fields, yet it must count as a refusal
        // and not as a broken frame.
        EXPECT_FALSE(log.contains("[ERROR] frame 5124 dropped")) << c.what;
    }
}

}  // namespace
