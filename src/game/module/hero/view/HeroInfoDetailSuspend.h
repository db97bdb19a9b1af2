#pragma once

#include <memory>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class CloseButton;
class HeroInfoDetailPage;

// The pop-over of the hero's property sheet: the waiting spinner, then the
// sheet page over the pop-over's view area, and a close button at its top
// right corner.
class HeroInfoDetailSuspend : public SuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "HeroInfoDetailSuspend";

    explicit HeroInfoDetailSuspend(double width = 211, double height = 177);
    ~HeroInfoDetailSuspend() override;

    void showRender(const std::any& data) override;
    const std::shared_ptr<HeroInfoDetailPage>& page() const { return _page; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }
    void dispose() override;

private:
    std::shared_ptr<HeroInfoDetailPage> _page;
    std::shared_ptr<CloseButton> _close;
    rt::ScopedListener _closeTap;
};

}  // namespace game
