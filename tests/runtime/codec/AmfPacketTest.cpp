/*
 * Checks AmfPacket against hand-built bytes, round trips, malformed input and the budget for
 * decoded text. The small helpers assemble packets byte by byte, so that counts and lengths can be
 * made to lie, which encode would not do. The last tests pair answers that expand far beyond their
 * size, which must be refused, with an ordinary large answer, which must pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/codec/AmfPacket.h"

namespace {

using rt::AmfPacket;
using rt::DecodeError;
using rt::Value;
using Bytes = std::vector<uint8_t>;

// Text behind a big-endian 16-bit length, as the packet stores names and URIs: "/1" becomes 00 02
// 2F 31. The length has room for at most 65535 bytes.
Bytes text16(const std::string& s) {
    Bytes out(s.size() + 2);
    out[0] = static_cast<uint8_t>(s.size() >> 8);
    out[1] = static_cast<uint8_t>(s.size());
    std::copy(s.begin(), s.end(), out.begin() + 2);
    return out;
}

// The left side is taken by value, so a chain of additions extends a copy and leaves named
// constants as they were.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

AmfPacket call() {
    AmfPacket packet;
    packet.messages.push_back({"Service.login", "/1", Value::array({"a", 1})});
    return packet;
}

// A call as the runtime sends it: AMF 0 strict array of AMF 3 arguments.
const Bytes kCall = Bytes{0x00, 0x03, 0x00, 0x00, 0x00, 0x01} + text16("Service.login") + text16("/1") +
                    Bytes{0, 0, 0, 12, 0x0A, 0, 0, 0, 2, 0x11, 0x06, 0x03, 'a', 0x11, 0x04, 0x01};

// The 12 body bytes are 0A with a 32-bit count of 2, then two arguments, each behind 0x11, the
// switch to AMF 3. 06 03 'a' is a string of one byte (1 << 1 | 1 = 3), and 04 01 is the integer 1.
TEST(AmfPacket, EncodesACallAsTheRuntimeDoes) {
    EXPECT_EQ(call().encode(), kCall);
}

// Version 0 and version 3 have to carry the same values, nested objects and arrays included, with
// the order of messages kept.
TEST(AmfPacket, RoundTripsHeadersAndMessagesInBothVersions) {
    for (uint16_t version : {0, 3}) {
        AmfPacket packet;
        packet.version = version;
        packet.headers.push_back({"Credentials", true, Value::object()});
        packet.headers.back().value.set("userid", "u");
        Value result = Value::object();
        result.set("code", 0);
        result.set("data", Value::array({"x", 2.5}));
        packet.messages.push_back({"/1/onResult", "", result});
        packet.messages.push_back({"/2/onStatus", "", Value("fault")});

        AmfPacket back = AmfPacket::decode(packet.encode());
        EXPECT_EQ(back.version, version);
        ASSERT_EQ(back.headers.size(), 1u);
        EXPECT_EQ(back.headers[0].name, "Credentials");
        EXPECT_TRUE(back.headers[0].mustUnderstand);
        EXPECT_EQ(back.headers[0].value, packet.headers[0].value);
        ASSERT_EQ(back.messages.size(), 2u);
        EXPECT_EQ(back.messages[0].targetUri, "/1/onResult");
        EXPECT_EQ(back.messages[0].body, result);
        EXPECT_EQ(back.messages[1].body, Value("fault"));
    }
}

TEST(AmfPacket, UnknownLengthsAndValuesShorterThanTheirLength) {
    // First body: length unknown. Second: length 4 around a 1-byte value, so
    // three bytes are skipped before the third.
    Bytes bytes = Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x03} + text16("/1/onResult") + text16("") +
                  Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x05} + text16("/2/onResult") + text16("") +
                  Bytes{0, 0, 0, 4, 0x06, 0xAA, 0xBB, 0xCC} + text16("/3/onResult") + text16("") +
                  Bytes{0, 0, 0, 2, 0x01, 0x01};
    AmfPacket packet = AmfPacket::decode(bytes);
    ASSERT_EQ(packet.messages.size(), 3u);
    // A body without a length ends where its value ends: after the single 05 (null) the next
    // message's target must follow directly.
    EXPECT_TRUE(packet.messages[0].body.isNull());
    EXPECT_TRUE(packet.messages[1].body.isUndefined());
    EXPECT_EQ(packet.messages[2].body, Value(true));
}

// The counts at the front promise one whole message, so no shorter prefix can pass as a packet.
// The cut at 0 covers empty input.
TEST(AmfPacket, EveryTruncationIsRefused) {
    for (size_t cut = 0; cut < kCall.size(); ++cut)
        EXPECT_THROW(AmfPacket::decode(std::span(kCall).first(cut)), DecodeError) << cut;
}

// The first three cases claim more than the input holds, such as 65536 value bytes where one is
// left. In the last the input does hold the whole value, but its 4 bytes (02, 00 01, 'a') overrun
// the declared 2.
TEST(AmfPacket, RefusesCountsAndLengthsBeyondTheInput) {
    const std::pair<const char*, Bytes> cases[] = {
        {"header count", {0x00, 0x03, 0xFF, 0xFF, 0x00}},
        {"message count", {0x00, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0x00}},
        {"value length", Bytes{0x00, 0x03, 0x00, 0x00, 0x00, 0x01} + text16("t") + text16("r") +
                             Bytes{0x00, 0x01, 0x00, 0x00, 0x05}},
        {"value beyond its length", Bytes{0x00, 0x03, 0x00, 0x00, 0x00, 0x01} + text16("t") + text16("r") +
                                        Bytes{0, 0, 0, 2, 0x02, 0x00, 0x01, 'a'}},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(AmfPacket::decode(bytes), DecodeError) << name;
}

// An answer message whose AMF 3 body is an array of `copies` references to
// one `length`-byte string: a few bytes that expand to length × copies.
Bytes expandingMessage(size_t length, size_t copies) {
    // AMF 3's variable-length integer, high bits first, with 0x80 set on each byte but the last.
    // 200 copies give 200 << 1 | 1 = 401, written as 83 11. Three bytes at most are written, so v
    // has to stay below 0x200000.
    auto u29 = [](size_t v) {
        Bytes out;
        if (v >= 0x4000) out.push_back(static_cast<uint8_t>(0x80 | (v >> 14)));
        if (v >= 0x80) out.push_back(static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
        return out;
    };
    // 0x11 switches to AMF 3 and 09 opens the array; the 01 after the count is the empty key that
    // ends its named part. The text is written inline once and becomes entry 0 of the string
    // table.
    Bytes value = Bytes{0x11, 0x09} + u29(copies << 1 | 1) + Bytes{0x01, 0x06} + u29(length << 1 | 1) +
                  Bytes(length, 'x');
    // 06 00 is a string given as reference 0. The loop starts at 1 because the inline text is
    // already the first copy.
    for (size_t i = 1; i < copies; ++i) value.insert(value.end(), {0x06, 0x00});
    const uint32_t size = static_cast<uint32_t>(value.size());
    return text16("/1/onResult") + text16("") +
           Bytes{static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
                 static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)} +
           value;
}

// The message count is written into the low byte only, so it can't go beyond 255.
Bytes answerOf(size_t messages, const Bytes& message) {
    Bytes out = {0x00, 0x03, 0x00, 0x00, 0x00, static_cast<uint8_t>(messages)};
    for (size_t i = 0; i < messages; ++i) out = out + message;
    return out;
}

// The text budget an answer of this size may copy out of references.
std::string budgetText(const Bytes& answer) {
    return "decoded text exceeds " + std::to_string(rt::AmfLimits{}.budgetFor(answer.size())) + " bytes";
}

TEST(AmfPacket, OneTextBudgetCoversTheWholeAnswer) {
    // About 820 KB of copies in each message: one alone fits its answer's budget, eight do not.
    const Bytes message = expandingMessage(4096, 200);
    EXPECT_EQ(AmfPacket::decode(answerOf(1, message)).messages.size(), 1u);
    // Each message repeats its own string table, so a budget counted per message would let all
    // eight through: 8 × 200 × 4096 is about 6.5 MB of text.
    const Bytes eight = answerOf(8, message);
    try {
        AmfPacket::decode(eight);
        FAIL() << "eight messages decoded";
    } catch (const DecodeError& error) {
        // Matching the text with its exact number makes sure that the budget refused the answer
        // and not some other decode error.
        EXPECT_NE(std::string(error.what()).find(budgetText(eight)), std::string::npos) << error.what();
    }
}

TEST(AmfPacket, AnAnswerFarLargerDecodedThanItsBytesIsRefusedWithinASmallBound) {
    // 170 KB of answer, each of its eight messages asking for 32 MB of copies.
    const Bytes answer = answerOf(8, expandingMessage(16384, 2000));
    ASSERT_LT(answer.size(), 200u * 1024);
    // The budget follows from the size of the input, so it is known before anything is decoded.
    // Here it stays below 4 MB although the answer asks for 8 × 2000 × 16384 bytes, about 262 MB.
    const size_t bound = rt::AmfLimits{}.budgetFor(answer.size());
    EXPECT_LT(bound, 4u << 20);
    try {
        AmfPacket::decode(answer);
        FAIL() << "the answer decoded";
    } catch (const DecodeError& error) {
        EXPECT_NE(std::string(error.what()).find(budgetText(answer)), std::string::npos) << error.what();
    }
}

TEST(AmfPacket, RealAnswersStayWellWithinTheirBudget) {
    // Two thousand records of one class: each repeats its members' names through the shared traits.
    Value rows = Value::array();
    for (int i = 0; i < 2000; ++i) {
        Value row = Value::object("ServerRow");
        row.asObject()->members = {{"serverId", i},
                                   {"serverName", "s"},
                                   {"entranceIp", "10.0.0.1"},
                                   {"entrancePort", 7000 + i},
                                   {"isSuggestion", "N"}};
        // All five members are sealed, so the names are written with the first row's traits, and
        // later rows refer to them. Decoding still gives each row its names, which a budget set
        // too tight would refuse.
        row.asObject()->sealedCount = 5;
        row.asObject()->isDynamic = false;
        rows.push(row);
    }
    Value result = Value::object();
    result.set("list", rows);
    AmfPacket packet;
    packet.messages.push_back({"/1/onResult", "", result});
    AmfPacket back = AmfPacket::decode(packet.encode());
    ASSERT_EQ(back.messages.size(), 1u);
    EXPECT_EQ(back.messages[0].body, result);
}

}  // namespace
