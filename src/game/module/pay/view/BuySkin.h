#pragma once

#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
class JTextField;
}  // namespace engine

namespace game {

class BuyTabPage;
class CloseButton;
class TabButton;

// The recharge window's view: the cash box, a close button, the tabs of hot
// packs and recharge tiers (and of cumulative goals under the standard money
// flag), the parchment footer and the curtain over the pages. The title is
// the label of the tab shown; each showing of a tab asks its page to update.
class BuySkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 80;
    static constexpr double TAB_GAP = -2;
    static constexpr double CASH_WIDTH = 200;
    static constexpr double PAGE_INSET = 10;
    static constexpr double PAGE_BOTTOM = 45;
    static constexpr int HOT_TAB = 0;
    static constexpr int CHARGE_TAB = 1;
    static constexpr int AWARD_TAB = 2;

    BuySkin();

    // The tab widths: (content + 8) / 3 with three tabs, (content + 6) / 2 with two.
    static int tabWidth(int contentWidth, int tabs);

    void updateResource() override;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::vector<std::shared_ptr<BuyTabPage>>& pages() const { return _pages; }
    const std::vector<std::shared_ptr<TabButton>>& tabButtons() const { return _buttons; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }
    const std::shared_ptr<engine::JTextField>& cashText() const { return _cash; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::vector<std::shared_ptr<BuyTabPage>> _pages;
    std::vector<std::shared_ptr<TabButton>> _buttons;
    std::vector<std::string> _titles;
    std::shared_ptr<CloseButton> _close;
    std::shared_ptr<engine::JTextField> _cash;
    int _shownTab = -1;
    rt::ScopedListener _tabListener;
};

}  // namespace game
