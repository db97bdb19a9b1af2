#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"

namespace engine {

// A page of a tab bar with pages: built lazily on its first showing
// (`initView` when `isInited` is no), taken off without disposal when
// another tab is chosen, and disposed when the pages are removed.
class ITabPage {
public:
    virtual ~ITabPage() = default;

    virtual bool isInited() const = 0;
    virtual void initView() = 0;
    virtual rt::DisplayObjectPtr view() = 0;
    virtual void removeFromParent(bool dispose = false) = 0;
};

}  // namespace engine
