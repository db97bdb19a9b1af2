#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/geom/Rectangle.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

// The band behind a toast: a stretched background ("s9_HintBg" for kind 0,
// "s9_HintBg2" for the others) and two gold lines, one above and one below
// the content rectangle. Make it with `ViewBaseSkin::create<HintBg>(w, h, kind)`.
class HintBg : public engine::ViewBaseSkin {
public:
    static constexpr double CONTENT_X = 50;
    static constexpr double CONTENT_Y = 60;

    HintBg(double width, double height, int type = 0);

    // The height of the view and its background; the content and the lower line follow.
    void setHeight2(double height);
    // Swaps the background when the kind changes between 0 and another,
    // keeping its size and keeping it below everything else.
    void changeBg(int type);

    const rt::Rectangle& contentRect() const { return _content; }
    const std::shared_ptr<rt::Scale9Image>& background() const { return _bg; }
    const std::shared_ptr<rt::Image>& upLine() const { return _upLine; }
    const std::shared_ptr<rt::Image>& downLine() const { return _downLine; }

protected:
    void initilize() override;

private:
    static const char* backgroundName(int type) { return type == 0 ? "s9_HintBg" : "s9_HintBg2"; }
    void placeLines();

    int _type;
    rt::Rectangle _content;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Image> _upLine;
    std::shared_ptr<rt::Image> _downLine;
};

}  // namespace game
