/*
 * Creates the analytics manager on first use and lets it own one extension. Creating it only
 * builds the extension; initialize() must still be called to send init. After a reset, references
 * taken earlier dangle.
 */
#include "game/platform/AnalyticsManager.h"

#include "game/platform/AnalyticsExtension.h"

namespace game {

namespace {

std::unique_ptr<AnalyticsManager>& slot() {
    static std::unique_ptr<AnalyticsManager> instance;
    return instance;
}

}  // namespace

AnalyticsManager::AnalyticsManager() : _extension(std::make_unique<AnalyticsExtension>()) {}

AnalyticsManager& AnalyticsManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new AnalyticsManager());
    return *instance;
}

void AnalyticsManager::resetForTests() {
    slot().reset();
}

void AnalyticsManager::initialize() {
    _extension->init();
}

}  // namespace game
