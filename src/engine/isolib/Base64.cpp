/*
 * Converts between bytes and Base64 text, four characters to three bytes. Both directions share
 * one alphabet, and decoding looks characters up in a reverse table built from it at compile time.
 */
#include "engine/isolib/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNone = -1;

constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> table{};
    // Zero is the value of "A", so bytes outside the alphabet need a mark of their own.
    for (int& v : table) v = kNone;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = int(i);
    return table;
}
constexpr std::array<int, 256> kTable = makeTable();

}  // namespace

std::vector<uint8_t> Base64::decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 3);
    // The value of the character at `i`; past the end counts as a stranger.
    auto value = [&text](size_t i) {
        return i < text.size() ? kTable[static_cast<uint8_t>(text[i])] : kNone;
    };
    for (size_t i = 0;; i += 4) {
        int a = value(i), b = value(i + 1);
        if (a == kNone || b == kNone) break;
        // "TWE=" has the values 19, 22, 4: this gives 76 | 1 = 77, the next push 96 | 1 = 97, and
        // "=" then ends the loop with two bytes.
        out.push_back(uint8_t((a << 2) | (b >> 4)));
        int c = value(i + 2);  // "=" is no alphabet character: padding and strangers both end here
        if (c == kNone) break;
        out.push_back(uint8_t(((b & 0x0f) << 4) | (c >> 2)));
        int d = value(i + 3);
        if (d == kNone) break;
        out.push_back(uint8_t(((c & 0x03) << 6) | d));
    }
    return out;
}

std::string Base64::encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        // The bytes sit at the top of 24 bits, with zeros for missing ones: a single 77 gives the
        // values 19 and 16, hence "TQ==".
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (left > 1) group |= uint32_t(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
        out.push_back(left > 2 ? kAlphabet[group & 63] : '=');
    }
    return out;
}

}  // namespace engine
