#pragma once

#include <cstdint>

namespace game {

// The build settings of the client. For now: the three constants of the
// frame check value, agreed with the server. The defaults are the ones the
// local test peer checks against.
class GameData {
public:
    static constexpr uint64_t DEFAULT_PACKAGE_CHECK_MULTIPLIER = 1103515245;
    static constexpr uint64_t DEFAULT_PACKAGE_CHECK_ADDEND = 12345;
    static constexpr uint64_t DEFAULT_PACKAGE_CHECK_MODULUS = 2147483647;

    static uint64_t packageCheckMultiplier() { return _multiplier; }
    static uint64_t packageCheckAddend() { return _addend; }
    static uint64_t packageCheckModulus() { return _modulus; }

    // Replaces the three constants. The modulus must lie in 1 .. 2^32 - 1 and
    // the largest sum of a protocol id and a counter value, times the
    // multiplier, plus the addend, must fit in 64 bits; otherwise
    // std::invalid_argument and nothing changes.
    static void setPackageCheck(uint64_t multiplier, uint64_t addend, uint64_t modulus);

    static void resetForTests();

private:
    static inline uint64_t _multiplier = DEFAULT_PACKAGE_CHECK_MULTIPLIER;
    static inline uint64_t _addend = DEFAULT_PACKAGE_CHECK_ADDEND;
    static inline uint64_t _modulus = DEFAULT_PACKAGE_CHECK_MODULUS;
};

}  // namespace game
