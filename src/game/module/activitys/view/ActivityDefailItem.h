#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/activitys/interfaces/IactivityDefail.h"
#include "game/module/activitys/interfaces/IactivityRank.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class ActivityAliianceThree;
class ActivityDefailListPage;
class ActivityPointItem;
class ActivityStageBar;
class FirstActivityAwardPage;

// The body of the activity window: its kind, the time it still prepares or
// runs, the player's points on the stage bar, how points are earned, the
// stage rewards, the rank rewards and, once the server sends them, the
// three leading alliances. What comes from the activity's detail is filled
// once the window's own detail is stored, and afresh on each detail.
class ActivityDefailItem : public engine::JScrollContainer, public IactivityDefail, public IactivityRank {
public:
    static constexpr double GAP = 15;
    static constexpr const char* ALLIANCE_RANKING = "activityAllianceRanking";

    ActivityDefailItem(uint32_t width, uint32_t height, uint32_t type);

    void updateDefail() override;
    // 3: the alliance top three (built once); 2: the whole alliance ranking has arrived.
    void updateRank(int32_t action) override;

    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JTextField>& timerText() const { return _timer; }
    const std::shared_ptr<engine::JTextField>& pointsText() const { return _points; }
    const std::shared_ptr<engine::JTextField>& kindText() const { return _kind; }
    const std::shared_ptr<ActivityStageBar>& stageBar() const { return _bar; }
    const std::vector<std::shared_ptr<ActivityPointItem>>& pointRows() const { return _pointRows; }
    const std::vector<std::shared_ptr<ActivityDefailListPage>>& stageBlocks() const { return _stageBlocks; }
    const std::shared_ptr<FirstActivityAwardPage>& firstAward() const { return _firstAward; }
    const std::vector<std::shared_ptr<ActivityAliianceThree>>& allianceRows() const { return _allianceRows; }
    const std::shared_ptr<engine::JButton>& allianceButton() const { return _allianceButton; }
    bool listensToClock() const { return _listening; }

    void dispose() override;

private:
    bool ownDetail() const;
    void clearDetail();
    void buildAlliance();
    void place();
    void onTick();

    uint32_t _type;
    double _width;
    bool _threeWaiting = false;
    bool _listening = false;
    std::vector<rt::DisplayObjectPtr> _fixed;   // the parts made once, top to bottom
    std::vector<rt::DisplayObjectPtr> _detail;  // the parts of the current detail, top to bottom
    std::vector<rt::DisplayObjectPtr> _alliance;
    std::shared_ptr<engine::JTextField> _kind;
    std::shared_ptr<engine::JTextField> _timer;
    std::shared_ptr<engine::JTextField> _points;
    std::shared_ptr<ActivityStageBar> _bar;
    std::vector<std::shared_ptr<ActivityPointItem>> _pointRows;
    std::vector<std::shared_ptr<ActivityDefailListPage>> _stageBlocks;
    std::shared_ptr<FirstActivityAwardPage> _firstAward;
    std::vector<std::shared_ptr<ActivityAliianceThree>> _allianceRows;
    std::shared_ptr<engine::JButton> _allianceButton;
    rt::ScopedListener _clock;
    rt::ScopedListener _allianceTap;
    InterFaceRegistration _registration;
};

}  // namespace game
