/*
 * Sends help requests and applies the help board's replies to the shared help store. A reply is
 * read in two steps, contribution first and board second, with the result check between them,
 * since a refused reply ends after the first. Accepted entries go into the store or become a
 * toast, then finished requests are removed, and the views are told last. One flag in the reader
 * survives from reply to reply and links the frames of a query.
 */
#include "game/module/alliance/net/AllianceHelp.h"

#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/module/alliance/logic/AllianceHelpLogic.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = AllianceHelpActionType;

constexpr const char* HELP_COOL_DOWN = "help";

// While no city data is loaded, no id counts as the player's own.
bool isOwnCity(uint32_t id) {
    return CityData::cityDataFull && CityData::cityDataFull->cityId == id;
}

void showHelped(const AllianceHelpInfo& info) {
    const std::string words =
        info.szUserName + languageText("tempWord233") + AllianceHelpLogic::getHelpWord(info);
    ReplyView::show("help toast", [words] { HintView::hint(words); });
}

}  // namespace

AllianceHelpSendVo::AllianceHelpSendVo() : ActionSendVo(Protocol::ALLIANCE_HELP) {}

void AllianceHelpSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nContribution", 0).n("nContributionUpperLimit", 0).i64("i64Data1", i64Data1);
}

void AllianceHelpReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    AllianceHelpReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    FieldsRead fields(in);
    AllianceHelpReceiveVo::contribution(fields, vo);
    const bool helping =
        action == A::MSG_ALLIANCE_HELP_ACTION_HELP || action == A::MSG_ALLIANCE_HELP_ACTION_HELP_ALL;
    // The help buttons work again whatever follows, a refusal included.
    if (helping || !AllianceListFrames::accepted(result))
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(HELP_COOL_DOWN);
    // The contribution of a refused reply has been read by now but is not stored.
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_HELP, result, true);
        return;
    }
    AllianceHelpReceiveVo::board(fields, vo);

    AllianceHelpData& store = AllianceHelpData::getInstance();
    if (action == A::MSG_ALLIANCE_HELP_ACTION_QUERY) {
        store.nContribution = vo.nContribution;
        store.nContributionUpperLimit = vo.nContributionUpperLimit;
        // For a query answered with results 2, 2, 3 the first frame finds the flag false and
        // empties the store, the next two find it true and append. Result 3 sets it back to false,
        // so the next query starts with an empty list again. The test must come before the
        // assignment below.
        if (!_queryContinues) store.removeAll();
        _queryContinues = result == AllianceListFrames::MORE;
    }
    for (const AllianceHelpInfo& info : vo.stInfo) {
        // Only a single help on someone else's request becomes a toast; entries of the other
        // actions, and the player's own, are stored.
        if (action == A::MSG_ALLIANCE_HELP_ACTION_HELP && !isOwnCity(info.idUser))
            showHelped(info);
        else
            store.pushOne(info);
    }
    if (action == A::MSG_ALLIANCE_HELP_ACTION_HELP) {
        store.nContribution = vo.nContribution;
        store.nContributionUpperLimit = vo.nContributionUpperLimit;
        // Runs after the loop, so it acts on a store that already has this frame's entries.
        store.removeOne(vo.i64Data1);
    }
    if (action == A::MSG_ALLIANCE_HELP_ACTION_HELP_DELETE) store.removeOne(vo.i64Data1);
    if (AllianceListFrames::complete(result))
        InterFaceManager::getInstance().update(&IAllianceHelp::update, 0);
}

}  // namespace game
