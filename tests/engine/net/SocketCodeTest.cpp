#include "engine/net/SocketCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/MemoryByteSource.h"
#include "runtime/codec/ByteArray.h"

namespace {

using Bytes = std::vector<uint8_t>;
using engine::MemoryByteSource;
using engine::SocketCode;

// A frame on the wire: u16 little-endian length counting itself, then `content`
// (protocol id first), which is what the callback must receive.
Bytes onWire(const Bytes& content) {
    size_t length = content.size() + 2;
    Bytes out(length);
    out[0] = static_cast<uint8_t>(length & 0xFF);
    out[1] = static_cast<uint8_t>(length >> 8);
    std::copy(content.begin(), content.end(), out.begin() + 2);
    return out;
}

Bytes content(uint16_t protocol, size_t bodyLength) {
    Bytes out{static_cast<uint8_t>(protocol & 0xFF), static_cast<uint8_t>(protocol >> 8)};
    for (size_t i = 0; i < bodyLength; ++i) out.push_back(static_cast<uint8_t>(protocol + i));
    return out;
}

// The same bytes shown to the splitter only through `readBytes`, as a
// connection's receive buffer is: frames are read out, not in place.
class ReadOutSource : public engine::IByteSource {
public:
    explicit ReadOutSource(MemoryByteSource& bytes) : _bytes(bytes) {}
    bool isOpen() const override { return _bytes.isOpen(); }
    size_t bytesAvailable() const override { return _bytes.bytesAvailable(); }
    void readBytes(uint8_t* out, size_t length) override { _bytes.readBytes(out, length); }

private:
    MemoryByteSource& _bytes;
};

struct Splitter {
    std::shared_ptr<SocketCode> code = std::make_shared<SocketCode>();
    MemoryByteSource source;
    ReadOutSource readOutSource{source};
    bool readOut;
    std::vector<Bytes> frames;

    explicit Splitter(bool readOut = false) : readOut(readOut) {
        code->setDecodePackageFun([this](rt::ByteArray& frame) {
            EXPECT_EQ(frame.position(), 0u);
            EXPECT_EQ(frame.endian(), rt::Endian::Little);
            frames.push_back(frame.bytes());
        });
    }
    engine::IByteSource& input() {
        return readOut ? static_cast<engine::IByteSource&>(readOutSource) : source;
    }
    SocketCode::Result feed(const Bytes& bytes) {
        source.append(bytes);
        return code->decodeFrom(input());
    }
};

struct ArrivalCase {
    std::string name;
    std::vector<Bytes> frames;   // contents, protocol id first
    std::vector<size_t> pieces;  // arrival sizes, repeated until the stream is fed
};

class FrameSplittingTest : public ::testing::TestWithParam<ArrivalCase> {};

// Whatever the arrival pattern, each data event hands over exactly the frames
// completed by the bytes fed so far, in order, each once and whole.
TEST_P(FrameSplittingTest, EachArrivalHandsOverTheFramesItCompletes) {
    const ArrivalCase& c = GetParam();
    Bytes stream;
    std::vector<size_t> frameEnds;
    for (const auto& frame : c.frames) {
        Bytes wire = onWire(frame);
        stream.insert(stream.end(), wire.begin(), wire.end());
        frameEnds.push_back(stream.size());
    }

    for (bool readOut : {false, true}) {
        SCOPED_TRACE(readOut ? "read out" : "in place");
        Splitter splitter(readOut);
        size_t fed = 0;
        for (size_t i = 0; fed < stream.size(); ++i) {
            size_t n = std::min(c.pieces[i % c.pieces.size()], stream.size() - fed);
            EXPECT_EQ(splitter.feed(Bytes(stream.begin() + fed, stream.begin() + fed + n)),
                      SocketCode::Result::Waiting);
            fed += n;
            size_t complete =
                std::count_if(frameEnds.begin(), frameEnds.end(), [&](size_t end) { return end <= fed; });
            ASSERT_EQ(splitter.frames.size(), complete) << "after " << fed << " bytes";
        }
        EXPECT_EQ(splitter.frames, c.frames);
        EXPECT_EQ(splitter.code->pendingLength(), 0u);
        EXPECT_EQ(splitter.source.bytesAvailable(), 0u);
    }
}

const std::vector<Bytes> kMixed = {content(1001, 10), content(5001, 0), content(7, 300), content(0xFFFF, 1),
                                   content(1002, 65531)};

INSTANTIATE_TEST_SUITE_P(Arrivals, FrameSplittingTest,
                         ::testing::Values(ArrivalCase{"AllAtOnce", kMixed, {1u << 20}},
                                           ArrivalCase{"OneByteAtATime", kMixed, {1}},
                                           ArrivalCase{"ThreeBytesAtATime", kMixed, {3}},
                                           ArrivalCase{"UnevenPieces", kMixed, {5, 1, 2, 7, 4000, 3}},
                                           ArrivalCase{"ProtocolIdOnly", {content(42, 0)}, {1}},
                                           ArrivalCase{"ManySmallFramesInOneArrival",
                                                       std::vector<Bytes>(200, content(3, 4)),
                                                       {1u << 20}}),
                         [](const auto& info) { return info.param.name; });

TEST(FrameSplitterTest, LengthFieldWaitsForFourBytesAndBodyWaitsWithItConsumed) {
    Splitter splitter;
    Bytes wire = onWire(content(1001, 6));  // 10 bytes

    splitter.feed({wire.begin(), wire.begin() + 3});
    EXPECT_EQ(splitter.source.bytesAvailable(), 3u);  // nothing consumed
    EXPECT_EQ(splitter.code->pendingLength(), 0u);

    splitter.feed({wire.begin() + 3, wire.begin() + 4});
    EXPECT_EQ(splitter.code->pendingLength(), 8u);
    EXPECT_EQ(splitter.source.bytesAvailable(), 2u);  // the protocol id waits with the body
    EXPECT_TRUE(splitter.frames.empty());

    splitter.feed({wire.begin() + 4, wire.end()});
    ASSERT_EQ(splitter.frames.size(), 1u);
    EXPECT_EQ(splitter.frames[0], content(1001, 6));
}

TEST(FrameSplitterTest, TwoFramesAndTheStartOfAThirdThenTheRest) {
    Splitter splitter;
    Bytes a = onWire(content(1, 3)), b = onWire(content(2, 0)), c = onWire(content(3, 9));
    Bytes first = a;
    first.insert(first.end(), b.begin(), b.end());
    first.insert(first.end(), c.begin(), c.begin() + 5);

    splitter.feed(first);
    ASSERT_EQ(splitter.frames.size(), 2u);
    EXPECT_EQ(splitter.frames[1], content(2, 0));
    EXPECT_EQ(splitter.code->pendingLength(), 11u);  // the third's length field is consumed

    splitter.feed({c.begin() + 5, c.end()});
    ASSERT_EQ(splitter.frames.size(), 3u);
    EXPECT_EQ(splitter.frames[2], content(3, 9));
}

TEST(FrameSplitterTest, ClosedSourceConsumesNothingAndNoCallbackDropsFrames) {
    Splitter splitter;
    splitter.source.setOpen(false);
    splitter.feed(onWire(content(9, 2)));
    EXPECT_EQ(splitter.source.bytesAvailable(), 6u);
    EXPECT_TRUE(splitter.frames.empty());

    splitter.source.setOpen(true);
    splitter.code->setDecodePackageFun(nullptr);
    splitter.feed({});
    EXPECT_EQ(splitter.source.bytesAvailable(), 0u);  // read and dropped
    EXPECT_TRUE(splitter.frames.empty());
}

TEST(FrameSplitterTest, CallbackMayReplaceItselfWhileItRuns) {
    Splitter splitter;
    std::vector<std::string> seen;
    std::string firstName(100, 'a');  // a capture too large to be stored inline
    splitter.code->setDecodePackageFun([&, firstName](rt::ByteArray&) {
        splitter.code->setDecodePackageFun([&](rt::ByteArray&) { seen.push_back("second"); });
        seen.push_back(firstName.substr(0, 1));
    });
    Bytes stream = onWire(content(1, 0));
    Bytes more = onWire(content(2, 0));
    stream.insert(stream.end(), more.begin(), more.end());
    splitter.feed(stream);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "second"}));
}

// The splitter hands every frame over in one buffer it reuses; a callback
// that splits again from the same source still keeps its own frame whole,
// and the frames split inside it come in order.
TEST(FrameSplitterTest, CallbackThatSplitsAgainKeepsItsFrame) {
    for (bool readOut : {false, true}) {
        SCOPED_TRACE(readOut ? "read out" : "in place");
        Splitter splitter(readOut);
        std::vector<Bytes> seen;
        bool splitAgain = true;
        splitter.code->setDecodePackageFun([&](rt::ByteArray& frame) {
            Bytes before = frame.bytes();
            if (std::exchange(splitAgain, false)) splitter.code->decodeFrom(splitter.input());
            EXPECT_EQ(frame.bytes(), before);
            seen.push_back(before);
        });
        Bytes stream;
        for (const Bytes& frame : {content(1, 3), content(2, 0), content(3, 9)}) {
            Bytes wire = onWire(frame);
            stream.insert(stream.end(), wire.begin(), wire.end());
        }
        splitter.feed(stream);
        EXPECT_EQ(seen, (std::vector<Bytes>{content(2, 0), content(3, 9), content(1, 3)}));
        EXPECT_EQ(splitter.source.bytesAvailable(), 0u);
    }
}

class ShortLengthFieldTest : public ::testing::TestWithParam<uint16_t> {};

// No frame is shorter than its length field and protocol id: the stream is
// refused at once rather than waiting for a body of about 4 GB.
TEST_P(ShortLengthFieldTest, StopsTheSplitterForGood) {
    for (bool readOut : {false, true}) {
        SCOPED_TRACE(readOut ? "read out" : "in place");
        Splitter splitter(readOut);
        Bytes stream = onWire(content(1, 2));
        uint16_t bad = GetParam();
        stream.insert(stream.end(), {static_cast<uint8_t>(bad), 0, 0x11, 0x22});
        Bytes after = onWire(content(2, 2));
        stream.insert(stream.end(), after.begin(), after.end());

        EXPECT_EQ(splitter.feed(stream), SocketCode::Result::ProtocolError);
        EXPECT_TRUE(splitter.code->failed());
        ASSERT_EQ(splitter.frames.size(), 1u);
        size_t left = splitter.source.bytesAvailable();
        EXPECT_EQ(left, after.size() + 2);  // the refused length field is consumed
        EXPECT_EQ(splitter.feed(onWire(content(3, 1))), SocketCode::Result::ProtocolError);
        EXPECT_EQ(splitter.frames.size(), 1u);
        EXPECT_EQ(splitter.source.bytesAvailable(), left + 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortLengthFieldTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
