/*
 * Keeps the last collect report of each building beside the running prediction made from it.
 * `updateData` is the way in: it settles which report counts, stores it and restarts the
 * prediction, which others then fetch by the building's id text. The instance is made on first use
 * and registers itself with the interface manager at that moment.
 */
#include "game/common/ResourceUpManager.h"

#include "game/data/type/BuildType.h"
#include "game/data/type/ResourceType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ToastHooks.h"

namespace game {
namespace {

std::unique_ptr<ResourceUpManager>& slot() {
    static std::unique_ptr<ResourceUpManager> instance;
    return instance;
}

// The resource a production building yields; 0 for other buildings.
uint32_t resourceOfBuilding(uint32_t buildType) {
    switch (buildType) {
        case BuildType::MANOR:
            return ResourceType::COIN;
        case BuildType::FARM:
            return ResourceType::FOOD;
        case BuildType::WOOD_MILL:
            return ResourceType::WOOD;
        case BuildType::STONE_MILL:
            return ResourceType::STONE;
        case BuildType::MINE_MILL:
            return ResourceType::MINE;
        default:
            return 0;
    }
}

}  // namespace

ResourceUpManager& ResourceUpManager::getInstance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new ResourceUpManager());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void ResourceUpManager::resetForTests() {
    slot().reset();
}

void ResourceUpManager::updateData(const UInt64& id, std::optional<ResourceCollectVo> report) {
    const std::string key = id.toString();
    if (!report) {
        auto stored = _collects.find(key);
        // Copied out of the map, so the same path below serves a new report, a stored one and the
        // empty one.
        report = stored != _collects.end() ? stored->second : ResourceCollectVo(id);
    }
    _collects.insert_or_assign(key, *report);
    // An existing prediction object is restarted rather than replaced, so whoever holds the shared
    // pointer sees the new values.
    auto& upVo = _upVos[key];
    if (!upVo) upVo = std::make_shared<ResourceUpVo>();
    // A failed update drops only the prediction; the report stays in `_collects` and can start one
    // on a later call without a report.
    if (!upVo->update(*report)) _upVos.erase(key);
}

void ResourceUpManager::pushHintNum(uint32_t buildType, int64_t amount) {
    ToastHooks::hintIcons({{ResourceType::getPic(resourceOfBuilding(buildType)), amount, {}}});
}

const ResourceCollectVo* ResourceUpManager::getCollectVo(const std::string& id) const {
    auto it = _collects.find(id);
    return it == _collects.end() ? nullptr : &it->second;
}

std::shared_ptr<ResourceUpVo> ResourceUpManager::getUpVo(const std::string& id) const {
    auto it = _upVos.find(id);
    return it == _upVos.end() ? nullptr : it->second;
}

void ResourceUpManager::dataDispose() {
    // `_bubbles` is left alone, because its entries belong to display objects that take themselves
    // out.
    _collects.clear();
    _upVos.clear();
    // The next account's first report computes its own bonuses.
    ResourceUpVo::forgetBonuses();
}

}  // namespace game
