#pragma once

#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class TabButton;

// The main tab of the task window: six sub-tabs, the recommend one and the
// five categories (military, build, development, war, other), built on the
// first showing of the tab.
class MainTaskPage : public engine::ViewBaseSkin, public engine::ITabPage {
public:
    static constexpr double TAB_HEIGHT = 60;
    // The sub-tabs' labels, in order.
    static constexpr const char* LABELS[] = {"task.recommd",     "task.milirary", "task.build",
                                             "task.development", "task.war",      "task.other"};

    MainTaskPage(double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }
    // Refills the selected sub-page.
    void update();
    void dispose() override;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::vector<std::shared_ptr<TabButton>>& buttons() const { return _buttons; }

private:
    bool _inited = false;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::vector<std::shared_ptr<TabButton>> _buttons;
    rt::ScopedListener _change;
};

}  // namespace game
