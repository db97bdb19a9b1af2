#pragma once

#include <any>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/display/Sprite.h"

namespace engine {

// The base of views built in code with a nominal size (dialog backgrounds,
// toasts, pages, list rows). The size is a plain value: setting it changes
// nothing on screen by itself; derived views read it in their set-up. Make
// views with `create`, which runs the most derived `initilize` once, after
// construction (a derived constructor may compute fields from the size first).
class ViewBaseSkin : public rt::Sprite {
public:
    explicit ViewBaseSkin(double viewWidth, double viewHeight = 0)
        : _viewWidth(viewWidth), _viewHeight(viewHeight) {}

    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<ViewBaseSkin, T>);
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<ViewBaseSkin&>(*view).runInitilize();
        return view;
    }

    double viewWidth() const { return _viewWidth; }
    void setViewWidth(double value) { _viewWidth = value; }
    double viewHeight() const { return _viewHeight; }
    void setViewHeight(double value) { _viewHeight = value; }

    // Re-lays the view out; empty here.
    virtual void updateViewSzie(const std::any& data = {}) { (void)data; }

protected:
    // The set-up step; empty here.
    virtual void initilize() {}

    double _viewWidth;
    double _viewHeight;

private:
    void runInitilize() {
        if (_initialized) return;
        _initialized = true;
        initilize();
    }

    bool _initialized = false;
};

}  // namespace engine
