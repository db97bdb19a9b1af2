#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JButton.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/city/interfaces/ILiveness.h"

namespace rt {
class DelayedCall;
class Image;
class Tween;
}  // namespace rt

namespace game {

class JTips;

// The queue-and-liveness button of the city: it opens the queue overview,
// rocks with a count while queue places stand idle, and shows a gift while a
// daily-points award waits to be claimed.
class TaskReceiveButton : public engine::JButton, public ILiveness {
public:
    static constexpr double ROCK_ANGLE = 0.06283185307179587;
    static constexpr double ROCK_TIME = 0.2;
    static constexpr int ROCK_REPEATS = 4;
    static constexpr double RESTART_SECONDS = 2.0;

    TaskReceiveButton();

    // Shows the count and rocks, again every 2 s after each rocking, until `stopShake`.
    void shake(uint32_t value);
    // Stops the rocking and its restart; 0 also hides the count.
    void stopShake(uint32_t value);
    void updateLiveness() override;
    double offX() const;
    double offY() const;

    const std::shared_ptr<JTips>& tips() const { return _tips; }
    const std::shared_ptr<rt::Image>& gift() const { return _gift; }
    bool rocking() const { return _tween != nullptr; }

    void dispose() override;

private:
    void onTap();

    std::shared_ptr<JTips> _tips;
    std::shared_ptr<rt::Image> _gift;
    std::shared_ptr<rt::Tween> _tween;
    std::shared_ptr<rt::DelayedCall> _restart;
    InterFaceRegistration _registration;
};

}  // namespace game
