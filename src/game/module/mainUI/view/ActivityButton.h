#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

struct ActivityButtonType {
    // The icon while no timed activity runs.
    static constexpr const char* DEFALTICONURL = "activity/1002.img";
};

// The city column's activity button: the icon of the running timed activity
// with its time left, several running taking turns every 20 s in the order
// they started; the idle icon and "over" title when none runs. A tap opens
// the activities window. Hidden until its first tick; a logout takes it back there.
class ActivityButton : public engine::BaseSprite, public IactivityTime, public IDataDispose {
public:
    static constexpr const char* NAME = "activityButton";
    static constexpr int64_t REPEAT_SECONDS = 20;
    static constexpr double FADE_SECONDS = 0.5;

    ActivityButton();
    // Registers the tap and the notice; call once held by a shared pointer.
    void initialize() override;
    void updateActivityTime() override;
    // As built: no type known or running, no tick, hidden until the next account's first notification.
    void dataDispose() override;
    void tick();
    // Keeps the button's right edge, its countdown plate included, at or left of `right` (in its
    // parent's coordinates): a wider countdown moves the button in from where it was put.
    void keepLeftOf(double right);
    void onTap();
    void dispose() override;

    const std::vector<uint32_t>& runningTypes() const { return _newVec; }
    size_t shownIndex() const { return _index; }
    std::string iconUrl() const;
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JTextField>& countdownText() const { return _time; }
    bool countdownShown() const;
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

private:
    void drawState(int64_t now);
    void layout();
    void showTimeLeft(uint32_t type, int64_t now);
    void placeCountdown();
    void setCountdownShown(bool shown);
    static std::string iconOf(uint32_t type);
    static int64_t serverSecond();

    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<rt::Image> _titleBg;
    std::shared_ptr<rt::Image> _timeBg;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JTextField> _time;
    std::vector<uint32_t> _newTimeVec;  // every type seen, in order of first sight
    std::vector<uint32_t> _newVec;      // the types running, in the order found running
    size_t _index = 0;
    int64_t _now = 0;
    int64_t _cycleTime = 0;
    bool _cycleBo = false;
    rt::ScopedListener _tick;
    // Where the column put the button, and the right edge it keeps left of (none: no limit).
    double _placedX = 0;
    std::optional<double> _rightLimit;
    void keepInside();
    InterFaceRegistration _registration;
};

}  // namespace game
