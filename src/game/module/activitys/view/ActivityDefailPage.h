/*
 * Declares a tab page that acts as its own view and owns one activity body.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"

namespace game {

class ActivityDefailItem;

// The activity window's first tab: the body of the activity on its background.
class ActivityDefailPage : public engine::ViewBaseSkin, public engine::ITabPage {
public:
    ActivityDefailPage(int W, int H, uint32_t type) : ViewBaseSkin(W, H), _type(type) {}

    // The tab interface's set-up is left empty because initilize makes the body.
    bool isInited() const override { return false; }
    void initView() override {}
    // shared_from_this requires that a shared_ptr already owns the page.
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    // Null until initilize has run, and again after dispose.
    const std::shared_ptr<ActivityDefailItem>& body() const { return _body; }

    void dispose() override;

protected:
    void initilize() override;

private:
    uint32_t _type;
    std::shared_ptr<ActivityDefailItem> _body;
};

}  // namespace game
