#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/Itask.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
class Sprite;
class Tween;
}  // namespace rt

namespace game {

class JTips;

// The quest bar above the bottom bar: the recommended main quest, the task
// button with its badge and check mark, and the claim button of finished
// main quests. A tap on the bar leads to the recommended quest.
class RecommendTask : public engine::BaseSprite, public Itask, public INoob {
public:
    // Names for the desktop's control input.
    static constexpr const char* BAR = "questBar";
    static constexpr const char* TASK_BUTTON = "questTaskButton";
    static constexpr const char* CLAIM_BUTTON = "questClaimButton";

    RecommendTask();

    void update() override;
    void updateTaskState();
    void updateGameTips();
    // The claim: the first claimable main quest's award, once until the next update.
    void claim();
    // As a tap on the task button.
    void openTask();
    // As a tap on the bar outside its two buttons.
    void onBarTap();
    double getHeight() const override;
    // The reminder glow: pulses until the next touch anywhere on the stage.
    void shine();
    void stopshine();
    bool isShining() const { return _shineTween != nullptr; }

    const std::shared_ptr<engine::JButton>& taskBtn() const { return _taskBtn; }
    const std::shared_ptr<engine::JButton>& claimBtn() const { return _claimBtn; }
    const std::shared_ptr<engine::JTextField>& taskText() const { return _text; }
    const std::shared_ptr<JTips>& taskTips() const { return _taskTips; }
    const std::shared_ptr<JTips>& claimTips() const { return _claimTips; }

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return false; }

    void dispose() override;

private:
    std::shared_ptr<rt::Sprite> _bar;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<rt::Scale9Image> _glow;
    std::shared_ptr<rt::Tween> _shineTween;
    rt::ScopedListener _stageTouch;
    std::shared_ptr<engine::JButton> _taskBtn;
    std::shared_ptr<engine::JButton> _claimBtn;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<rt::Image> _yes;
    std::shared_ptr<JTips> _taskTips;
    std::shared_ptr<JTips> _claimTips;
    bool _claimArmed = true;
    InterFaceRegistration _registration;
};

}  // namespace game
