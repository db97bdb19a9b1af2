#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class ActivityDefailPage;
class ActivityHistoryPage;
class TabButton;

// The activity window's view: the detail tab and the history tab, each half
// the width. Opening asks for the activity's detail; choosing the history
// tab walks the history afresh.
class ActivityDefailSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 70;
    static constexpr const char* LABELS[2] = {"activity.activityDefailSkin.des1",
                                              "activity.activityDefailSkin.des2"};

    explicit ActivityDefailSkin(uint32_t type = 0) : _type(type) {}

    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JTabButtonPage>& tabPage() const { return _tabPage; }
    const std::shared_ptr<ActivityDefailPage>& detailPage() const { return _detail; }
    const std::shared_ptr<ActivityHistoryPage>& historyPage() const { return _history; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onTabChange();

    uint32_t _type;
    std::shared_ptr<engine::JTabButtonPage> _tabPage;
    std::shared_ptr<ActivityDefailPage> _detail;
    std::shared_ptr<ActivityHistoryPage> _history;
    rt::ScopedListener _change;
};

}  // namespace game
