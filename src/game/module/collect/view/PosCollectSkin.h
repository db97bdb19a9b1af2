#pragma once

#include <array>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/collect/logic/PosCollectLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class ExplainBg;
class PosCollectShowPage;
class TabButton;

// The bookmark panel: a framed background, the tabs of the three kinds and
// the list page. The first opening after login asks for the bookmarks; later
// openings show the store.
class PosCollectSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 60;

    const std::shared_ptr<PosCollectShowPage>& page() const { return _page; }
    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<PosCollectShowPage> _page;
    rt::ScopedListener _change;
};

}  // namespace game
