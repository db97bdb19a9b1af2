#pragma once

#include <string>
#include <string_view>

namespace game {

// The interface text under a key path, or "" before the language files are loaded.
std::string languageText(std::string_view keyPath);

}  // namespace game
