#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/datas/map/PosCollectData.h"

namespace game {

// The rules the bookmark views share: the three kinds (tab and choice index
// 0 to 2, kind = index + 1), the address text, the name checks and the way
// to a bookmark's tile.
class PosCollectLogic {
public:
    static constexpr size_t KINDS = 3;
    // The name field of the request is 32 bytes of UTF-8; the input allows 20 characters.
    static constexpr size_t NAME_BYTES = 32;
    static constexpr int NAME_CHARS = 20;

    struct Kind {
        const char* label;  // under `collect` of the language table
        const char* icon;
    };

    // Out-of-range indices give the last kind ("other").
    static const Kind& kind(size_t index);
    // The bookmark keys of the kind at that index, in store order.
    static const PosCollectData::Keys& keysOf(size_t index);
    // The full language key of a `collect` text.
    static std::string word(std::string_view key);
    // `Z_KXY` of the language table, then ":K :X :Y".
    static std::string tileText(uint32_t kingdom, uint32_t x, uint32_t y);
    // The row's address line: `collectAddres` directly followed by the tile text.
    static std::string addressText(const PosCollectInfoVo& bookmark);
    // Whether a typed name may be sent: not blank once trimmed and without a listed word. A bookmark's
    // name is free text, not an identifier: the names the map pop-ups propose (a field's level before
    // its resource, a player's name with a space) must pass.
    static bool isNameOK(std::string_view name);
    // The longest start of the text, in whole characters, that fits the 32-byte name field.
    static std::string fitName(std::string_view text);
    // Back to the player's own kingdom, every panel closed, the map's camera on the tile.
    static void goTo(const PosCollectInfoVo& bookmark);
};

}  // namespace game
