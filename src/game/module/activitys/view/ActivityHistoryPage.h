#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/activitys/interfaces/IactivityRank.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class ActivityHistoryItem;

// The past runs of the activity on view, the latest first. Each selection
// of the tab walks the history afresh (`RequsetDate`); the runs are shown
// once the walk is complete.
class ActivityHistoryPage : public engine::ViewBaseSkin, public engine::ITabPage, public IactivityRank {
public:
    static constexpr double INSET = 20;
    static constexpr double GAP = 10;

    ActivityHistoryPage(double width, double height);

    // Starts the walk back through the runs of the activity on view; while
    // a walk runs, the new one follows it.
    void RequsetDate();
    // Only the end of the walk (4) shows anything.
    void updateRank(int32_t action) override;

    bool isInited() const override { return false; }
    void initView() override {}
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    const std::shared_ptr<engine::JScrollContainer>& list() const { return _list; }
    const std::vector<std::shared_ptr<ActivityHistoryItem>>& runs() const { return _runs; }
    // The no-history text, while the completed walk found no run.
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void clearShown();

    std::shared_ptr<engine::JScrollContainer> _list;
    std::vector<std::shared_ptr<ActivityHistoryItem>> _runs;
    std::shared_ptr<engine::JTextField> _empty;
    bool _restart = false;
    InterFaceRegistration _registration;
};

}  // namespace game
