/*
 * Checks the decoding of the city's replies at two levels. The first tests hand raw bytes to a
 * single reader and compare the fields, including an optional report block and a count larger than
 * the data. The parameterised test sends a framed reply through the receive manager and judges it
 * by the log alone: an error line exactly when the result is refused, and no line about a dropped
 * frame. Its bodies are nothing but the 4-byte header, so reading on after a refusal would run out
 * of bytes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

// Keeps the bytes beside the reader built on them. Members are initialised in the order of their
// declaration, so bytes has to stand before in. The parameter has the same name, hence
// this->bytes.
struct Body {
    explicit Body(const Bytes& bytes) : bytes(bytes, rt::Endian::Little), in(this->bytes) {}
    rt::ByteArray bytes;
    game::WireReader in;
};

TEST(ResourceCollectReceive, ReadsTheReportsOnlyWhenBytesRemain) {
    // These are the 16 bytes of the fixed fields with nothing behind them. The low half of the id
    // comes first: 1 * 4294967296 + 9 = 4294967305.
    Body plain(WireBytes().u32(18).u64(9, 1).u32(250));
    auto vo = game::ResourceCollectReceive::decodeCollect(1, 0, plain.in);
    EXPECT_EQ(vo.nBuildType, 18u);
    EXPECT_EQ(vo.i64BuildID.toString(), "4294967305");
    EXPECT_EQ(vo.nParam, 250u);
    EXPECT_FALSE(vo.reports);

    Body withReports(WireBytes()
                         .u32(0)
                         .u64(0, 0)
                         .u32(0)
                         .u16(1)
                         .u16(2)
                         .u64(5, 0)
                         .u32(10)
                         .u32(11)
                         .u32(12)
                         .u64(6, 0)
                         .u32(20)
                         .u32(21)
                         .u32(22));
    vo = game::ResourceCollectReceive::decodeCollect(1, 0, withReports.in);
    ASSERT_TRUE(vo.reports);
    EXPECT_EQ(vo.reports->sEndFlag, 1u);
    ASSERT_EQ(vo.reports->stMsg.size(), 2u);
    // The second report comes out right only if the first took exactly 20 bytes.
    const auto& second = vo.reports->stMsg[1];
    EXPECT_EQ(second.idBuild, game::UInt64(6, 0));
    EXPECT_EQ(second.nLastCollectTime, 20u);
    EXPECT_EQ(second.nLastUpdateTime, 21u);
    EXPECT_EQ(second.nRecoverData, 22u);
}

TEST(ResourceCollectReceive, ACountBeyondTheReportsIsRefused) {
    // A count of 65535 would need 65535 * 20 bytes, but only 20 remain, enough for one report.
    Body body(WireBytes().u32(0).u64(0, 0).u32(0).u16(1).u16(0xFFFF).zeros(20));
    EXPECT_THROW(game::ResourceCollectReceive::decodeCollect(1, 0, body.in), rt::DecodeError);
}

TEST(GameTipsReceive, ReadsEveryPair) {
    Body body(WireBytes().u32(2).u16(12).u16(1).u16(3).u16(40));
    const auto vo = game::FieldsRead::record<game::GameTipsReceiveVo>(body.in);
    std::vector<std::pair<uint32_t, uint32_t>> tips;
    for (const auto& tip : vo.stTips) tips.emplace_back(tip->sType, tip->sCount);
    EXPECT_EQ(tips, (std::vector<std::pair<uint32_t, uint32_t>>{{12, 1}, {3, 40}}));
}

// Success values and refused results of the readers that check theirs. A
// refused result ends the reading: the rest of the body, however short, is
// not read, so the frame is not dropped as malformed.
struct ResultCase {
    const char* name;
    uint32_t protocol;
    Bytes body;
    bool refused;
};

class ReplyResults : public nettest::NetTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ReplyResults, RefuseOnlyTheirErrorResults) {
    const auto& c = GetParam();
    rt::LogCapture log;
    Bytes frame = nettest::serverFrame(c.protocol, c.body);
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    // rfind at position 0 matches only at the start of a line, and the protocol number ties the
    // error to this reply.
    bool errorLine = false;
    for (const auto& line : log.lines())
        errorLine |=
            line.rfind("[ERROR]", 0) == 0 && line.find(std::to_string(c.protocol)) != std::string::npos;
    EXPECT_EQ(errorLine, c.refused);
    EXPECT_FALSE(log.contains("dropped"));
}

Bytes header(uint32_t action, uint32_t result) {
    return WireBytes().u16(action).u16(result);
}

// Results 14 and 15 are accepted for CITY_BUILD_INFO while 3 is refused, so a reader cannot treat
// each result other than 0 as an error.
INSTANTIATE_TEST_SUITE_P(
    Results, ReplyResults,
    ::testing::Values(ResultCase{"build_page", game::Protocol::CITY_BUILD_INFO, header(3, 14), false},
                      ResultCase{"build_end", game::Protocol::CITY_BUILD_INFO, header(3, 15), false},
                      ResultCase{"build_error", game::Protocol::CITY_BUILD_INFO, header(1, 3), true},
                      ResultCase{"queue_error", game::Protocol::TIME_QUEUE, header(1, 2), true},
                      ResultCase{"collect_error", game::Protocol::RESOURCE_COLLECT, header(1, 1), true},
                      ResultCase{"tips_error", game::Protocol::GAME_TIPS, header(1, 9), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
