/*
 * Checks and stores the constants of the frame check; `set` asks `problem` first, so a refused
 * triple leaves the old one whole.
 */
#include "game/net/core/FrameCheck.h"

#include <limits>
#include <stdexcept>

namespace game {

namespace {

// The largest protocol id plus the largest counter value.
constexpr uint64_t kLargestSum = uint64_t{0xFFFF} + uint64_t{0xFFFFFFFF};

}  // namespace

std::optional<std::string> FrameCheck::problem(uint64_t multiplier, uint64_t addend, uint64_t modulus) {
    if (modulus == 0 || modulus > 0xFFFFFFFF)
        return std::string("the check modulus must lie in 1 .. 2^32 - 1");
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    // The bound is divided rather than the product formed, since the product itself could wrap.
    // With an addend of 0 the largest multiplier accepted is 4294901762; a larger addend lowers
    // it.
    if (multiplier > (kMax - addend) / kLargestSum)
        return std::string("the check multiplier and addend overflow 64 bits");
    return std::nullopt;
}

void FrameCheck::set(uint64_t multiplier, uint64_t addend, uint64_t modulus) {
    if (auto found = problem(multiplier, addend, modulus))
        throw std::invalid_argument("FrameCheck: " + *found);
    _multiplier = multiplier;
    _addend = addend;
    _modulus = modulus;
}

void FrameCheck::resetForTests() {
    _multiplier = kDefaultCheckMultiplier;
    _addend = kDefaultCheckAddend;
    _modulus = kDefaultCheckModulus;
}

}  // namespace game
