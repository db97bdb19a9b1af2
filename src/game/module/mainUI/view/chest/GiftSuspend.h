#pragma once

#include <memory>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/city/interfaces/IChestCreate.h"
#include "game/module/city/interfaces/IChestOpen.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class TitleRed;

// The timed chest's pop-up: the countdown to the chest's end, then the
// chest opened with its first content line and the button that opens it.
class GiftSuspend : public SuspendRender, public IChestCreate, public IChestOpen {
public:
    static constexpr const char* ID = "GiftSuspend";

    GiftSuspend();

    void showRender(const std::any& data) override;
    // The countdown state.
    void update() override;
    // The ready state.
    void updateOpen() override;
    bool ready() const { return _ready; }
    void onButton();

    const std::shared_ptr<engine::JTextField>& line() const { return _line; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }

    void dispose() override;

private:
    double endTime() const;

    bool _ready = false;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<rt::Image> _chest;
    std::shared_ptr<rt::Image> _chestOpen;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _line;
    std::shared_ptr<engine::JButton> _button;
    rt::ScopedListener _tick;
    bool _ticking = false;
    InterFaceRegistration _registration;
};

}  // namespace game
