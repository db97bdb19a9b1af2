#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class SearchPage;

// The search panel: a tab for players and one for alliances over one search
// page; the selected tab is the page's search kind.
class SearchSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 90;
    static constexpr double TAB_FONT_SIZE = 28;

    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }
    const std::shared_ptr<SearchPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<SearchPage> _page;
    rt::ScopedListener _changeListener;
};

}  // namespace game
