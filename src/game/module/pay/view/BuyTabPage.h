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

protected:
    // A card's height here: its full height, or the page's when the page is shorter (a landscape
    // phone), so that the first card's button shows without scrolling; never below `least`.
    double cardHeight(double tallest, double least) const { return std::clamp(_height, least, tallest); }

    double _width;
    double _height;
};

}  // namespace game
