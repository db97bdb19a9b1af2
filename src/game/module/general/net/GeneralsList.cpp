/*
 * Writes the generals list request and applies its replies to the roster. Each general in a reply
 * goes through `entry`, which compares it with the held record, overwrites that record and then
 * acts by action: store, remove, toast or show a card. Observers are told once, after the whole
 * list has been applied, so they never see a half-updated roster from this loop.
 */
#include "game/module/general/net/GeneralsList.h"

#include <memory>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/module/general/view/GeneralLevUpAlertRender.h"
#include "game/module/general/view/RecruitAlertPage.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = GeneralsListActionType;

// Result 2 is accepted too: its entries are applied, but IGeneralsList is not notified.
bool accepted(uint16_t result) {
    return result == 0 || result == 2 || result == 3;
}

}  // namespace

GeneralsListSendVo::GeneralsListSendVo() : ActionSendVo(Protocol::GENERALS_LIST) {}

// The request's own fields follow the base fields in wire order, so their sequence and widths must
// stay as they are.
void GeneralsListSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).s("sData1", sData1).s("sCount", sCount);
}

GeneralsListReceiveVo GeneralsListReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<GeneralsListReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

void GeneralsListReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (!accepted(result)) {
        showResultError(Protocol::GENERALS_LIST, result, true);
        return;
    }
    const GeneralsListReceiveVo vo = decode(action, result, in);
    for (const GeneralsListVo& general : vo.stList) entry(action, general);
    if (result == 0 || result == 3)
        InterFaceManager::getInstance().update(&IGeneralsList::updateGeneralsList);
}

// Uses the general type `idWarrior` as the roster key. A general not yet held gets a fresh record,
// which enters the roster only through updateGenerals.
void GeneralsListReceive::entry(uint32_t action, const GeneralsListVo& sent) {
    GeneralsListData& roster = GeneralsListData::getInstance();
    std::shared_ptr<GeneralsListVo> held = roster.getListVo(sent.idWarrior);
    if (!held) held = std::make_shared<GeneralsListVo>();
    // The dialogs open before the record changes; they fill themselves from
    // the roster when it is told of the change.
    if (action == A::MSG_GAME_WARRIOR_LIST_ACTION_UPDATE) {
        // Both checks need the old level and star, so they must run before the record is
        // overwritten. An update from level 10, star 1 to level 11, star 2 asks for both dialogs.
        if (sent.sLev > held->sLev) showRaise(sent.idWarrior, sent.sLev, GeneralLevUpAlertRender::LEVEL);
        if (sent.sStar > held->sStar) showRaise(sent.idWarrior, sent.sLev, GeneralLevUpAlertRender::STAR);
    }
    *held = sent;  // a held record is changed in place
    // Null for a type without a table row: the roster is still updated, but the toast and the
    // card, which need the row's data, are left out.
    auto row = GeneralCfgLogic::getGeneralInfoByType(sent.idWarrior);
    switch (action) {
        case A::MSG_GAME_WARRIOR_LIST_ACTION_QUERY:
            roster.setInitQuery(true);
            roster.updateGenerals(held);
            break;
        case A::MSG_GAME_WARRIOR_LIST_ACTION_UPDATE:
        case A::MSG_GAME_WARRIOR_LIST_ACTION_FIRST_AWARD:
            roster.updateGenerals(held);
            break;
        // The card is requested before the toast here, while a single recruit below does it the
        // other way round.
        case A::MSG_GAME_WARRIOR_LIST_ACTION_ADD:
            roster.updateGenerals(held);
            if (row) {
                playCard(*row);
                toastNew(*row);
            }
            break;
        case A::MSG_GAME_WARRIOR_LIST_ACTION_DEL:
            roster.removeOneGenerals(sent);
            break;
        case A::MSG_GAME_WARRIOR_LIST_ACTION_RECRUIT:
            roster.updateGenerals(held);
            if (row) {
                toastNew(*row);
                playCard(*row);
            }
            break;
        // A ten-pull toasts each general and requests no cards.
        case A::MSG_GAME_WARRIOR_LIST_ACTION_RECRUIT_TEN:
            roster.updateGenerals(held);
            if (row) toastNew(*row);
            break;
        // An action without a case adds and removes nothing, yet a general already held has taken
        // the sent values through the copy above.
        default:
            break;
    }
}

// `value` is the new level for both kinds; `kind` tells the dialog whether the level or the star
// rose.
void GeneralsListReceive::showRaise(uint32_t type, uint32_t value, uint32_t kind) {
    engine::RenderParams params{{"generalId", type}, {"lev", value}, {"type", kind}};
    ReplyView::show("general raise dialog",
                    [&] { engine::JAlert::showRender<GeneralLevUpAlertRender>(params); });
}

void GeneralsListReceive::toastNew(const GeneralCfgVo& row) {
    ReplyView::show("new general toast", [&] {
        HintView::hint(languageText("general.getNewGeneralHint") + TypeTexts::dbName(row.name));
    });
}

// Works in two stages: HintView gets the card image together with a callback, and the callback
// opens the card dialog.
void GeneralsListReceive::playCard(const GeneralCfgVo& row) {
    // Copied out so that the callback captures a plain number and does not depend on `row`
    // outliving this call.
    const uint32_t generalType = row.generalType;
    ReplyView::show("general card", [&] {
        HintView::showGeneral(GeneralCfgLogic::cardUrl(row), [generalType] {
            engine::RenderParams params{{"hideBtn", true},
                                        {"renderWidth", 560.0},
                                        {"renderHeight", 570.0},
                                        {"generalType", generalType}};
            ReplyView::show("general card dialog",
                            [&] { engine::JAlert::showRender<RecruitAlertPage>(params); });
        });
    });
}

}  // namespace game
