/*
 * Puts the sign-in store back to its starting state, with zero counts and null entries.
 */
#include "game/module/dayLogin/data/DayLoginData.h"

namespace game {

void DayLoginData::dataDispose() {
    totalDay = 0;
    dayData7.reset();
    dayDataUp7.reset();
    dayData15.reset();
    dayData30.reset();
    receiveType = 0;
    receiveCount = 0;
}

}  // namespace game
