#include "game/pusher/serve/Cashier.h"

#include "game/net/core/LanguageText.h"
#include "game/pusher/PusherFecade.h"

namespace game {

void Cashier::wake() {
    showMessage(languageText("tempWord305"), 1, false);
    PusherFecade::getInstance().stop();
    // A copy: the continuation clears the slot.
    std::function<void()> complete = PusherFecade::allComplete;
    if (complete) complete();
    if (PusherFecade::versionChanged) PusherFecade::versionChanged();
}

}  // namespace game
