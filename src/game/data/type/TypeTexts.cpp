#include "game/data/type/TypeTexts.h"

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string TypeTexts::word(std::string_view keyPath) {
    if (keyPath.empty() || !engine::Pools::language) return {};
    pugi::xml_node node = engine::Pools::language->node(keyPath);
    if (!node && !_missingWords.contains(keyPath)) _missingWords.emplace(keyPath);
    return rt::XmlTree::textOf(node);
}

std::string TypeTexts::dbName(std::string_view key) {
    if (key.empty() || key == "0" || !engine::Pools::languageDataBaseName) return {};
    return engine::Pools::languageDataBaseName->get(key);
}

std::string TypeTexts::serverName(int64_t number) {
    return word("Kingdom") + std::to_string(number);
}

}  // namespace game
