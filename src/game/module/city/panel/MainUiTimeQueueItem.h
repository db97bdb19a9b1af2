#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/module/noob/interfaces/INoob.h"
#include "game/net/core/UInt64.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Sprite.h"

namespace engine {
class Gauge;
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
class TapGesture;
}  // namespace rt

namespace game {

class TimeQueueVo;

// A row of the queue strip under the top bar: the job's icon, its label,
// a bar and countdown that advance every frame, and a speed-up button whose
// action follows the job's speed-up kind (free finish, items, alliance help,
// or the war room for a rally). It only reads the queue store.
class MainUiTimeQueueItem : public rt::Sprite, public rt::IAnimatable, public INoob {
public:
    static constexpr double WIDTH = 330;
    static constexpr double HEIGHT = 56;
    // The rally march and its way home.
    static constexpr uint32_t RALLY_MARCH = 7;
    static constexpr uint32_t MARCH_GO_BACK = 24;
    static constexpr const char* CD_FLAG = "time";

    MainUiTimeQueueItem();
    ~MainUiTimeQueueItem() override;

    // Keeps the job, sets the label and the icon.
    void setWords(const std::shared_ptr<TimeQueueVo>& vo);
    // `setWords` and the job's times, speed-up and help.
    void showJob(const std::shared_ptr<TimeQueueVo>& vo);
    UInt64 id;
    UInt64 targetId;
    uint32_t type = 0;
    uint32_t subType = 0;
    uint32_t startTime = 0;
    int32_t endTime = 0;
    int32_t speedUpTime = 0;
    bool isHelp = false;

    void advanceTime(double seconds) override;
    // The seconds left: the bar's ratio and the speed-up kind.
    void setTime(int64_t secondsLeft);
    // Stops the per-frame updates; the kind goes back to 0.
    void stop();
    // The button's action by the current kind.
    void onButton();
    // A tap on the row beside its button.
    void onRowTap();
    // The tutorial step this row serves now, "" for none.
    static std::string currentNoobId();
    // The tutorial target: the speed-up button, registered by `setWords`.
    std::string noobId() const override { return currentNoobId(); }
    bool startStep(const std::string& style) override;
    void doStep() override { onButton(); }
    bool isPanel() const override { return false; }

    uint32_t kind() const { return _kind; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<engine::JTextField>& countdown() const { return _countdown; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::string& iconUrl() const { return _iconUrl; }
    double ratio() const;

    // The label of a job: its sub-type's text, and for building, research,
    // troop and equipment jobs what they work on.
    static std::string labelOf(const TimeQueueVo& vo);

    void dispose() override;

private:
    std::shared_ptr<rt::TapGesture> _rowTap;
    std::shared_ptr<TimeQueueVo> _vo;
    uint32_t _kind = 0;
    bool _running = false;
    std::string _iconUrl;
    std::shared_ptr<rt::Image> _iconBg;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _label;
    std::shared_ptr<rt::Scale9Image> _barBg;
    std::shared_ptr<engine::Gauge> _bar;
    std::shared_ptr<engine::JTextField> _countdown;
    std::shared_ptr<engine::JButton> _button;
};

}  // namespace game
