/*
 * Keeps a registry from class names to panel makers, which features fill and the city's tap
 * handling reads.
 */
#include "game/module/city/logic/BuildingPanels.h"

#include <map>

#include "engine/display/Mediator.h"

namespace game {

namespace {

// Created on first use, so a maker can be added even during static initialisation. The transparent
// comparison lets a string_view be looked up without building a string.
std::map<std::string, BuildingPanels::Maker, std::less<>>& makers() {
    static std::map<std::string, BuildingPanels::Maker, std::less<>> instance;
    return instance;
}

}  // namespace

void BuildingPanels::add(const std::string& className, Maker maker) {
    makers()[className] = std::move(maker);
}

bool BuildingPanels::has(std::string_view className) {
    auto found = makers().find(className);
    // A name registered with an empty function counts as having no maker, as it does in make.
    return found != makers().end() && found->second;
}

std::shared_ptr<engine::Mediator> BuildingPanels::make(std::string_view className, uint32_t type,
                                                       BuildDataVo* record) {
    auto found = makers().find(className);
    if (found == makers().end() || !found->second) return nullptr;
    return found->second(type, record);
}

void BuildingPanels::resetForTests() {
    makers().clear();
}

}  // namespace game
