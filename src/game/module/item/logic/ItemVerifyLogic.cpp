/*
 * Decides whether an item may be used now and words the toast of a finished use, both mainly by
 * the sort of the item's row. `isItemNoUse` checks the march item first, then the limit tied to
 * the row's sort, then two conditions that open a question; the first that applies decides. A
 * question takes over the caller's request, so a caller that gets true must not send it as well.
 * `itemHintLogic` shows whatever `hintText` returns, and an empty text means no toast.
 */
#include "game/module/item/logic/ItemVerifyLogic.h"

#include "engine/display/JAlert.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/tables/HeroLevelCfgLogic.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using S = ItemSortType;

// Whole numbers multiplied without wrapping.
std::string product(uint32_t a, uint32_t b) {
    // Widening one factor makes the whole product 64-bit: 100000 times 50000 gives 5000000000,
    // which 32 bits cannot hold.
    return std::to_string(uint64_t{a} * b);
}

// Hours (past 24 as well), minutes and seconds.
std::string duration(uint32_t seconds) {
    // The conversion to milliseconds is done in double, since a 32-bit product would wrap from
    // 4294968 seconds on.
    return engine::TimerUtils::showTime(static_cast<double>(seconds) * 1000, "hh:mm:ss");
}

void toast(const char* key) {
    HintView::hint(TypeTexts::word(key));
}

// A YES/NO question whose YES sends the caller's request.
void ask(const char* key, ItemVerifyLogic::CallFunc callFunc, std::any callParm) {
    // The callback and its argument move into the close handler, so they outlive this call. NO, or
    // an empty callback, sends nothing.
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word(key),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [callFunc = std::move(callFunc),
                          callParm = std::move(callParm)](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() == engine::JAlert::YES && callFunc) callFunc(callParm);
                         });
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
            // Boxes span a range of sorts, so they are told apart by their big type here and not
            // by a case of their own.
            if (S::getBigType(row->sort) == S::BIG_TYPE_BOX) return {};
            return TypeTexts::dbName(row->name) + TypeTexts::word("item.hint5");
    }
}

bool ItemVerifyLogic::isItemNoUse(uint32_t itemType, uint32_t, uint32_t, uint32_t, bool isHint,
                                  const std::any&, CallFunc callFunc, std::any callParm) {
    if (itemType == MARCH_ITEM) {
        // Being off the country map is tested first, so its text wins when marches are out too.
        // With neither, the item still goes through the row checks below.
        const char* refusal = !CountryData::getInstance().countrying         ? "tempWord372"
                              : !MarchOwnerData::getInstance().ids().empty() ? "tempWord373"
                                                                             : nullptr;
        if (refusal) {
            // `isHint` only silences the toast; the use is refused either way.
            if (isHint) toast(refusal);
            return true;
        }
    }
    const auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    if (!row) return false;
    const auto& player = CityData::player;
    // Each sort with its own case returns from it, so the questions after the switch are reached
    // only by the other sorts. While there is no player, the limits that read one are skipped and
    // the use is allowed.
    switch (row->sort) {
        case S::VIP_ADD_POINT:
            if (player && player->vipExp >= VIPLogic::getInstance().getCurrentLevtTotalExp()) {
                if (isHint) toast("item.hint6");
                return true;
            }
            return false;
        case S::HERO_ADD_EXP:
            if (player && player->hero.lev == HeroLevelCfgLogic::topLevel()) {
                if (isHint) toast("item.hint7");
                return true;
            }
            return false;
        case S::HERO_ADD_ENRGEY:
            if (player && player->hero.curPower == player->hero.totalPower) {
                // This refusal and the next two show their toast even when `isHint` is false.
                toast("item.hint8");
                return true;
            }
            return false;
        case S::HERO_RESET_SKILL:
            if (!SkillInfoData::getInstance().getSkill(row->effecttype)) {
                toast("item.hint9");
                return true;
            }
            return false;
        case S::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY:
            // An amount above the maximum is refused as well as one equal to it: 120 of 100 does
            // not pass.
            if (player && player->userAtts.get(ENERGY_ATTR) >= player->userAtts.get(ENERGY_MAX_ATTR)) {
                toast("heroAndSkill.energy.tipsDes");
                return true;
            }
            return false;
        default:
            break;
    }
    // The callback is moved only on a path that returns, so the second question still finds it
    // intact, and one call opens at most one question.
    if (IncrementData::getInstance().getOne(row->sort, row->effecttype)) {
        ask("item.hint10", std::move(callFunc), std::move(callParm));
        return true;
    }
    if (row->effecttype == CITY_SHIELD_EFFECT && StationData::state != 0) {
        ask("tempWord396", std::move(callFunc), std::move(callParm));
        return true;
    }
    return false;
}

void ItemVerifyLogic::itemHintLogic(uint32_t itemType, uint32_t nData1, uint32_t nData2, uint32_t num) {
    const std::string text = hintText(itemType, nData1, nData2, num);
    if (!text.empty()) ReplyView::show("item use toast", [&] { HintView::hint(text); });
}

}  // namespace game
