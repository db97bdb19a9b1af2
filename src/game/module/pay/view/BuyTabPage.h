#pragma once

#include <algorithm>

#include "engine/display/ITabPage.h"
#include "runtime/display/Sprite.h"

namespace game {

// A page of the recharge window. It answers "not built" on every showing, so
// the tab bar calls `initView` each time and the page's own guard builds it
// once; `updateInfo` shows what the stores hold and asks the server where needed.
class BuyTabPage : public rt::Sprite, public engine::ITabPage {
public:
    BuyTabPage(double width, double height) : _width(width), _height(height) {}

    bool isInited() const override { return false; }
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    virtual void updateInfo() = 0;

    // The scale a list of cards is drawn at in a page `height` high: 1, or less where the page is
    // shorter than `least`, so that a whole card, its button included, still shows above the footer.
    static double scaleToFit(double height, double least) {
        return height > 0 && height < least ? height / least : 1.0;
    }

protected:
    // A card's height here: its full height, or the page's when the page is shorter (a landscape
    // phone), so that the first card's button shows without scrolling; never below `least`.
    double cardHeight(double tallest, double least) const { return std::clamp(_height, least, tallest); }
    double listScale(double least) const { return scaleToFit(_height, least); }

    double _width;
    double _height;
};

}  // namespace game
