#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/Texture.h"

namespace rt {
class MovieClip;
}

namespace game {

class EffectCfgVo;

// The effect animations both map scenes play: where an effect's frame
// atlas lies and how its clip is made from its row.
class EffectClips {
public:
    // The effect folder followed by the id.
    static std::string effectPath(uint32_t id);
    // A clip of the frames at the row's rate (12 without one) and pivot,
    // looping when the row says so; untouchable.
    static std::shared_ptr<rt::MovieClip> makeClip(const std::vector<rt::TexturePtr>& frames,
                                                   const EffectCfgVo& row);
    // The "effect" row of that id, or null.
    static std::shared_ptr<const EffectCfgVo> effectRow(uint32_t id);
};

}  // namespace game
