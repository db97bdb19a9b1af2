/*
 * Answers the hero slots' questions about sockets and owned pieces from the research store and
 * from the piece keys that HeroLogic lists per kind; a missing list, store or research counts as
 * no.
 */
#include "game/module/hero/view/HeroSlotHooks.h"

#include <array>
#include <string>

#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/hero/logic/HeroLogic.h"

namespace game {

namespace {

// By kind - 11: weapon, helmet, armor, cuish, ring, ornament, tally.
constexpr std::array<uint32_t, 7> FOURTH_SOCKET_RESEARCH = {152, 147, 149, 150, 153, 155, 156};
constexpr uint32_t FIRST_KIND = 11;

}  // namespace

// Kind 13 is index 2 and gives 149; kinds 10 and 18 fall outside the table and give 0.
uint32_t HeroSlotHooks::fourthSocketResearch(uint32_t kind) {
    return kind >= FIRST_KIND && kind - FIRST_KIND < FOURTH_SOCKET_RESEARCH.size()
               ? FOURTH_SOCKET_RESEARCH[kind - FIRST_KIND]
               : 0;
}

bool HeroSlotHooks::researchedFourthSocket(uint32_t kind) {
    const uint32_t research = fourthSocketResearch(kind);
    return research != 0 && TechInfoData::getInstance().getItemLevel(research) > 0;
}

bool HeroSlotHooks::ownsPieceOf(uint32_t kind) {
    const auto* owned = HeroLogic::getNeedEquipList(kind);
    return owned && !owned->empty();
}

bool HeroSlotHooks::ownsBetterPieceOf(uint32_t kind, uint32_t colour) {
    const auto* keys = HeroLogic::getNeedEquipList(kind);
    auto store = MyStaticData::current();
    if (!keys || !store) return false;
    for (const std::string& key : *keys) {
        auto piece = EquipInfoData::getInstance().getEquipInfoVo(key);
        auto row = piece ? store->equipment.get(piece->idEquipType) : nullptr;
        // Strictly higher: a piece of the same colour does not count, and a key whose piece or
        // equipment row is not found is passed over.
        if (row && row->color > colour) return true;
    }
    return false;
}

}  // namespace game
