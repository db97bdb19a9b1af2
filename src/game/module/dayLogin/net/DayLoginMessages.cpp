/*
 * Connects the sign-in feature to the rest of the program: its request writer and reply reader go
 * into the registry, and two hooks let the tutorial and the sign-in rules open the window without
 * knowing its class.
 */
#include "game/module/dayLogin/net/DayLoginMessages.h"

#include "engine/display/JAlert.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/manager/ReplyView.h"

namespace game {

void registerDayLoginMessages(MessageRegistry& registry) {
    registry.writer<DayLoginSend>(Protocol::DAY_LOGIN);
    registry.reader<DayLoginReceive>(Protocol::DAY_LOGIN);
    // The tutorial's sign-in step and its end show the sign-in by its own rules.
    NoobManager::showSignIn = DayLoginLogic::autoShow;
    // Assigned here because openDialog starts as an empty function.
    DayLoginLogic::openDialog = [] {
        ReplyView::show("sign-in window", [] { engine::JAlert::showRender<DayLoginAlertRender>(); });
    };
}

}  // namespace game
