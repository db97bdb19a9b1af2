/*
 * Writes the gift code request and answers its reply with an error dialog or a toast.
 */
#include "game/module/more/net/NewPlayerCard.h"

#include "game/customUI/hint/HintView.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

NewPlayerCardSendVo::NewPlayerCardSendVo() : ActionSendVo(Protocol::NEW_PLAYER_CARD) {}

void NewPlayerCardSendVo::fields(SendFields& out) const {
    // The base fields go first, ahead of the ids. The code must stay last, as its length is not
    // sent.
    ActionSendVo::fields(out);
    out.n("idUser", idUser).n("idAccount", idAccount).tail("szCard", szCard).secret();
}

void NewPlayerCardReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::NEW_PLAYER_CARD, result, true);
        return;
    }
    // The header is already consumed and `fields` does not cover it, so action and result are
    // copied in by hand.
    NewPlayerCardReceiveVo vo = FieldsRead::record<NewPlayerCardReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    ReplyView::show("gift code toast", [] { HintView::hint(languageText("tempWord265")); });
}

}  // namespace game
