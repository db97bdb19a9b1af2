#pragma once

#include <cstdint>

namespace game {

// The training ground's recruiting requests (message 5137). The pulls take
// the coins form of their action while the recruiting currency is coins, the
// gold form otherwise. A paid pull (a single one without the recruit token,
// every ten-pull) whose price the player cannot pay is refused here: a toast
// for coins, the not-enough-gold dialog for gold; the "recruit" lock is
// released, the recruit screen hears of no pull (`IGymnons2` with 0) and
// nothing is sent.
class GymnosNetLogic {
public:
    // The recruit token: a single pull with one in the bag is not checked.
    static constexpr uint32_t RECRUIT_TOKEN = 700052;

    // The state of the recruit screen (action 8).
    static void query1();
    static void recruit1();
    static void recruitFree1();
    static void recruitTen1();

private:
    static bool coins();
    // Whether the player can pay `price` in the recruiting currency; refuses the pull when not.
    static bool affordable(uint32_t price);
    static void send(uint32_t action);
};

}  // namespace game
