/*
 * Matches a table name against the one field held here; an accepted value replaces the earlier
 * one.
 */
#include "engine/core/StaticData.h"

namespace engine {

bool StaticData::setTable(const std::string& tableName, rt::Value value) {
    if (tableName != "effect") return false;
    effect = std::move(value);
    return true;
}

const rt::Value* StaticData::table(const std::string& tableName) const {
    return tableName == "effect" ? &effect : nullptr;
}

}  // namespace engine
