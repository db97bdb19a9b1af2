#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The forge's requests (message 5032).
class ForgeNetLogic {
public:
    // The equipment list (action 1, no piece).
    static void equipList();
    // Wear, take off and break down a piece (actions 5, 6 and 8).
    static void equip(const UInt64& pieceId);
    static void unEquip(const UInt64& pieceId);
    static void resolveEquip(const UInt64& pieceId);
    // A forge order (action 7): `pay` 1 pays gold for the piece at once, 0 queues it for coins.
    static void makeEquip(uint32_t equipType, uint32_t pay = 0);
    // Composes `count` gems of the type `gemType` (action 9).
    static void gemCombine(uint32_t gemType, uint32_t count);
    // Takes the gem out of a piece's gem slot 1 to 4, or sets one there (actions 10 and 11).
    static void takeOutGem(const UInt64& pieceId, uint32_t gemType, uint32_t gemSlot);
    static void embedGem(const UInt64& pieceId, uint32_t gemType, uint32_t gemSlot);
};

}  // namespace game
