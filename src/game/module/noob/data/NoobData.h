#pragma once

namespace game {

// The tutorial's state as the app shell reads and resets it; the steps come
// with the tutorial.
class NoobData {
public:
    // Cleared whenever the tutorial progress is asked for again.
    static inline bool zeroed = false;
    static inline bool inited = false;
    // False until the tutorial has shown its first view.
    static inline bool initUIed = false;

    static void resetForTests() { zeroed = inited = initUIed = false; }
};

}  // namespace game
