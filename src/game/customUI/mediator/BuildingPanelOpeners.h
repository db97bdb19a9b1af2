#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/net/core/UInt64.h"

namespace engine {
class Mediator;
}

namespace game {

class BuildDataVo;

// Panels the building panels open that belong to features above them: the
// build and upgrade panel (the city's panels set it) and the item panels of
// speed-up items, resources and an item's goods (the item feature sets
// them). Unset, nothing opens.
class BuildingPanelOpeners {
public:
    using UpgradeMaker = std::function<std::shared_ptr<engine::Mediator>(BuildDataVo* record)>;
    using ItemOpener = std::function<void(const UInt64& queueId, uint32_t itemSort)>;
    // The goods of a resource (its cost code), headed by the amount held
    // against `need` of the player's field of that resource.
    using ResourceOpener = std::function<void(uint32_t code, uint32_t need, const std::string& field)>;
    // The shop's goods of an item's effect type, headed by the need.
    using ItemShopOpener = std::function<void(uint32_t effectType, uint32_t need)>;

    static inline UpgradeMaker upgradePanel;
    static inline ItemOpener speedUpItems;
    static inline ResourceOpener resourceItems;
    static inline ItemShopOpener itemShop;

    static std::shared_ptr<engine::Mediator> makeUpgradePanel(BuildDataVo* record) {
        return upgradePanel ? upgradePanel(record) : nullptr;
    }
    static void openSpeedUpItems(const UInt64& queueId, uint32_t itemSort) {
        if (speedUpItems) speedUpItems(queueId, itemSort);
    }
    static void openResourceItems(uint32_t code, uint32_t need, const std::string& field) {
        if (resourceItems) resourceItems(code, need, field);
    }
    static void openItemShop(uint32_t effectType, uint32_t need) {
        if (itemShop) itemShop(effectType, need);
    }
    static void resetForTests() {
        upgradePanel = {};
        speedUpItems = {};
        resourceItems = {};
        itemShop = {};
    }
};

}  // namespace game
