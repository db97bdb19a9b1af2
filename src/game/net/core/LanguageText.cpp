/*
 * Looks up interface words in the shared language table and records the key paths that find no
 * node.
 */
#include "game/net/core/LanguageText.h"

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string languageText(std::string_view keyPath) {
    if (keyPath.empty() || !engine::Pools::language) return {};
    pugi::xml_node node = engine::Pools::language->node(keyPath);
    std::set<std::string, std::less<>>& missing = languageMissingWords();
    // An empty path or an unloaded table returned above, so neither is recorded. At the cap the
    // set stops growing, but lookups go on.
    if (!node && missing.size() < kMostMissingWords) missing.emplace(keyPath);
    return rt::XmlTree::textOf(node);
}

std::string languageAttribute(std::string_view keyPath, std::string_view name) {
    return engine::Pools::language ? engine::Pools::language->attribute(keyPath, name) : std::string();
}

std::set<std::string, std::less<>>& languageMissingWords() {
    static std::set<std::string, std::less<>> missing;
    return missing;
}

}  // namespace game
