/*
 * Turns a packed text into item type and count entries, in text order and without merging
 * duplicates.
 */
#include "game/configs/database/vo/ConfigPairs.h"

#include "game/configs/database/ConfigTextList.h"

namespace game {

std::vector<CfgItemTypeNum> CfgItemTypeNum::parse(std::string_view text) {
    std::vector<CfgItemTypeNum> out;
    for (auto [type, count] : ConfigTextList::pairs(text)) out.push_back({type, count});
    return out;
}

}  // namespace game
