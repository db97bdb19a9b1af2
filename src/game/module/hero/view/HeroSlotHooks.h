#pragma once

#include <cstdint>
#include <functional>

namespace game {

// What the hero screen's slots ask of the forge and of the owned pieces:
// whether a kind's fourth gem socket is researched, whether a piece of a
// kind is owned, and whether one of a higher colour grade is. The forge's
// and the equipment's rules answer once they set these; until then the
// stand-ins answer from the stores as those rules do.
class HeroSlotHooks {
public:
    using KindTest = std::function<bool(uint32_t kind)>;
    using UpTest = std::function<bool(uint32_t kind, uint32_t colour)>;

    static inline KindTest equipGemOpen;
    static inline KindTest hasTypeEquip;
    static inline UpTest hasUpLevel;

    static bool gemOpen(uint32_t kind) {
        return equipGemOpen ? equipGemOpen(kind) : researchedFourthSocket(kind);
    }
    static bool ownsKind(uint32_t kind) { return hasTypeEquip ? hasTypeEquip(kind) : ownsPieceOf(kind); }
    static bool ownsBetter(uint32_t kind, uint32_t colour) {
        return hasUpLevel ? hasUpLevel(kind, colour) : ownsBetterPieceOf(kind, colour);
    }

    // The research that opens the fourth socket of a kind (11 to 17); 0 for any other.
    static uint32_t fourthSocketResearch(uint32_t kind);
    static bool researchedFourthSocket(uint32_t kind);
    static bool ownsPieceOf(uint32_t kind);
    static bool ownsBetterPieceOf(uint32_t kind, uint32_t colour);

    static void resetForTests() {
        equipGemOpen = nullptr;
        hasTypeEquip = nullptr;
        hasUpLevel = nullptr;
    }
};

}  // namespace game
