#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IMarkInfoInterface.h"
#include "game/interfaces/Itask.h"
#include "game/module/dayLogin/interfaces/IDayLogin.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

class ActivityButton;
class CompensateButton;
class FreeCashButton;
class GiftButton;
class HotButton;
class StationButton;
class OpenServiceButton;
class TaskReceiveButton;

// The city column: the buff button and the activity button at the right, the
// queue-and-liveness button above the timed chest, and the bottom row of the
// timed chest, the activity chest, the free gold and the opening gifts (laid
// out again when the activity chest or the free gold shows or hides).
class CityButton : public engine::BaseSprite,
                   public IMarkInfoInterface,
                   public Itask,
                   public IDayLogin,
                   public INoob,
                   public IDataDispose {
public:
    // The buff button's icon by the buffs that run.
    struct BuffIcon {
        static constexpr const char* NONE = "increment/upIcon.img";
        std::string url;
        double scale;
    };

    // What the column's buttons keep from the stage's right edge, wider parts included.
    static constexpr double EDGE_MARGIN = 5;

    explicit CityButton(double height);
    static BuffIcon chooseBuffIcon();

    void initialize() override;
    // The bottom row: the buttons after the timed chest side by side, hidden ones taking no room.
    void layoutRow();

    const std::shared_ptr<GiftButton>& giftButton() const { return _gift; }
    const std::shared_ptr<CompensateButton>& compensateButton() const { return _compensate; }
    const std::shared_ptr<OpenServiceButton>& openServiceButton() const { return _openService; }
    const std::shared_ptr<FreeCashButton>& freeCashButton() const { return _freeCash; }
    const std::shared_ptr<ActivityButton>& activityButton() const { return _activity; }
    const std::shared_ptr<engine::JButton>& buffButton() const { return _buff; }
    const std::shared_ptr<HotButton>& hotButton() const { return _hot; }
    const std::shared_ptr<StationButton>& stationButton() const { return _station; }
    const std::shared_ptr<TaskReceiveButton>& taskReceiveButton() const { return _taskReceive; }
    // The queue button rocks while queue places of building, research and training stand idle.
    void updateShake();
    // Right of the column 170 above its bottom, or left of the buffs when that would cover the garrison.
    void placeActivity();
    // On every buff change: shown from then on, with the icon the buffs choose.
    void updateBuff();
    // Mark 1: the free-gold button hides once every free-gold award is taken;
    // a later mark with the join award taken closes the join dialog.
    void updateupdateMarkInfo(uint32_t idMask) override;
    // A task change rocks the queue button as a queue change does.
    void update() override { updateShake(); }
    void updateDayLogin() override {}
    // The buttons whose showing the column decides, hidden as built: the buffs and the free
    // gold it showed were the account's.
    void dataDispose() override;
    // The buff button opens the buffs panel.
    void onBuff();

    // Tutorial step 26 points at the buff button; its next tap finishes the step.
    static constexpr const char* BUFF_STEP = "step_26";
    std::string noobId() const override { return BUFF_STEP; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return false; }

    void dispose() override;

private:
    double _height;
    std::shared_ptr<engine::JButton> _buff;
    std::shared_ptr<engine::JImage> _buffIcon;
    std::shared_ptr<HotButton> _hot;
    std::shared_ptr<StationButton> _station;
    std::shared_ptr<GiftButton> _gift;
    std::shared_ptr<CompensateButton> _compensate;
    std::shared_ptr<OpenServiceButton> _openService;
    std::shared_ptr<FreeCashButton> _freeCash;
    std::shared_ptr<ActivityButton> _activity;
    std::shared_ptr<TaskReceiveButton> _taskReceive;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _buffTap;
    rt::ScopedListener _buffStepTap;
    InterFaceRegistration _registration;
};

}  // namespace game
