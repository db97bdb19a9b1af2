#pragma once

namespace engine {

// The aspect-ratio classes of the screen; skins append them to layout names.
class RatioType {
public:
    static constexpr const char* RATIO_4_3 = "43";
    static constexpr const char* RATIO_3_2 = "32";
    static constexpr const char* RATIO_16_10 = "1610";
    static constexpr const char* RATIO_15_9 = "159";
    static constexpr const char* RATIO_16_9 = "169";
};

}  // namespace engine
