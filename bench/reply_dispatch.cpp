// Frames per second through the reply registry for a mix of small replies,
// each dispatched by its id and read whole by its reader. The frame buffers
// are made once: what is measured is the dispatch and the reading, not the
// frame splitter's copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

// Builds one reply as a byte buffer. The constructor writes the protocol id first, then each
// chained call appends its field, so the order of the calls is the layout of the message.
class Frame {
public:
    explicit Frame(uint32_t protocol) { _bytes.writeShort(static_cast<int32_t>(protocol)); }
    Frame& u16(uint32_t v) {
        _bytes.writeShort(static_cast<int32_t>(v));
        return *this;
    }
    Frame& u32(uint32_t v) {
        _bytes.writeUnsignedInt(v);
        return *this;
    }
    Frame& raw(const std::vector<uint8_t>& bytes) {
        _bytes.writeBytes(bytes);
        return *this;
    }
    Frame& text(const char* t) {
        _bytes.writeUTFBytes(t);
        return *this;
    }
    rt::ByteArray& bytes() { return _bytes; }

private:
    // The member initializer runs before the constructor's body, so the byte order is already
    // little-endian when the id is written.
    rt::ByteArray _bytes{rt::Endian::Little};
};

std::vector<Frame> mix() {
    using P = game::Protocol;
    std::vector<Frame> frames;
    game::GameTipsReceiveVo tips;
    // An initializer list's elements are const, so each tip is copied into a shared object of its
    // own.
    for (const game::GameTipsVo& tip :
         {game::GameTipsVo{12, 1}, game::GameTipsVo{3, 2}, game::GameTipsVo{7, 0}})
        tips.stTips.push_back(std::make_shared<game::GameTipsVo>(tip));
    // The chained calls return an lvalue reference to the temporary; without `std::move`,
    // `push_back` would copy the buffer.
    frames.push_back(std::move(Frame(P::GAME_TIPS).u16(1).u16(0).raw(game::FieldsWrite::bytesOf(tips))));
    frames.push_back(std::move(Frame(P::CITY_BUILD_INFO).u16(8).u16(0).u32(0).u32(0)));
    // Comes to 18 bytes: the id and two shorts (6), then three 32-bit values (12).
    frames.push_back(std::move(Frame(P::ARMY_INFO).u16(1).u16(0).u32(2).u32(1).u32(100)));
    frames.push_back(std::move(Frame(P::MINI_ITEMS).u16(1).u16(0).u32(0)));
    game::ResourceCollectReceiveVo collect;
    collect.nBuildType = 18;
    collect.i64BuildID = game::UInt64(9, 0);
    collect.nParam = 250;
    game::ResourceCollectReceiveVo::Reports reports;
    reports.sEndFlag = 1;
    reports.stMsg = {{game::UInt64(9, 0), 1, 2, 3}};
    // The reports are a separate struct, serialized on their own and appended straight after the
    // collect fields in the same frame.
    frames.push_back(std::move(Frame(P::RESOURCE_COLLECT)
                                   .u16(1)
                                   .u16(0)
                                   .raw(game::FieldsWrite::bytesOf(collect))
                                   .raw(game::FieldsWrite::bytesOf(reports))));
    return frames;
}

void BM_ReplyDispatch(benchmark::State& state) {
    // Switched off before the loop, so that console output does not enter the timing.
    rt::setConsoleLogging(false);
    auto& registry = game::ReceiveActionManger::getInstance();
    auto frames = mix();
    for (auto _ : state) {
        for (auto& frame : frames) registry.receiveMsg(frame.bytes());
    }
    // One iteration dispatches the whole mix, five frames, so 1,000 iterations count as 5,000
    // items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frames.size()));
}
BENCHMARK(BM_ReplyDispatch);

}  // namespace
