/*
 * Gives the constant tables one entrance to the language texts.
 */
#include "game/data/type/TypeTexts.h"

#include "engine/core/Pools.h"
#include "game/net/core/LanguageText.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string TypeTexts::word(std::string_view keyPath) {
    return languageText(keyPath);
}

std::string TypeTexts::dbName(std::string_view key) {
    // The table pointer is tested here because the next line follows it.
    if (key.empty() || key == "0" || !engine::Pools::languageDataBaseName) return {};
    return engine::Pools::languageDataBaseName->get(key);
}

std::string TypeTexts::serverName(int64_t number) {
    // The number is appended without a separator; any space must come from the text itself.
    return word("Kingdom") + std::to_string(number);
}

const std::set<std::string, std::less<>>& TypeTexts::missingWords() {
    return languageMissingWords();
}

// Empties the shared set, so a reference obtained from `missingWords` then shows it empty too.
void TypeTexts::clearMissingWords() {
    languageMissingWords().clear();
}

}  // namespace game
