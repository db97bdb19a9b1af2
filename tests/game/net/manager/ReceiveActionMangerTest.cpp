/*
 * Drives the dispatch of received frames: a frame is a 16-bit id and a body, and receiveMsg picks
 * the reader bound to the id, inflating the body first when the id is in ZlibProtocol::filter.
 * Failures are not thrown to the caller but logged as [ERROR] lines, which is why the tests watch
 * an rt::LogCapture. The registry is compared with the table of rows, whose bodies are then cut
 * short, and one test sends its frames through engine::SocketCode as a single stream.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/net/MemoryByteSource.h"
#include "engine/net/SocketCode.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/TypeName.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/codec/Zlib.h"

namespace {

using nettest::Bytes;
using nettest::demangled;
using nettest::header;
using nettest::join;
using nettest::readerRows;
using nettest::WireBytes;

void receive(const Bytes& frame) {
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

class ReceiveActionMangerTest : public nettest::NetTest {};

// The rows come from every feature's test folder (module/<feature>/net/*MessageRows.cpp).
TEST_F(ReceiveActionMangerTest, BindsExactlyTheReadersOfTheTable) {
    auto& registry = game::ReceiveActionManger::getInstance();
    std::set<uint32_t> expected;
    for (const auto& row : readerRows()) {
        expected.insert(row.protocol);
        const game::ReceiveAction* reader = registry.action(row.protocol);
        ASSERT_NE(reader, nullptr) << row.protocol;
        // The dynamic type of the bound reader must be the class the row names; a reader of a
        // wrong class would pass the null check.
        EXPECT_EQ(demangled(typeid(*reader)), "game::" + row.reader) << row.protocol;
    }
    std::set<uint32_t> bound;
    for (const auto& [protocol, reader] : registry.actions()) bound.insert(protocol);
    // If a row and its binding vanish together, the two sets still match and only this number
    // notices. A new reader needs it raised.
    EXPECT_EQ(expected.size(), 106u);
    EXPECT_EQ(bound, expected);
    // The two kick ids share the reader class, not the instance.
    EXPECT_NE(registry.action(game::Protocol::LOGIN_KICK_REASON),
              registry.action(game::Protocol::KICK_REASON));
}

TEST_F(ReceiveActionMangerTest, EveryReaderRefusesATruncatedBodyAndTheNextFrameStillArrives) {
    for (const auto& row : readerRows()) {
        // Lengths from 0 to one less than the full body are tried. row.accepted lists the shorter
        // lengths that still make a well-formed body. The capture is made anew for each cut, so an
        // error from an earlier one cannot pass for this one.
        for (size_t cut = 0; cut < row.body.size(); ++cut) {
            if (row.accepted.count(cut)) continue;
            rt::LogCapture log;
            receive(nettest::serverFrame(row.protocol, Bytes(row.body.begin(), row.body.begin() + cut)));
            EXPECT_TRUE(log.contains("[ERROR] frame " + std::to_string(row.protocol) + " dropped"))
                << row.reader << " accepted " << cut << " of " << row.body.size() << " bytes";
        }
    }
    // The registry is still whole: a well-formed frame goes through without an error.
    rt::LogCapture log;
    receive(nettest::serverFrame(game::Protocol::GAME_TIPS, join(header(1), WireBytes().u32(0))));
    EXPECT_FALSE(log.contains("[ERROR]"));
}

// A field table is the one description of its message: written from it, a
// record gives the hand-written bytes of its row.
TEST_F(ReceiveActionMangerTest, EachFieldTableWritesItsReadersRowByteForByte) {
    for (const auto& row : readerRows()) {
        if (!row.written) continue;
        EXPECT_EQ(nettest::hex(row.written()), nettest::hex(row.body)) << row.reader;
    }
}

// The line is the log's, in English, whatever the player's language says.
TEST_F(ReceiveActionMangerTest, AFrameWithoutAReaderIsLoggedAndTheNextOneIsDispatched) {
    // A language text is loaded so that its words can be told from the log's own; it is shared
    // state and is cleared after decoding.
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<root><tempWord286> 号消息没有读取者，已忽略</tempWord286></root>"));
    auto splitter = std::make_shared<engine::SocketCode>();
    splitter->setDecodePackageFun(
        [](rt::ByteArray& frame) { game::ReceiveActionManger::getInstance().receiveMsg(frame); });
    // One arrival: a frame of an id without a reader, then one whose reader reports a refused result.
    Bytes stream;
    for (const Bytes& frame : {nettest::serverFrame(5206, WireBytes().u32(1)),
                               nettest::serverFrame(game::Protocol::GAME_TIPS, header(1, 7))}) {
        // The length field counts its own two bytes: a frame of 6 bytes is announced as 8.
        stream = join(join(stream, WireBytes().u16(static_cast<uint32_t>(frame.size() + 2))), frame);
    }
    engine::MemoryByteSource source(stream);
    rt::LogCapture log;
    splitter->decodeFrom(source);
    engine::Pools::language.reset();
    EXPECT_TRUE(log.contains("[ERROR] 5206: no reader for this protocol id; the frame is dropped"));
    EXPECT_FALSE(log.contains("号消息"));
    // The second frame is proven by the error its reader logs with id 5125; a quiet success would
    // not show that it arrived.
    bool refused = false;
    for (const auto& line : log.lines())
        refused |= line.find("[ERROR]") == 0 && line.find("5125") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(ReceiveActionMangerTest, FramesTooShortForAnIdAreDropped) {
    rt::LogCapture log;
    receive({});
    receive({0x35});
    EXPECT_EQ(log.count("[ERROR] frame of"), 2u);
}

TEST_F(ReceiveActionMangerTest, ACompressedIdIsInflatedBeforeItsReaderSeesIt) {
    game::ZlibProtocol::filter.insert(game::Protocol::GAME_TIPS);
    Bytes body = header(1, 7);
    Bytes deflated = rt::Zlib::compress(body);
    rt::LogCapture log;
    // Only the body is deflated; the id stays plain, since it decides whether to inflate at all.
    receive(join(WireBytes().u16(game::Protocol::GAME_TIPS), deflated));
    bool refused = false;
    for (const auto& line : log.lines())
        refused |= line.find("[ERROR]") == 0 && line.find("5125") != std::string::npos;
    EXPECT_TRUE(refused);  // the reader saw the inflated result 7
    log.clear();
    // Broken compressed data must end as a logged drop, not as an exception out of receiveMsg.
    receive(join(WireBytes().u16(game::Protocol::GAME_TIPS), WireBytes().raw("not zlib")));
    EXPECT_TRUE(log.contains("[ERROR] frame 5125 dropped"));
}

}  // namespace
