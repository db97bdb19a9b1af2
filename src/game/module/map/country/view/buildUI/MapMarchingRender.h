#pragma once

#include <memory>
#include <string>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class MapMarchDataReceiveVo;

// The follow pop-up at the bottom of the map while the camera follows a
// march: the owner, a link to the target cell, the time left, and for the
// player's own marches recall and speed-up. Its disposal, by whoever, ends
// the following.
class MapMarchingRender : public SuspendRender {
public:
    static constexpr const char* NAME = "MapMarchingRender";
    static constexpr double WIDTH = 400, HEIGHT = 240;

    MapMarchingRender();
    ~MapMarchingRender() override;

    void showRender(const std::any& data) override;
    // Shows the march and fires "SHOW_FOLLOW_STEP".
    void showMarch(const std::shared_ptr<MapMarchDataReceiveVo>& vo);
    const std::shared_ptr<MapMarchDataReceiveVo>& vo() const { return mVo; }

    const std::shared_ptr<engine::JTextField>& ownerLine() const { return _owner; }
    const std::shared_ptr<engine::JTextField>& targetLine() const { return _target; }
    const std::shared_ptr<engine::JTextField>& timeLine() const { return _time; }
    const std::shared_ptr<GreenButton>& recallButton() const { return _recall; }
    const std::shared_ptr<GreenButton>& quickButton() const { return _quick; }

    void onTarget();
    void onRecall();
    void onQuick();
    void dispose() override;

private:
    void refreshTime();
    bool isOwn() const;

    std::shared_ptr<MapMarchDataReceiveVo> mVo;
    std::shared_ptr<engine::JTextField> _owner, _target, _time;
    std::shared_ptr<GreenButton> _recall, _quick;
    std::vector<rt::ScopedListener> _listeners;
    bool _disposed = false;
};

}  // namespace game
