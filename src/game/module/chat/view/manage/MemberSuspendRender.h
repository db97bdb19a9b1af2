#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class GreenButton;
class RedButton;

// The pop-up on a room member, offered to the room's owner: four roles to
// give and the kick, each disabled where the member's role rules it out,
// and a cancel button. An enabled button sends at once and closes.
class MemberSuspendRender : public SuspendRender {
public:
    static constexpr double HEIGHT = 500;
    static constexpr uint32_t KICK = 0;

    struct Action {
        const char* text;
        uint32_t identity;  // the role given, or KICK
        // Bit n set: disabled for a member of role n.
        uint32_t disabledFor;
    };
    static const std::array<Action, 5>& actions();
    static bool enabledFor(const Action& action, uint32_t memberIdentity);

    MemberSuspendRender();
    ~MemberSuspendRender() override;

    // Reads "width", "roomId", "playId" and "idy".
    void showRender(const std::any& data) override;

    const std::vector<std::shared_ptr<GreenButton>>& buttons() const { return _buttons; }
    const std::shared_ptr<RedButton>& cancelButton() const { return _cancel; }

    void dispose() override;

private:
    void run(const Action& action);

    uint32_t _roomId = 0, _playId = 0, _idy = 0;
    std::vector<std::shared_ptr<GreenButton>> _buttons;
    std::shared_ptr<RedButton> _cancel;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
