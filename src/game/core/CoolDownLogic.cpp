/*
 * Gives the game's repeated-tap guards one entry point over CoolDownUtil, which keeps their state.
 * Names are registered with a delay at start-up, and views then ask whether a name is still
 * blocked, with an optional toast.
 */
#include "game/core/CoolDownLogic.h"

#include "game/customUI/hint/HintView.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/CoolDownUtil.h"

namespace game {

CoolDownLogic& CoolDownLogic::getInstance() {
    static CoolDownLogic instance;
    return instance;
}

void CoolDownLogic::initialize() {
    struct Registration {
        // A reference, not a copy; the table lives only during this call, while the names belong
        // to CoolDownType.
        const std::string& name;
        int32_t delay;
    };
    const Registration table[] = {
        {CoolDownType::CHAT_CD_Flag_1, 10000}, {CoolDownType::CHAT_CD_Flag_2, 10000},
        {CoolDownType::CHAT_CD_Flag_3, 10000}, {CoolDownType::CHAT_CD_Flag_4, 10000},
        {CoolDownType::TASK_AWARD, 500},       {CoolDownType::ITEM_BUY, 1000},
        {CoolDownType::ITEM_USE, 1000},        {CoolDownType::CHANGE_SCEEN, 300},
        {CoolDownType::OPENSERVICE_GET, 1000}, {CoolDownType::CITY_BUTTON, 500},
    };
    for (const Registration& entry : table)
        CoolDownUtil::getIntance().addEventListener(entry.name, entry.delay);
}

void CoolDownLogic::remove(const std::string& name) {
    CoolDownUtil::getIntance().remove(name);
}

void CoolDownLogic::reset(const std::string& name, int32_t delay) {
    // The same call as in initialize, so it also serves for a name outside that table.
    CoolDownUtil::getIntance().addEventListener(name, delay);
}

bool CoolDownLogic::doing(const std::string& name, bool showTips, const std::string& text) {
    // Asked exactly once per call, with or without tips, and the toast and the result share that
    // one answer.
    const bool blocked = CoolDownUtil::getIntance().operate(name);
    if (blocked && showTips) HintView::hint(text.empty() ? TypeTexts::word("coolDown") : text);
    return blocked;
}

}  // namespace game
