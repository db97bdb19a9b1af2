/*
 * Writes the skill requests and applies the confirmed outcome to the skill store. The store is
 * changed before `ISkilltree` is told, so a view that redraws from it sees the new levels; the
 * toast comes last.
 */
#include "game/module/hero/net/SkillOperate.h"

#include "game/customUI/hint/HintView.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/vo/SkillOperateVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/hero/interfaces/ISkilltree.h"
#include "game/module/hero/logic/SkillStatic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

using A = SkillOperateActionType;

SkillOperateSendVo::SkillOperateSendVo() : ActionSendVo(Protocol::SKILL_OPERATE) {}

void SkillOperateSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // `sData2` stays 0 in the requests `SkillNetLogic` builds; the field still goes out to keep
    // the layout.
    out.n("sData1", sData1).n("sData2", sData2);
}

void SkillOperateReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::SKILL_OPERATE, result, true);
        return;
    }
    SkillOperateVo vo = FieldsRead::record<SkillOperateVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    SkillInfoData& store = SkillInfoData::getInstance();
    // Stays null for a level-up, which therefore shows no toast.
    const char* toast = nullptr;
    switch (action) {
        case A::LEV_UP:
            // Takes the level from the reply instead of adding one locally, so the store follows
            // the server.
            store.addSkillVo(SkillVo{vo.sData1, vo.sData2});
            break;
        case A::RESET_COMMON:
            store.removeCommSkill(SkillStatic::RESET_HERO_SKILL_EFFECTTYPE);
            toast = "tempWord270";
            break;
        case A::RESET_MONSTER:
            store.removeCommSkill(SkillStatic::RESET_MANSTER_SKILL_EFFECTTYPE);
            toast = "tempWord271";
            break;
        default:
            // An unknown action leaves before the observers are told, as nothing has changed.
            return;
    }
    InterFaceManager::getInstance().update(&ISkilltree::update);
    if (toast) ReplyView::show("skill reset toast", [&] { HintView::hint(languageText(toast)); });
}

}  // namespace game
