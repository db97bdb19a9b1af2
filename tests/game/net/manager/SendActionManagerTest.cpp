/*
 * Checks the sending side: sendMsgVo takes a record, finds the writer bound to the record's
 * protocol id and puts one frame on the connection. LoopbackGameConnection collects what really
 * goes out, while rt::LogCapture shows what was logged about it. Frames carry a running counter,
 * so the order of sends is part of the expected bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "game/core/playerstate/SmallAction.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginGameServer.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"

namespace {

using nettest::WireBytes;
using nettest::writerRows;

class SendActionManagerTest : public nettest::NetTest {};

// The rows come from every feature's test folder (module/<feature>/net/*MessageRows.cpp).
TEST_F(SendActionManagerTest, BindsExactlyTheWritersOfTheTable) {
    auto rows = writerRows();
    auto& registry = game::SendActionManager::getInstance();
    std::set<uint32_t> expected;
    for (const auto& row : rows) {
        expected.insert(row.protocol);
        const game::SendAction* writer = registry.action(row.protocol);
        ASSERT_NE(writer, nullptr) << row.protocol;
        EXPECT_EQ(std::type_index(typeid(*writer)), row.type) << row.protocol << " " << row.writer;
        auto vo = row.record();
        // sendMsgVo goes by the id inside the record, so a record with a wrong id would reach
        // another writer or none.
        EXPECT_EQ(vo->protocol, row.protocol) << row.writer;
    }
    std::set<uint32_t> bound;
    for (const auto& [protocol, writer] : registry.actions()) bound.insert(protocol);
    // Catches a row and its binding lost together, which leaves both sets equal; adding a writer
    // means raising it.
    EXPECT_EQ(expected.size(), 79u);
    EXPECT_EQ(bound, expected);
}

TEST_F(SendActionManagerTest, EveryWriterWritesItsLayoutByteForByte) {
    nettest::LoopbackGameConnection connection;
    auto rows = writerRows();
    for (const auto& row : rows) {
        auto vo = row.record();
        game::SendActionManager::getInstance().sendMsgVo(*vo);
    }
    auto frames = connection.frames(rows.size());
    ASSERT_EQ(frames.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Frames come in the order sent and the counter starts at 0, so i is both the row and the
        // counter value in its frame.
        auto expected = nettest::clientFrame(rows[i].protocol, rows[i].body, static_cast<uint32_t>(i));
        EXPECT_EQ(nettest::hex(frames[i]), nettest::hex(expected)) << rows[i].writer;
    }
}

// A record for ids that the client cannot send.
class StrayRecord : public game::SendVo {
public:
    explicit StrayRecord(uint32_t protocol) : SendVo(protocol) {}
};

TEST_F(SendActionManagerTest, AnIdWithoutAWriterSendsNothingAndIsLogged) {
    // With a live connection, a missing frame can only be due to the missing writer.
    nettest::LoopbackGameConnection connection;
    rt::LogCapture log;
    for (uint32_t protocol : {game::Protocol::CITY_TMEP_INFO, game::Protocol::KICK_REASON, 5206u, 0u}) {
        StrayRecord stray(protocol);
        game::SendActionManager::getInstance().sendMsgVo(stray);
        EXPECT_TRUE(log.contains(std::to_string(protocol))) << protocol;
    }
    game::SendActionManager::getInstance().sendMsgVo(nullptr);
    // The marker goes last. If anything before it had been sent, it would not be the first frame,
    // and if a counter value had been spent, it would not carry 0.
    game::SmallActionSendVo marker;
    game::SendActionManager::getInstance().sendMsgVo(marker);
    auto frames = connection.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(5008, WireBytes().zeros(8), 0)));
}

// A record with one credential among ordinary fields.
class CodeRecord : public game::SendVo {
public:
    CodeRecord() : SendVo(game::Protocol::SMALL_ACTION) {}

protected:
    void fields(game::SendFields& out) const override {
        // secret() applies to the field just before it: szCode is masked, while szName and sAction
        // stay readable in the log.
        out.s("sAction", 4).sz("szName", "visible-name", 16).sz("szCode", "GIFT-CODE-1234", 32).secret();
    }
};

TEST_F(SendActionManagerTest, LogLineShowsTheRecordWithCredentialsMasked) {
    nettest::LoopbackGameConnection connection;
    rt::LogCapture log;
    game::LoginGameServerSendVo login;
    login.userName = "account-name";
    login.userPass = "Pa55-w0rd!";
    game::SendActionManager::getInstance().sendMsgVo(login);
    CodeRecord code;
    game::SendActionManager::getInstance().sendMsgVo(code);

    auto frames = connection.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    std::string sent(frames[0].begin(), frames[0].end());
    EXPECT_NE(sent.find("Pa55-w0rd!"), std::string::npos);  // the frame carries it, the log does not
    for (const auto& line : log.lines()) {
        // The account name counts as a credential too, not only the password.
        for (const char* secret : {"Pa55-w0rd!", "account-name", "GIFT-CODE-1234"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(log.contains("request sent: 1001"));
    EXPECT_TRUE(log.contains("request sent: 5008"));
    EXPECT_TRUE(log.contains("visible-name"));
    EXPECT_TRUE(log.contains("sAction: 4"));
}

}  // namespace
