#include "game/net/core/LanguageText.h"

#include "engine/core/Pools.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string languageText(std::string_view keyPath) {
    return TypeTexts::word(keyPath);
}

std::string languageAttribute(std::string_view keyPath, std::string_view name) {
    return engine::Pools::language ? engine::Pools::language->attribute(keyPath, name) : std::string();
}

}  // namespace game
