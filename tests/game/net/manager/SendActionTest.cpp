/*
 * Checks the layout of a sent frame and what may stop one: 16-bit length, 16-bit id, body, 32-bit
 * counter and 32-bit check value, with the length counting the whole frame. The counter lives in
 * SendActionManager and is shared by both connections; the check constants live in FrameCheck and
 * the compressed ids in ZlibProtocol::filter. Since these are shared state, the expected numbers
 * hold only when a test starts with the counter at 0, the default constants and its ids not marked
 * as compressed.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <limits>
#include <stdexcept>

#include "game/core/playerstate/SmallAction.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/FrameCheck.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/SendAction.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/NetTest.h"
#include "runtime/app/Log.h"
#include "runtime/net/TcpSocket.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

void send(game::SendVo& vo) {
    game::SendActionManager::getInstance().sendMsgVo(vo);
}

void sendSmallAction(uint32_t action) {
    game::SmallActionSendVo vo;
    vo.sAction = action;
    send(vo);
}

// The frame of a small action without parameters: 8 bytes of body, so 20 in all.
Bytes smallActionFrame(uint32_t action, uint32_t count) {
    return nettest::clientFrame(game::Protocol::SMALL_ACTION, WireBytes().u16(action).u16(0).u32(0), count);
}

class SendActionTest : public nettest::NetTest {};

TEST_F(SendActionTest, TheEntranceRequestIsTwelveBytesAndTheCounterStartsAtZero) {
    nettest::LoopbackGameConnection connection;
    game::LoginEntranceServerSendVo login;
    send(login);
    send(login);
    auto frames = connection.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // With no body the frame is 2 + 2 + 4 + 4 = 12 bytes. Spelled out field by field, it does not
    // lean on clientFrame as the next check does.
    EXPECT_EQ(nettest::hex(frames[0]),
              nettest::hex(WireBytes().u16(12).u16(101).u32(0).u32(nettest::expectedCheck(101, 0))));
    EXPECT_EQ(nettest::hex(frames[1]), nettest::hex(nettest::clientFrame(101, {}, 1)));
}

TEST_F(SendActionTest, ARequestWithoutAConnectionIsDroppedAndUsesNoCounterValue) {
    sendSmallAction(1);  // no game connection at all
    {
        nettest::LoopbackGameConnection closed;
        closed.socket()->socket()->close();  // held but no longer connected
        sendSmallAction(2);
    }
    // Neither dropped request may use up a value: a gap would put the counter out of step with the
    // frames sent.
    EXPECT_EQ(game::SendActionManager::getInstance().sendPackageCount, 0u);
    nettest::LoopbackGameConnection connection;
    sendSmallAction(3);
    auto frames = connection.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(smallActionFrame(3, 0)));
}

TEST_F(SendActionTest, OneCounterServesBothConnectionsAndOutlivesThem) {
    nettest::LoopbackGameConnection entrance;
    game::LoginEntranceServerSendVo login;
    send(login);  // 0 on the entrance connection
    {
        nettest::LoopbackGameConnection game;
        // Both connections must be current at once: the entrance socket is set here, then each
        // record finds its own connection.
        game::CommonNet::ENTRANCE_SOCKET = entrance.socket();
        sendSmallAction(1);  // 1 on the game connection
        send(login);         // 2 on the entrance connection again
        auto frames = game.frames(1);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(smallActionFrame(1, 1)));
    }
    // A new game connection (a reconnection or a move) continues the count.
    nettest::LoopbackGameConnection next;
    sendSmallAction(2);
    auto frames = next.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(smallActionFrame(2, 3)));
    auto entranceFrames = entrance.frames(2);
    ASSERT_EQ(entranceFrames.size(), 2u);
    // The entrance connection saw 0 and 2; 1 and 3 went to the two game connections.
    EXPECT_EQ(nettest::hex(entranceFrames[1]), nettest::hex(nettest::clientFrame(101, {}, 2)));
}

TEST_F(SendActionTest, TheCounterWrapsAtTwoToThe32) {
    nettest::LoopbackGameConnection connection;
    // The last value before the wrap; the frame after it must carry 0.
    game::SendActionManager::getInstance().sendPackageCount = 0xFFFFFFFF;
    sendSmallAction(1);
    sendSmallAction(2);
    auto frames = connection.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(smallActionFrame(1, 0xFFFFFFFF)));
    EXPECT_EQ(nettest::hex(frames[1]), nettest::hex(smallActionFrame(2, 0)));
}

TEST_F(SendActionTest, CheckValueIsComputedIn64Bits) {
    struct Case {
        uint64_t multiplier, addend, modulus;
        uint32_t protocol, count;
    };
    const Case cases[] = {
        {game::kDefaultCheckMultiplier, game::kDefaultCheckAddend, game::kDefaultCheckModulus, 101, 0},
        {game::kDefaultCheckMultiplier, game::kDefaultCheckAddend, game::kDefaultCheckModulus, 5240,
         0xFFFFFFFF},
        // A product far beyond 32 bits: wrapping at 2^32 would give another value.
        {4294901759, 4294967295, 4294967291, 65535, 0xFFFFFFFF},
        {3, 1, 1, 5008, 9},
    };
    for (const auto& c : cases) {
        game::FrameCheck::set(c.multiplier, c.addend, c.modulus);
        // The reference is worked out in 128 bits, where nothing here can wrap. In the third case
        // id plus counter is 65535 + 4294967295 = 4295032830, already past 32 bits, and times
        // 4294901759 it stays just below 2^64, even with the addend.
        unsigned __int128 exact =
            (static_cast<unsigned __int128>(c.protocol) + c.count) * c.multiplier + c.addend;
        EXPECT_EQ(game::SendAction::checkValue(c.protocol, c.count), static_cast<uint32_t>(exact % c.modulus))
            << c.multiplier << " " << c.count;
    }
}

TEST_F(SendActionTest, CheckConstantsThatCannotWorkAreRefused) {
    struct Case {
        uint64_t multiplier, addend, modulus;
    };
    // The largest id plus the largest counter is 4295032830. Times 4294901763 that passes 2^64 by
    // 327674; times 4294901759 it fits, but with an addend of 2^48 it no longer does.
    const Case cases[] = {
        {1, 0, 0},                               // no modulus
        {1, 0, 4294967296},                      // modulus not below 2^32
        {4294901763, 0, 7},                      // the largest sum times it overflows 64 bits
        {4294901759, 4294967296 * 65536ull, 7},  // so does the addend on top
    };
    for (const auto& c : cases) {
        EXPECT_THROW(game::FrameCheck::set(c.multiplier, c.addend, c.modulus), std::invalid_argument);
        // A refused set changes nothing, so the default modulus is still in force.
        EXPECT_EQ(game::FrameCheck::modulus(), game::kDefaultCheckModulus);
    }
}

TEST_F(SendActionTest, AFrameLongerThanItsLengthFieldIsRefused) {
    nettest::LoopbackGameConnection connection;
    rt::LogCapture log;
    // A 5008 frame is 20 bytes plus 4 per parameter: 16379 make 65536 bytes, 16378 make 65532.
    game::SmallActionSendVo tooLong;
    tooLong.nParam.assign(16379, 1);
    send(tooLong);
    // Too long a request is a logged drop, not an exception, and no counter value is spent on it.
    EXPECT_TRUE(log.contains("[ERROR] request 5008 dropped"));
    EXPECT_EQ(game::SendActionManager::getInstance().sendPackageCount, 0u);
    game::SmallActionSendVo longest;
    longest.nParam.assign(16378, 1);
    send(longest);
    auto frames = connection.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 65532u);
    EXPECT_EQ(frames[0][0] | (frames[0][1] << 8), 65532);
    // The last 8 bytes are counter and check, so the counter starts at 65532 - 8 = 65524; its low
    // half is read here.
    EXPECT_EQ(frames[0][65524] | (frames[0][65525] << 8), 0);  // the counter value 0
}

TEST_F(SendActionTest, ACompressedIdCarriesItsBodyCounterAndCheckDeflated) {
    nettest::LoopbackGameConnection connection;
    game::ZlibProtocol::filter.insert(game::Protocol::SMALL_ACTION);
    sendSmallAction(6);
    auto frames = connection.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    const Bytes& frame = frames[0];
    ASSERT_GT(frame.size(), 4u);
    EXPECT_EQ(frame[2] | (frame[3] << 8), 5008);
    // Room for more than the 16 bytes expected: 8 of body, 4 of counter, 4 of check. The length
    // goes in as this capacity and comes back as the inflated size.
    Bytes inflated(64);
    uLongf length = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &length, frame.data() + 4, frame.size() - 4), Z_OK);
    inflated.resize(length);
    Bytes plain = smallActionFrame(6, 0);
    // The check value is the same as in the plain frame; only the bytes after length and id are
    // deflated.
    EXPECT_EQ(nettest::hex(inflated), nettest::hex(Bytes(plain.begin() + 4, plain.end())));
}

}  // namespace
