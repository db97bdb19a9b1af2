#pragma once

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"

namespace game {

// A tab of the alliance panel whose content comes with its own feature:
// an empty page of the tab's size, so that the tab row stands complete.
class AllianceEmptyTabPage : public engine::ViewBaseSkin, public engine::ITabPage {
public:
    using ViewBaseSkin::ViewBaseSkin;

    bool isInited() const override { return true; }
    void initView() override {}
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }
};

}  // namespace game
