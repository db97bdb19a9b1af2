/*
 * Answers whether a stored switch is on. Each read first makes sure the switches exist, then
 * treats 0 as on and any other integer as off.
 */
#include "game/common/SettingLogic.h"

#include <cmath>

#include "game/common/LocalStore.h"
#include "game/common/SettingType.h"

namespace game {
namespace {

// Numbers too large for the store's small integers come back as whole doubles.
bool isInteger(const rt::Value& value) {
    if (value.isInt()) return true;
    if (!value.isDouble()) return false;
    const double d = value.asDouble();
    return std::isfinite(d) && d == std::floor(d);
}

}  // namespace

SettingLogic& SettingLogic::getInstance() {
    static SettingLogic instance;
    return instance;
}

void SettingLogic::initSwitches() {
    // One key stands for the whole set: once it is stored nothing is written, so later calls keep
    // the player's choices.
    if (!LocalStore::has(SettingType::MUSICOPEN1))
        for (const std::string& type : SettingType::TypeArr) LocalStore::put(type, 0);
}

bool SettingLogic::getOpen(const std::string& key) {
    initSwitches();
    const rt::Value value = LocalStore::get(key);
    return !isInteger(value) || value.asDouble() == 0;
}

}  // namespace game
