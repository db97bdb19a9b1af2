#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class RankOverviewPage;

// The rankings panel: a tab for the players' rankings and one for the
// alliances', each with the overview of the leaders. Every tab change
// empties the overview and asks the new tab's (888 or 999).
class RankSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 100;
    static constexpr double TAB_FONT_SIZE = 28;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<RankOverviewPage>& userPage() const { return _userPage; }
    const std::shared_ptr<RankOverviewPage>& alliancePage() const { return _alliancePage; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<RankOverviewPage> _userPage;
    std::shared_ptr<RankOverviewPage> _alliancePage;
    rt::ScopedListener _changeListener;
    int _shownTab = -1;
};

}  // namespace game
