#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Scale9Image;
}

namespace game {

// The framed background that panels put behind a block of content: the
// background piece at the given size and, when asked for, an inner frame
// inset by 10 on each side. Content starts at `viewX`, `viewY`.
class ExplainBg : public engine::BaseSprite {
public:
    static constexpr const char* BG_SKIN = "s9_bgSekuai";
    static constexpr const char* RECT_SKIN = "s9_FrameRect";

    explicit ExplainBg(uint32_t w = 221, uint32_t h = 768);

    uint32_t viewX() const { return _viewX; }
    uint32_t viewY() const { return _viewY; }
    bool isRectBo() const { return _isRectBo; }
    // Shows or takes away the inner frame and lays the background out again.
    void setIsRectBo(bool value);

    const std::shared_ptr<rt::Scale9Image>& bg() const { return _bg; }
    const std::shared_ptr<rt::Scale9Image>& rect() const { return _rect; }

    void dispose() override;

private:
    void layout();

    uint32_t _w;
    uint32_t _h;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Scale9Image> _rect;
    uint32_t _lering = 10;
    bool _isRectBo = false;
    uint32_t _viewX = 0;
    uint32_t _viewY = 0;
};

}  // namespace game
