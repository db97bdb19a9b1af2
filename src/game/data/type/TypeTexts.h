#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace game {

// The two text tables the constant tables name things from, read safely
// before the language files are loaded (everything then reads "").
class TypeTexts {
public:
    // The interface text under a key path of `Pools::language`.
    static std::string word(std::string_view keyPath);
    // The text of a configuration row's text key in `Pools::languageDataBaseName`;
    // the key "0" and the empty key mean no text.
    static std::string dbName(std::string_view key);
    // The name of a kingdom (server group): the text under "Kingdom" followed by its number.
    static std::string serverName(int64_t number);

    // The key paths `word` was asked for that the loaded table lacks, each
    // once: a missing word draws as nothing, so the gallery reads them here.
    static const std::set<std::string, std::less<>>& missingWords();
    static void clearMissingWords();
};

}  // namespace game
