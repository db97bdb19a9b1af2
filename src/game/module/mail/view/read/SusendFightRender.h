#pragma once

#include <memory>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/module/mail/net/MailReports.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class FightVSTextMailModel3;

// The battle report's detailed troop pop-over: the troops of both sides
// under the title "mail.mail18". Shown with "width", "height" and "sides"
// (a shared MailFightSides).
class SusendFightRender : public SuspendRender {
public:
    static constexpr const char* RENDER_ID = "SusendFightRender";
    SusendFightRender();
    void showRender(const std::any& data) override;
    const std::shared_ptr<FightVSTextMailModel3>& block() const { return _block; }
    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<FightVSTextMailModel3> _block;
};

}  // namespace game
