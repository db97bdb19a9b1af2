#pragma once

#include <string>

namespace game {

// The folders of the game's assets, each ending in "/". They hold these
// defaults until the start-up computes them under the writable asset folder.
class AssetsPathConfig {
public:
    static inline std::string EFFECT_PATH = "assetsPath/effect/";
    static inline std::string MODE_PATH = "assetsPath/mode/";
    static inline std::string SOUND_PATH = "assetsPath/sound/";
    static inline std::string MAP_PATH = "assetsPath/map/";
};

}  // namespace game
