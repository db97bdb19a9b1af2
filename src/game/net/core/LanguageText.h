#pragma once

#include <string>
#include <string_view>

namespace game {

// The interface text under a key path, or "" before the language files are loaded.
std::string languageText(std::string_view keyPath);
// An attribute of the entry at a key path, or "" without it.
std::string languageAttribute(std::string_view keyPath, std::string_view name);

}  // namespace game
