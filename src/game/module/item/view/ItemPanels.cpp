/*
 * Fills the three opener hooks of BuildingPanelOpeners, each of which builds an item-use panel and
 * sends it over the event bus. The hooks differ only in the item sort, the effect type, and
 * whether a job or a header line goes along.
 */
#include "game/module/item/view/ItemPanels.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "game/common/ViewManager.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/item/view/UseItemMediator.h"

namespace game {
namespace {

constexpr uint32_t RESOURCE_SORT = 101;
constexpr uint32_t BUILDING_ITEM_SORT = 505;

// The arguments go straight to the UseItemMediator constructor, so their order is sort, effect
// type, target job, use function, header.
template <typename... Args>
void open(Args&&... args) {
    auto panel = engine::Mediator::create<UseItemMediator>(std::forward<Args>(args)...);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace

void ItemPanels::registerPanels() {
    BuildingPanelOpeners::speedUpItems = [](const UInt64& queueId, uint32_t itemSort) {
        // Effect type 0 is passed with the job's id; the panel looks the running job up through
        // that id.
        open(itemSort, 0u, UseIdObj(queueId));
    };
    BuildingPanelOpeners::resourceItems = [](uint32_t code, uint32_t need, const std::string& field) {
        UseItemHeader header;
        header.type = UseItemHeader::AMOUNT;
        header.param = TypeTexts::word("activity.need") + std::to_string(need);
        header.key = field;
        // No job is involved, so the target is empty, and the empty use function leaves the
        // spending to the default use. A need of 500 puts "500" behind the translated word in the
        // header.
        open(RESOURCE_SORT, code, std::nullopt, UseItemMediator::UseFunc{}, header);
    };
    BuildingPanelOpeners::itemShop = [](uint32_t effectType, uint32_t need) {
        UseItemHeader header;
        header.type = UseItemHeader::OWNED_COUNT;
        header.param = TypeTexts::word("activity.need") + std::to_string(need);
        open(BUILDING_ITEM_SORT, effectType, std::nullopt, UseItemMediator::UseFunc{}, header);
    };
}

}  // namespace game
