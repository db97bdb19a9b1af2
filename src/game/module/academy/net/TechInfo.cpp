/*
 * Writes the action of a research state request and merges replies into the shared `TechInfoData`
 * store. Each entry is stored before its hook or toast runs, so these see the new level and
 * status; the view refresh comes last.
 */
#include "game/module/academy/net/TechInfo.h"

#include <memory>
#include <string>

#include "game/customUI/hint/HintView.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/TechTreeType.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

TechInfoSendVo::TechInfoSendVo() : SendVo(Protocol::TECH_INFO) {}

void TechInfoSendVo::fields(SendFields& out) const {
    out.s("action", action);
}

void TechInfoReceive::body(uint16_t action, uint16_t refreshFlag, WireReader& in) {
    const auto reply = FieldsRead::record<TechInfoReceiveVo>(in);
    TechInfoData& store = TechInfoData::getInstance();
    TechInfoData::List& list = store.createTechList();
    for (const TechItemVo& entry : reply.techList) {
        std::shared_ptr<TechItemVo> held = store.getItem(entry.id);
        // Taken before the insertion below, after which `held` is never null: a research first
        // seen in a push runs the hooks but shows no toast.
        const bool wasHeld = held != nullptr;
        if (!wasHeld) {
            held = std::make_shared<TechItemVo>();
            held->id = entry.id;
            list.push_back(held);
        }
        held->level = entry.level;
        held->status = entry.status;
        // Entries of any other action are only stored, without hooks or toasts.
        if (action != TechInfoActionType::INFO_UPDATE) continue;
        entryHooks.run(action, *held);
        if (wasHeld && held->status == 0) {
            const std::string words = TechTreeType::getName(held->id) + languageText("tempWord274");
            ReplyView::show("research toast", [&] { HintView::hint(words); });
        }
    }
    if (refreshFlag == 1) AcademyLogic::updateInfo();
}

}  // namespace game
