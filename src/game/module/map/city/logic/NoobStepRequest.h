#pragma once

namespace game {

// The tutorial step's request, made where both its conditions meet: the
// initial batch went out and the city map is laid out.
class NoobStepRequest {
public:
    // 5007 action 1 for record 10001 (the tutorial step), once both the batch
    // went out and the city map is laid out, once per game connection, and
    // never for a kicked player.
    static void request();
};

}  // namespace game
