/*
 * Looks up a help page's row in the static store, giving null while no store is current.
 */
#include "game/data/type/HelpInfomationType.h"

#include "game/data/MyStaticData.h"

namespace game {

std::shared_ptr<const HelpInfomationCfgVo> HelpInfomationType::getCfgVo(uint32_t id) {
    auto store = MyStaticData::current();
    return store ? store->helpInfomation.get(id) : nullptr;
}

}  // namespace game
