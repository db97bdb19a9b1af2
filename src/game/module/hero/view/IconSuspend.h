#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class GreenButton;
class HeroIconPage;

// The icon chooser dialog: a `HeroIconPage` of the parameters' "type"
// ("pageH" high) under the title "nameTitle", and the choose button, which
// hands the last chosen id (at first the current one) to "onComplete" (an
// `OnComplete`) and closes. Sized by "renderWidth" and "renderHeight".
class IconSuspend : public AlertDefaultRender {
public:
    using OnComplete = std::function<void(uint32_t id)>;

    // Opens the chooser of a mode: hero portraits (type 1) or alliance emblems (type 2), each with its
    // own title and size.
    static void show(uint32_t type, OnComplete onComplete);

    IconSuspend();
    ~IconSuspend() override;

    void showRender(const std::any& data) override;
    void onChoose();

    const std::shared_ptr<HeroIconPage>& page() const { return _page; }
    const std::shared_ptr<GreenButton>& chooseButton() const { return _choose; }
    uint32_t chosen() const { return _chosen; }
    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    uint32_t _type = 1;
    double _pageH = 150;
    uint32_t _chosen = 0;
    OnComplete _onComplete;
    std::shared_ptr<HeroIconPage> _page;
    std::shared_ptr<GreenButton> _choose;
    rt::ScopedListener _change, _chooseTap;
};

}  // namespace game
