#pragma once

namespace game {

// Process-wide permissions of the looping tracks.
class SetupData {
public:
    // Music may play; the music switch writes it.
    static inline bool isBgSound = true;
    // The looping effect may play.
    static inline bool isSound = true;

    static void resetForTests() {
        isBgSound = true;
        isSound = true;
    }
};

}  // namespace game
