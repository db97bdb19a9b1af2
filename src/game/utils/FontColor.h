#pragma once

#include <cstdint>

namespace game {

// Text colours shared by the views (24-bit RGB).
class FontColor {
public:
    static constexpr uint32_t clor1 = 0x49200C;
    static constexpr uint32_t clor2 = 0x930000;
    static constexpr uint32_t clor3 = 0xFF0029;
    static constexpr uint32_t clor4 = 0xFFF600;
    static constexpr uint32_t clor5 = 0xC2A981;
    static constexpr uint32_t clor6 = 0xF4D8AA;
    static constexpr uint32_t clor7 = 0xAE5C12;
    static constexpr uint32_t clor8 = 0x805942;
};

}  // namespace game
