/*
 * Maps a march kind to its word and its icon through one table, so both lookups share a single
 * range check.
 */
#include "game/data/type/MapMarchType.h"

#include <array>
#include <string_view>

#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

struct MarchKind {
    std::string_view wordKey;
    std::string_view icon;
};

// Indexed by kind - 1.
constexpr std::array<MarchKind, 10> kKinds = {{
    {"tempWord39", "pic/marchScout.img"},
    {"tempWord40", "pic/marchTrade.img"},
    {"tempWord41", "pic/marchCollect.img"},
    {"tempWord38", "pic/marchOccupy.img"},
    {"tempWord37", "pic/marchAtkMonster.img"},
    {"tempWord44", "pic/marchRein.img"},
    {"tempWord42", "pic/marchRally.img"},
    {"tempWord43", "pic/marchHeroRun.img"},
    {"goCheckPoint", "pic/marchAttact.img"},
    {"", "pic/marchAtkMonster.img"},
}};

// Kind 0 is refused before the subtraction, which would wrap. Kind 10 reads the last entry, index
// 9, and 11 gives null. The pointer leads into a constant table, so it stays valid and is never
// freed.
const MarchKind* kindOf(uint32_t type) {
    return type >= 1 && type <= kKinds.size() ? &kKinds[type - 1] : nullptr;
}

}  // namespace

std::string MapMarchType::getTypeWord(uint32_t type) {
    const MarchKind* kind = kindOf(type);
    return kind ? TypeTexts::word(kind->wordKey) : std::string();
}

std::string MapMarchType::getTypeUrl(uint32_t type) {
    const MarchKind* kind = kindOf(type);
    return kind ? std::string(kind->icon) : std::string();
}

}  // namespace game
