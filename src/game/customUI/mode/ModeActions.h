#pragma once

namespace game {

// The actions a figure has an animation for; each names a folder of its
// frame atlases and the first half of its scene names.
class ModeActions {
public:
    static constexpr const char* IDEL = "idel";
    static constexpr const char* WALK = "walk";
    static constexpr const char* RUN = "run";
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* BEATTACK = "beAttack";
    static constexpr const char* DEAD = "dead";
    static constexpr const char* RELIFE = "relife";
    static constexpr const char* ESCAPE = "escape";
};

}  // namespace game
