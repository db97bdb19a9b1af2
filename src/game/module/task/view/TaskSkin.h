#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/Itask.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace engine {
class JTabButtonPage;
}

namespace game {

class JTips;
class TabButton;

// The task window's view: four tabs (main, daily, alliance, VIP), each with
// a count of its ready tasks and a check mark while a task of its kind
// waits for its award to be claimed.
class TaskSkin : public PanelBaseSkin, public Itask {
public:
    static constexpr size_t TABS = 4;
    static constexpr double TAB_HEIGHT = 70;
    static constexpr const char* LABELS[TABS] = {"task.recommdTask", "task.daytask", "task.allitask",
                                                 "task.Viptask"};

    // Selects that tab (0 main, 1 daily, 2 alliance, 3 VIP); the tab shown already, nothing.
    void setSubType(uint32_t value);
    uint32_t subType() const;

    // Badges and check marks anew; the pages refresh themselves.
    void update() override;
    void updateText();

    const std::shared_ptr<engine::JTabButtonPage>& tabPage() const { return _tabPage; }
    const std::array<std::shared_ptr<TabButton>, TABS>& buttons() const { return _buttons; }
    const std::array<std::shared_ptr<JTips>, TABS>& tabTips() const { return _tips; }
    const std::array<std::shared_ptr<rt::Image>, TABS>& rights() const { return _rights; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Scale9Image> _frame;
    std::shared_ptr<engine::JTabButtonPage> _tabPage;
    std::array<std::shared_ptr<TabButton>, TABS> _buttons;
    std::array<std::shared_ptr<JTips>, TABS> _tips;
    std::array<std::shared_ptr<rt::Image>, TABS> _rights;
    rt::ScopedListener _change;
    InterFaceRegistration _registration;
};

}  // namespace game
