#include "game/module/item/logic/ItemVerifyLogic.h"

#include "engine/utils/TimerUtils.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using S = ItemSortType;

// Whole numbers multiplied without wrapping.
std::string product(uint32_t a, uint32_t b) {
    return std::to_string(uint64_t{a} * b);
}

// Hours (past 24 as well), minutes and seconds.
std::string duration(uint32_t seconds) {
    return engine::TimerUtils::showTime(static_cast<double>(seconds) * 1000, "hh:mm:ss");
}

}  // namespace

ItemVerifyLogic& ItemVerifyLogic::getInstance() {
    static ItemVerifyLogic instance;
    return instance;
}

std::string ItemVerifyLogic::hintText(uint32_t itemType, uint32_t nData1, uint32_t nData2, uint32_t num) {
    const auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    if (!row) return {};
    switch (row->sort) {
        case S::VIP_ADD_POINT:
            return TypeTexts::word("item.hint1") + product(nData1, num);
        case S::VIP_OPEN_TIME:
            return TypeTexts::word("item.hint2") + duration(nData2);
        case S::HERO_ADD_EXP:
            return TypeTexts::word("item.hint3") + product(nData1, num);
        case S::EFFECT_ADD_KEEP_PEACE:
            return TypeTexts::word("item.hint4") + duration(nData2);
        case S::RESOURCE_ADD_MONEY:
            return TypeTexts::dbName(row->name) + product(nData1, num);
        default:
            if (S::getBigType(row->sort) == S::BIG_TYPE_BOX) return {};
            return TypeTexts::dbName(row->name) + TypeTexts::word("item.hint5");
    }
}

void ItemVerifyLogic::itemHintLogic(uint32_t itemType, uint32_t nData1, uint32_t nData2, uint32_t num) {
    const std::string text = hintText(itemType, nData1, nData2, num);
    if (!text.empty()) ReplyView::show("item use toast", [&] { HintView::hint(text); });
}

}  // namespace game
