/*
 * Gives the session's connections one way to log events and to handle a failed connection.
 * CommonNet::isReconnection decides the outcome: a failure during a reconnection is passed to
 * SocketLogic, and otherwise a dialog opens whose closing quits.
 */
#include "game/core/session/SocketErrors.h"

#include "game/core/ShowError.h"
#include "game/core/SocketLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/core/CommonNet.h"
#include "game/net/session/ExitManager.h"
#include "runtime/app/Log.h"
#include "runtime/events/Event.h"

namespace game {

void SocketErrors::trace(const std::string& connection, const std::string& event, const std::string& detail) {
    rt::trace(connection + ": " + event + (detail.empty() ? "" : " (" + detail + ")"));
}

void SocketErrors::ioError(const std::string& connection, const std::string& textKey,
                           const rt::Event& event) {
    // An event without text data gives an empty detail, and the log line then leaves out the
    // brackets.
    const auto* reason = event.dataAs<std::string>();
    std::string detail = reason ? *reason : std::string();
    if (CommonNet::isReconnection) {
        // The reconnection cycle counts this attempt as failed and tries again at its next tick.
        rt::trace(connection + ": connection attempt failed during the reconnection" +
                  (detail.empty() ? "" : " (" + detail + ")"));
        SocketLogic::getInstance().attemptFailed();
        return;
    }
    rt::traceError(connection + ": connection failed" + (detail.empty() ? "" : " (" + detail + ")"));
    // The key lets each caller show its own words: "tempWord225" for an unusable entrance address,
    // "tempWord228" for the game connection.
    showError(0, 0, true, TypeTexts::word(textKey), [] { ExitManager::getInstance().exit(); });
}

}  // namespace game
