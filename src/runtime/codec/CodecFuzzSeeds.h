#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/Amf0Writer.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/AmfPacket.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Lzma.h"
#include "runtime/codec/Value.h"
#include "runtime/codec/Zlib.h"

namespace rt {

// Seed inputs of the codec fuzz targets (fuzz/amf3, fuzz/lzma,
// fuzz/bytearray), built from readable values by the codecs themselves so
// that no opaque binary is kept in the tree. Each target writes its seeds into
// its working corpus when it starts; the codec tests check that they decode.
class CodecFuzzSeeds {
public:
    using Seeds = std::vector<std::vector<uint8_t>>;

    // The byte-array target reads: one byte of byte order, one byte giving the
    // length of an operation script, the script, then the buffer's content.
    static constexpr uint8_t kByteArrayOperations = 21;

    static Seeds amf3() {
        Value row = Value::object("Row");
        row.asObject()->members = {{"id", 30001}, {"name", "potion"}, {"price", 2.5}};
        row.asObject()->sealedCount = 3;
        row.asObject()->isDynamic = false;
        Value table = Value::object();
        table.set("30001", row);
        table.set("30002", row);
        Value mixed =
            Value::array({1, -1, 268435456, 1.5, "text", "text", "", Value(nullptr), Value(), true});
        mixed.set("key", Value(ValueDate{1.5e12}));
        mixed.push(Value::bytes({1, 2, 3}));
        mixed.push(Value(ValueXml{"<a>b</a>"}));
        AmfPacket call;
        call.messages.push_back({"Service.method", "/1", Value::array({"user", 7, table})});
        Seeds seeds = {Amf3Writer::encode(table), Amf3Writer::encode(mixed), call.encode()};
        std::vector<uint8_t> amf0;
        Amf0Writer(amf0).writeValue(mixed);
        seeds.push_back(amf0);
        // An externalizable class wrapping one array, as the fuzz target registers it.
        std::vector<uint8_t> external = {0x0A, 0x07, 0x07, 'E', 'x', 't'};
        auto inner = Amf3Writer::encode(Value::array({1, 2}));
        external.insert(external.end(), inner.begin(), inner.end());
        seeds.push_back(external);
        return seeds;
    }

    static Seeds lzma() {
        std::string text = "<root><alert><title><hint>text</hint></title></alert></root>";
        std::vector<uint8_t> plain(text.begin(), text.end());
        std::vector<uint8_t> known = Lzma::compress(plain);
        // The header's size field unknown (all ones), as streaming encoders write it.
        std::vector<uint8_t> unknown = known;
        if (unknown.size() >= Lzma::kHeaderSize)
            std::fill(unknown.begin() + 5, unknown.begin() + Lzma::kHeaderSize, 0xFF);
        return {known, unknown, Lzma::compress({}), Zlib::compress(plain)};
    }

    static Seeds byteArray() {
        Seeds seeds;
        for (uint8_t order : {0, 1}) {
            ByteArray content(order ? Endian::Little : Endian::Big);
            content.writeBoolean(true);
            content.writeByte(-3);
            content.writeShort(-300);
            content.writeInt(123456);
            content.writeDouble(2.5);
            content.writeUTF("text");
            content.writeObject(Value::array({1, "a"}));
            std::vector<uint8_t> script;
            for (uint8_t op = 0; op < kByteArrayOperations; ++op) script.push_back(op);
            std::vector<uint8_t> seed = {order, static_cast<uint8_t>(script.size())};
            seed.insert(seed.end(), script.begin(), script.end());
            seed.insert(seed.end(), content.bytes().begin(), content.bytes().end());
            seeds.push_back(seed);
        }
        return seeds;
    }

    // Writes `seeds` into the first corpus folder on the command line that is
    // not a committed seed folder, unless that folder already holds them.
    static void writeToCorpus(int argc, char** argv, const Seeds& seeds) {
        namespace fs = std::filesystem;
        for (int i = 1; i < argc; ++i) {
            std::string_view arg = argv[i];
            std::error_code ec;
            if (arg.empty() || arg[0] == '-' || !fs::is_directory(arg, ec)) continue;
            if (fs::path(arg).lexically_normal().string().find("seeds") != std::string::npos) continue;
            for (size_t n = 0; n < seeds.size(); ++n) {
                fs::path file = fs::path(arg) / ("seed-" + std::to_string(n));
                if (fs::exists(file, ec)) continue;
                std::ofstream out(file, std::ios::binary);
                out.write(reinterpret_cast<const char*>(seeds[n].data()),
                          static_cast<std::streamsize>(seeds[n].size()));
            }
            return;
        }
    }
};

}  // namespace rt
