#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "game/configs/database/vo/SignPrizeDayCfgVo.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/interfaces/IDayLogin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JProgressBar;
}  // namespace engine

namespace game {

class CloseButton;
class DayJT;
class DayUint;
class TitleRed;

// The daily sign-in window: the three milestone chests over a bar of the
// total login days, the seven days of the cycle with their marks, and the
// button that claims today's reward. A day or a chest opens its reward
// dialog; the window follows every sign-in answer while open. Closing it at
// the tutorial's sign-in step finishes that step.
class DayLoginAlertRender : public AlertRender, public IDayLogin {
public:
    static constexpr const char* RENDER_ID = "DayLoginAlertRender";
    static constexpr double WIDTH = 604;
    static constexpr double HEIGHT = 900;
    static constexpr uint32_t HELP_DAY_LOGIN = 106;

    DayLoginAlertRender();

    // The data is not read: the window shows the store.
    void showRender(const std::any& data) override;
    void updateDayLogin() override;

    void onDay(size_t index);
    void onChest(size_t index);
    void onClaim();
    void onHelp();

    const std::vector<std::shared_ptr<DayUint>>& dayUintList() const { return _dayUintList; }
    const std::array<std::shared_ptr<DayJT>, 3>& chests() const { return _chests; }
    const std::shared_ptr<engine::JButton>& claimButton() const { return _claim; }
    const std::shared_ptr<engine::JProgressBar>& bar() const { return _bar; }
    const std::shared_ptr<TitleRed>& totalTitle() const { return _title; }
    uint32_t maxDay() const { return _maxDay; }

    void dispose() override;

private:
    void build();
    void layDays(double areaX, double areaY);

    std::vector<std::shared_ptr<const SignPrizeDayCfgVo>> _dayVec;
    std::vector<std::shared_ptr<const SignPrizeDayCfgVo>> _onceVec;
    uint32_t _maxDay = 0;
    std::vector<std::shared_ptr<DayUint>> _dayUintList;
    std::array<std::shared_ptr<DayJT>, 3> _chests;
    // The store's entries as last shown: the cycle's and the milestones'.
    std::shared_ptr<DataLoginVo> _dataVo7;
    std::array<std::shared_ptr<DataLoginVo>, 3> _chestVos;
    std::shared_ptr<engine::JProgressBar> _bar;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JButton> _claim;
    bool _claimLocked = false;  // once disabled, for as long as the window is open
    std::shared_ptr<engine::JButton> _help;
    std::shared_ptr<CloseButton> _close;
    std::vector<rt::ScopedListener> _listeners;
    std::vector<rt::DisplayObjectPtr> _taps;
    InterFaceRegistration _registration;
};

}  // namespace game
