/*
 * Reads a research's name from the static store; a missing store ends like a missing row, in an
 * empty name.
 */
#include "game/data/type/TechTreeType.h"

#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

std::string TechTreeType::getName(uint32_t researchId) {
    auto store = MyStaticData::current();
    auto row = store ? store->techTreeComm.get(researchId) : nullptr;
    return row ? TypeTexts::dbName(row->name) : std::string();
}

}  // namespace game
