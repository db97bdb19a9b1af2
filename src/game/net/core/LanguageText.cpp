#include "game/net/core/LanguageText.h"

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string languageText(std::string_view keyPath) {
    return engine::Pools::language ? engine::Pools::language->get(keyPath) : std::string();
}

}  // namespace game
