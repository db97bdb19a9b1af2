#include "game/utils/equal.h"

namespace game {

int equal(std::string_view num1, std::string_view num2) {
    if (num1.size() != num2.size()) return num1.size() > num2.size() ? 1 : -1;
    const int order = num1.compare(num2);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
}

}  // namespace game
