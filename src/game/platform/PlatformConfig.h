#pragma once

#include <cstdint>
#include <string>

namespace game {

// The build settings of the platform layer.
class PlatformConfig {
public:
    // The base address of the platform's web side.
    static inline std::string HTTP_URL;
    // The publisher SDK's app id and app key, handed to its initialisation.
    // Build settings of the publisher build: nothing of them is built in.
    static inline int32_t PELLAM_APP_ID = 0;
    static inline std::string PELLAM_APP_KEY;

    static void resetForTests() {
        HTTP_URL.clear();
        PELLAM_APP_ID = 0;
        PELLAM_APP_KEY.clear();
    }
};

}  // namespace game
