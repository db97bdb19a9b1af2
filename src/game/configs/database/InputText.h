#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game::input_text {

// The longest text a string holds without an allocation of its own.
inline const size_t SHORT_TEXT = std::string().capacity();
// The room a short text is copied with, at once (below).
constexpr size_t TEXT_ROOM = 15;

// `to.assign(text)`. A text that fits the string's own room (nearly every
// one) is made in place, which cannot throw and skips assign's general
// replacing of a part.
inline void store(std::string& to, std::string_view text) {
    if (text.size() > SHORT_TEXT) {
        to.assign(text);
        return;
    }
    std::destroy_at(&to);
    std::construct_at(&to, text.data(), text.size());
}

// `store` for a text of the input, which ends at `end`. Where the input
// holds TEXT_ROOM bytes from the text's start, a short text is copied with
// that fixed room, in a few moves in place of a call, and then cut to its
// length. (The empty text may have no place in the input.)
// `storeFromInput`'s common case: a text of one to TEXT_ROOM bytes with TEXT_ROOM bytes
// of the input from its start.
[[gnu::always_inline]] inline void storeShort(std::string& to, std::string_view text) {
    std::destroy_at(&to);
    std::construct_at(&to, text.data(), TEXT_ROOM);
    // Cut where the text ends: erase to the end only sets the length.
    to.erase(text.size());
}

[[gnu::always_inline]] inline void storeFromInput(std::string& to, std::string_view text,
                                                  const uint8_t* end) {
    if (text.empty() || text.size() > TEXT_ROOM ||
        reinterpret_cast<const uint8_t*>(text.data()) + TEXT_ROOM > end) {
        store(to, text);
        return;
    }
    storeShort(to, text);
}

}  // namespace game::input_text
