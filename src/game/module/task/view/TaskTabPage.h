#pragma once

#include "engine/display/ITabPage.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// A page of the task window's tab bars that is complete once made: the tab
// bar shows it without a build step and only takes it off when another tab
// is chosen.
template <typename View>
class TaskTabPage : public View, public engine::ITabPage {
public:
    using View::View;

    bool isInited() const override { return false; }
    void initView() override {}
    rt::DisplayObjectPtr view() override { return this->shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }
};

}  // namespace game
