#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace game {

// The interface text under a key path, or "" before the language files are loaded.
std::string languageText(std::string_view keyPath);
// An attribute of the entry at a key path, or "" without it.
std::string languageAttribute(std::string_view keyPath, std::string_view name);
// The key paths `languageText` was asked for that the loaded table lacks, each
// once: a missing word draws as nothing, so the gallery reads them here. Some
// keys are made from server values (an error's protocol and result), so the
// record keeps at most kMostMissingWords of them.
inline constexpr size_t kMostMissingWords = 4096;
std::set<std::string, std::less<>>& languageMissingWords();

}  // namespace game
