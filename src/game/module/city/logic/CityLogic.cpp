#include "game/module/city/logic/CityLogic.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::string CityLogic::getServerName(int64_t k) {
    return TypeTexts::word("Kingdom") + std::to_string(k);
}

}  // namespace game
