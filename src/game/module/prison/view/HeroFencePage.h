#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JImage;
}
namespace rt {
class Image;
}

namespace game {

class GeneralItem;

// The captured general behind a fence: from back to front the fence's
// background, the general's background, the fence, the tile frame and the
// general's tile. The pictures load by address; once the fence's background
// has arrived with a size the parts are laid out on it and "change" fires.
class HeroFencePage : public engine::BaseSprite {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* FENCE_BG = "hero/heroFenceBg.img";
    static constexpr const char* FENCE = "hero/heroFence.img";

    HeroFencePage();
    ~HeroFencePage() override;

    const std::shared_ptr<GeneralItem>& tile() const { return _tile; }
    bool laidOut() const { return _laidOut; }
    double pageWidth() const { return _width; }
    double pageHeight() const { return _height; }

    void dispose() override;

private:
    void layout();

    double _width = 0;
    double _height = 0;
    bool _laidOut = false;
    std::shared_ptr<engine::JImage> _fenceBg, _generalBg, _fence;
    std::shared_ptr<rt::Image> _frame;
    std::shared_ptr<GeneralItem> _tile;
};

}  // namespace game
