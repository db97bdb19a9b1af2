#include "game/net/core/LanguageText.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::string languageText(std::string_view keyPath) {
    return TypeTexts::word(keyPath);
}

}  // namespace game
