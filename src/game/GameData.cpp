#include "game/GameData.h"

#include <limits>
#include <stdexcept>

namespace game {

namespace {

// The largest protocol id plus the largest counter value.
constexpr uint64_t kLargestSum = uint64_t{0xFFFF} + uint64_t{0xFFFFFFFF};

}  // namespace

void GameData::setPackageCheck(uint64_t multiplier, uint64_t addend, uint64_t modulus) {
    if (modulus == 0 || modulus > 0xFFFFFFFF)
        throw std::invalid_argument("GameData: the check modulus must lie in 1 .. 2^32 - 1");
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    if (multiplier > (kMax - addend) / kLargestSum)
        throw std::invalid_argument("GameData: the check multiplier and addend overflow 64 bits");
    _multiplier = multiplier;
    _addend = addend;
    _modulus = modulus;
}

void GameData::resetForTests() {
    _multiplier = DEFAULT_PACKAGE_CHECK_MULTIPLIER;
    _addend = DEFAULT_PACKAGE_CHECK_ADDEND;
    _modulus = DEFAULT_PACKAGE_CHECK_MODULUS;
}

}  // namespace game
