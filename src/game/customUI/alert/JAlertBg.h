#pragma once

#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertViewRect.h"

namespace rt {
class Scale9Image;
}

namespace game {

// The dialog and pop-over background: a top piece, a strip of middle pieces
// (overlapping by 1 px) and a bottom piece drawn over the strip, all of the
// full width. It keeps exactly the middle pieces of its last height. Make it
// with `ViewBaseSkin::create<JAlertBg>(width, height)`.
class JAlertBg : public engine::ViewBaseSkin {
public:
    static constexpr const char* TOP = "s9_tanchuangxiabianTop";
    static constexpr const char* MID = "s9_tanchuangxiabianMid";
    static constexpr const char* BOTTOM = "s9_tanchuangxiabianBottom";

    explicit JAlertBg(double width = 211, double height = 177);
    ~JAlertBg() override;

    void setWidth(double value) override;
    void setHeight(double value) override;
    void hideTop(bool visible);

    uint32_t viewRectX() const { return _viewRect.x; }
    uint32_t viewRectY() const { return _viewRect.y; }
    uint32_t viewRectWidth() const { return _viewRect.width; }
    uint32_t viewRectHeight() const { return _viewRect.height; }

    const std::shared_ptr<rt::Scale9Image>& top() const { return _top; }
    const std::shared_ptr<rt::Scale9Image>& bot() const { return _bot; }
    const std::vector<std::shared_ptr<rt::Scale9Image>>& mids() const { return _mids; }
    double posY() const { return _posY; }
    double midHeight() const { return _midHeight; }
    double midTotleHeight() const { return _midTotleHeight; }

    void dispose() override;

protected:
    void initilize() override;

private:
    // Lays the strip between the top and the bottom anew.
    void layStrip();

    std::shared_ptr<rt::Scale9Image> _top;
    std::shared_ptr<rt::Scale9Image> _bot;
    std::vector<std::shared_ptr<rt::Scale9Image>> _mids;
    double _midHeight = 0;
    double _posY = 0;
    double _midTotleHeight = 0;
    AlertViewRect _viewRect;
};

}  // namespace game
