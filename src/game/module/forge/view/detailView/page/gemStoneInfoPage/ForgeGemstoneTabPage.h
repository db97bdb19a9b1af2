#pragma once

#include <memory>

#include "engine/display/ITabPage.h"
#include "runtime/display/Sprite.h"

namespace game {

// A tab page of the gem and material lists, of a size given at
// construction and built on its first showing; the host tells it which tab
// is shown with `updateItem`.
class ForgeGemstoneTabPage : public rt::Sprite, public engine::ITabPage {
public:
    ForgeGemstoneTabPage(double width, double height) : _width(width), _height(height) {}

    bool isInited() const override { return _inited; }
    void initView() override {
        if (_inited) return;
        _inited = true;
        build();
    }
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }
    virtual void updateItem(int tabIndex) = 0;

protected:
    virtual void build() = 0;

    double _width;
    double _height;

private:
    bool _inited = false;
};

}  // namespace game
