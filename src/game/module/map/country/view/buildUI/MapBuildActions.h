#pragma once

#include <functional>
#include <memory>

namespace game {

class MapBuildReceiveVo;

// The actions a city pop-up starts on its target. They take the target
// itself, so that a confirmation answered after the pop-up closed still acts
// on it; a missing target does nothing.
class MapBuildActions {
public:
    // The level gap below which an attack asks first.
    static constexpr uint32_t ATTACK_WARN_GAP = 5;
    // The lowest target level that can be rallied against.
    static constexpr uint32_t RALLY_LEVEL = 15;

    // Runs `go` at once, or after a Yes when the own peace shield is up or a
    // general is stationed.
    static void shieldFirst(std::function<void()> go);
    static void scout(const std::shared_ptr<MapBuildReceiveVo>& target);
    static void rally(const std::shared_ptr<MapBuildReceiveVo>& target);
    // Warns first when the target's level + 5 is at most the own city hall's.
    static void attack(const std::shared_ptr<MapBuildReceiveVo>& target);
    // Stores an occupying march to the target and opens the send-troops panel.
    static void occupy(const std::shared_ptr<MapBuildReceiveVo>& target);
    // The own city hall's level, one less while it is being worked on.
    static uint32_t cityHallLevel();
};

}  // namespace game
