#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/AmfPacket.h"

namespace {

using rt::AmfPacket;
using rt::DecodeError;
using rt::Value;
using Bytes = std::vector<uint8_t>;

Bytes text16(const std::string& s) {
    Bytes out = {static_cast<uint8_t>(s.size() >> 8), static_cast<uint8_t>(s.size())};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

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

TEST(AmfPacket, EncodesACallAsTheRuntimeDoes) {
    EXPECT_EQ(call().encode(), kCall);
}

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
    EXPECT_TRUE(packet.messages[0].body.isNull());
    EXPECT_TRUE(packet.messages[1].body.isUndefined());
    EXPECT_EQ(packet.messages[2].body, Value(true));
}

TEST(AmfPacket, EveryTruncationIsRefused) {
    for (size_t cut = 0; cut < kCall.size(); ++cut)
        EXPECT_THROW(AmfPacket::decode(std::span(kCall).first(cut)), DecodeError) << cut;
}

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

}  // namespace
