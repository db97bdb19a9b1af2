#include "game/module/item/logic/ItemVerifyLogic.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/configs/database/vo/HeroLevUpCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/march/MarchOwnerData.h"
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

// The city move item: only from the country map, with no march out.
constexpr uint32_t MOVE_CITY_ITEM = 700033;
constexpr uint32_t SHIELD_EFFECT = 2401;
// The player's energy and its maximum.
constexpr uint32_t ENERGY = 63, ENERGY_MAX = 64;

// The VIP points of the top level.
uint32_t topVipExp() {
    uint32_t top = 0, exp = 0;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->vip)
            if (entry.row->lev >= top) {
                top = entry.row->lev;
                exp = entry.row->exp;
            }
    return exp;
}

// The highest level of the hero level table (the hero feature's own reading sits above this one).
uint32_t heroTopLevel() {
    uint32_t highest = 0;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->herolvup) highest = std::max(highest, entry.row->level);
    return highest;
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

bool ItemVerifyLogic::isItemNoUse(uint32_t itemType, uint32_t, uint32_t, uint32_t, bool isHint,
                                  std::function<void()> callFunc) {
    auto refuse = [](bool shown, const char* key) {
        if (shown) HintView::hint(TypeTexts::word(key));
        return true;
    };
    if (itemType == MOVE_CITY_ITEM) {
        if (!CountryData::getInstance().countrying) return refuse(isHint, "tempWord372");
        if (!MarchOwnerData::getInstance().ids().empty()) return refuse(isHint, "tempWord373");
    }
    const auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    if (!row) return false;
    const auto& player = CityData::player;
    switch (row->sort) {
        case S::VIP_ADD_POINT:
            return player && player->vipExp >= topVipExp() ? refuse(isHint, "item.hint6") : false;
        case S::HERO_ADD_EXP:
            return player && player->hero.lev == heroTopLevel() ? refuse(isHint, "item.hint7") : false;
        // These three tell why whatever the caller asked.
        case S::HERO_ADD_ENRGEY:
            return player && player->hero.curPower == player->hero.totalPower ? refuse(true, "item.hint8")
                                                                              : false;
        case S::HERO_RESET_SKILL:
            return SkillInfoData::getInstance().getSkill(row->effecttype) ? false
                                                                          : refuse(true, "item.hint9");
        case S::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY:
            return player && player->userAtts[ENERGY] >= player->userAtts[ENERGY_MAX]
                       ? refuse(true, "heroAndSkill.energy.tipsDes")
                       : false;
        default:
            break;
    }
    const char* question = nullptr;
    if (IncrementData::getInstance().getOne(row->sort, row->effecttype))
        question = "item.hint10";
    else if (row->effecttype == SHIELD_EFFECT && StationData::state != 0)
        question = "tempWord396";
    if (!question) return false;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word(question),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [callFunc = std::move(callFunc)](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() == engine::JAlert::YES && callFunc) callFunc();
                         });
    return true;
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
