#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The defaults of the frame check constants: the local test peer's.
inline constexpr uint64_t kDefaultCheckMultiplier = 1103515245;
inline constexpr uint64_t kDefaultCheckAddend = 12345;
inline constexpr uint64_t kDefaultCheckModulus = 2147483647;

// The three constants of the check value each sent frame carries, which the
// build settings give (GameData::initialize): the protocol keeps them, so
// that sending a frame needs nothing above it.
class FrameCheck {
public:
    static uint64_t multiplier() { return _multiplier; }
    static uint64_t addend() { return _addend; }
    static uint64_t modulus() { return _modulus; }

    // Why the three constants cannot be used, or nothing: the modulus must
    // lie in 1 .. 2^32 - 1 and the largest sum of a protocol id and a counter
    // value, times the multiplier, plus the addend, must fit in 64 bits.
    static std::optional<std::string> problem(uint64_t multiplier, uint64_t addend, uint64_t modulus);
    // Replaces the three constants; std::invalid_argument and nothing
    // changes when `problem` names one.
    static void set(uint64_t multiplier, uint64_t addend, uint64_t modulus);

    static void resetForTests();

private:
    static inline uint64_t _multiplier = kDefaultCheckMultiplier;
    static inline uint64_t _addend = kDefaultCheckAddend;
    static inline uint64_t _modulus = kDefaultCheckModulus;
};

}  // namespace game
