/*
 * Keeps one shared instance; a reset assigns over it, so references stay valid.
 */
#include "game/net/session/LoginData.h"

namespace game {

LoginData& LoginData::getInstance() {
    static LoginData instance;
    return instance;
}

void LoginData::resetForTests() {
    getInstance() = LoginData();
}

}  // namespace game
