#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "engine/display/ITabPage.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class WallsTabPage;

// The traps tab: the ordinary and the tactical trap lists under two inner
// tabs, the ordinary first. A tile tap's bubbling "jnameitem cilck" passes
// through to the wall panel. In a short room (`setCompact`) the inner tabs
// stand in a column beside the list, below the panel's row of tabs.
class WallsPage : public engine::BaseSprite, public engine::ITabPage {
public:
    static constexpr double INNER_TAB_HEIGHT = 55;
    // A row of trap tiles with their names.
    static constexpr double MIN_LIST_HEIGHT = 140;
    static constexpr double INNER_COLUMN_WIDTH = 110;

    WallsPage(double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    // The room the wall panel leaves it (less while the training bar shows).
    void setPageHeight(double value);
    // Before the first showing: the page's own parts stand from `top` down.
    void setCompact(double top) { _compactTop = top; }
    bool compact() const { return _compactTop > 0; }
    // Every list built so far shows the counts held.
    void update();
    const std::shared_ptr<WallsTabPage>& ordinary() const { return _ordinary; }
    const std::shared_ptr<WallsTabPage>& tactical() const { return _tactical; }
    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }

    void dispose() override;

private:
    double listHeight() const;

    double _width;
    double _height;
    double _compactTop = 0;
    bool _inited = false;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<WallsTabPage> _ordinary;
    std::shared_ptr<WallsTabPage> _tactical;
};

}  // namespace game
