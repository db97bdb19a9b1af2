#pragma once

#include "engine/display/ITabPage.h"
#include "runtime/display/Sprite.h"

namespace engine {

// A tab page of a size given at construction, built on its first showing and
// taken off without disposal when another tab is chosen.
class BuiltOnceTabPage : public rt::Sprite, public ITabPage {
public:
    BuiltOnceTabPage(double width, double height) : _width(width), _height(height) {}

    bool isInited() const override { return _inited; }
    void initView() override {
        if (_inited) return;
        _inited = true;
        build();
    }
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    double pageWidth() const { return _width; }
    double pageHeight() const { return _height; }

protected:
    virtual void build() = 0;

    double _width;
    double _height;

private:
    bool _inited = false;
};

}  // namespace engine
