#include "game/module/noob/view/NoobZero.h"

namespace game {

std::shared_ptr<NoobZero>& NoobZero::instance() {
    static std::shared_ptr<NoobZero> current;
    return current;
}

void NoobZero::dispose() {
    if (instance().get() == this) instance().reset();
}

}  // namespace game
