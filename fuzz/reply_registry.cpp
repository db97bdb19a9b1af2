// Feeds arbitrary frames to the reply registry, one after another, as the
// frame splitter hands them over: each input is a series of pieces made of a
// u16 little-endian size and that many bytes (fewer at the end), every piece
// one frame (protocol id first). The readers keep state between frames, so a
// series exercises their multi-frame paths too. Nothing may crash or read
// out of bounds; malformed frames are refused with an error line.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/manager/ReceiveActionManger.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

// One piece per bound id: the id, an action and result header and a run of
// small counts, enough for every reader to get past its first fields.
rt::CodecFuzzSeeds::Seeds seeds() {
    rt::CodecFuzzSeeds::Seeds out;
    for (const auto& [protocol, reader] : game::ReceiveActionManger::getInstance().actions()) {
        std::vector<uint8_t> frame = {
            static_cast<uint8_t>(protocol), static_cast<uint8_t>(protocol >> 8), 1, 0, 0, 0};
        for (int i = 0; i < 12; ++i) frame.insert(frame.end(), {1, 0, 0, 0});
        std::vector<uint8_t> piece = {static_cast<uint8_t>(frame.size()),
                                      static_cast<uint8_t>(frame.size() >> 8)};
        piece.insert(piece.end(), frame.begin(), frame.end());
        out.push_back(piece);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    rt::CodecFuzzSeeds::writeToCorpus(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& registry = game::ReceiveActionManger::getInstance();
    size_t at = 0;
    while (size - at >= 2) {
        size_t length = data[at] | (size_t{data[at + 1]} << 8);
        at += 2;
        if (length > size - at) length = size - at;
        rt::ByteArray frame(std::vector<uint8_t>(data + at, data + at + length), rt::Endian::Little);
        registry.receiveMsg(frame);
        at += length;
    }
    return 0;
}
