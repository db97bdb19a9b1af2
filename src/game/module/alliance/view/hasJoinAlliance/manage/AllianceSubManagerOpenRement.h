#pragma once

#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class GreenButton;
class RedButton;

// Management page 5, recruiting: an open and a close button, of which only
// the one that changes the alliance's setting is enabled. The buttons follow
// the stored setting and the reply to 5100 action 5, never the tap alone.
class AllianceSubManagerOpenRement : public engine::ViewBaseSkin, public IAllianceCreate {
public:
    static constexpr const char* OPEN_NAME = "allianceRecruit:open";
    static constexpr const char* CLOSE_NAME = "allianceRecruit:close";

    AllianceSubManagerOpenRement(double width, double height) : ViewBaseSkin(width, height) {}

    // A settings reply: that of action 5 carries the new setting.
    void update(const AllianceCreateReceiveVo* record) override;
    void onOpen();
    void onClose();

    const std::shared_ptr<GreenButton>& openButton() const { return _open; }
    const std::shared_ptr<RedButton>& closeButton() const { return _close; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void follow(int32_t setting);

    std::shared_ptr<GreenButton> _open;
    std::shared_ptr<RedButton> _close;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
