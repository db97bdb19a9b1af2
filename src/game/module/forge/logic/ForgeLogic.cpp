/*
 * Answers the forge's questions from the loaded configuration, the owned pieces and items, and the
 * research levels. The constructor sorts equipment ids into bands by kind and line, and
 * `getEquipCfgVo` turns a position in them back into a row, using the catalogue type last set with
 * `staticType`. Recipe checks all start from `getEquipPeifang`, which flattens the five recipe
 * slots into lines. Apart from the catalogue and that chosen type nothing is kept, so the other
 * answers follow the current data at each call.
 */
#include "game/module/forge/logic/ForgeLogic.h"

#include <algorithm>

#include "game/common/EffectTotals.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr uint32_t BAND_LEVELS = 10;

std::unique_ptr<ForgeLogic>& instance() {
    static std::unique_ptr<ForgeLogic> logic;
    return logic;
}

}  // namespace

ForgeLogic& ForgeLogic::getInstance() {
    auto& logic = instance();
    if (!logic) logic.reset(new ForgeLogic());
    return *logic;
}

void ForgeLogic::resetForTests() {
    instance().reset();
}

ForgeLogic::ForgeLogic() {
    buildLine(0);
    buildLine(1);
}

// Files one line of the catalogue in two passes: the first groups rows by kind and finds each
// kind's highest required level, the second sorts them and spreads them over the bands. Without a
// configuration each kind still gets one empty band.
void ForgeLogic::buildLine(uint32_t line) {
    std::array<std::vector<std::shared_ptr<const EquipCfgVo>>, KINDS> flat;
    std::array<uint32_t, KINDS> highest{};
    if (auto store = MyStaticData::current()) {
        for (const auto& entry : store->equipment) {
            const EquipCfgVo& row = *entry.row;
            // A row with a non-zero `life_span` belongs to the artifact line, so each row lands in
            // exactly one of the two lines.
            if ((row.life_span != 0) != (line != 0)) continue;
            // The leading digits of the id give the kind: 130205 / 10000 is 13, stored at index 2.
            // Ids outside 11 to 17 are left out, which keeps the array index in range.
            const uint32_t kind = row.id / 10000;
            if (kind < FIRST_KIND || kind >= FIRST_KIND + KINDS) continue;
            flat[kind - FIRST_KIND].push_back(entry.row);
            highest[kind - FIRST_KIND] = std::max(highest[kind - FIRST_KIND], row.limit_lev);
        }
    }
    for (uint32_t k = 0; k < KINDS; ++k) {
        BandList& bands = _bands[k][line];
        // A highest level of 35 gives 35 / 10 + 1 = 4 bands, and 40 gives 5, since level 40 opens
        // a new band. Sizing by the maximum keeps the index in the filling loop below within
        // range.
        bands.assign(highest[k] / BAND_LEVELS + 1, {});  // ceil((M + 1) / 10)
        auto rows = flat[k];
        // Rows are appended to their bands in this order, so sorting once here also sorts each
        // band.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->limit_lev != b->limit_lev ? a->limit_lev < b->limit_lev : a->id < b->id;
        });
        for (const auto& row : rows)
            bands[row->limit_lev / BAND_LEVELS].push_back(static_cast<int32_t>(row->id));
    }
}

const ForgeLogic::BandList* ForgeLogic::bandList(uint32_t kind, uint32_t chooseType) const {
    if (kind < FIRST_KIND || kind >= FIRST_KIND + KINDS) return nullptr;
    return &_bands[kind - FIRST_KIND][chooseType == 0 ? 0 : 1];
}

// The catalogue order differs from the kind order: type 1 is kind 13, while type 3 is kind 12. The
// 0 for an unknown type makes `bandList` return null.
uint32_t ForgeLogic::kindOfStaticType(uint32_t type) {
    constexpr uint32_t kinds[] = {11, 13, 14, 12, 15, 16, 17};
    return type < std::size(kinds) ? kinds[type] : 0;
}

std::shared_ptr<const EquipCfgVo> ForgeLogic::getEquipCfgVo(uint32_t band, uint32_t index,
                                                            uint32_t chooseType) const {
    const BandList* list = bandList(kindOfStaticType(_staticType), chooseType);
    // The tests run from left to right: the band must exist before its size can be read.
    if (!list || band >= list->size() || index >= (*list)[band].size()) return nullptr;
    return getEquipIdVo(static_cast<uint32_t>((*list)[band][index]));
}

std::shared_ptr<const EquipCfgVo> ForgeLogic::getEquipIdVo(uint32_t id) {
    return ItemCfgLogic::getEquipCfgVo(id);
}

std::shared_ptr<const ItemStarAttrCfgVo> ForgeLogic::getItemStarAttrCfgVo(uint32_t id) {
    auto store = MyStaticData::current();
    return store && id != 0 ? store->itemStarAttr.get(id) : nullptr;
}

// For 205 the whole part is 2 and the rest is 5, written as "0" then "5": "+2.05%". For 250 the
// rest is 50, whose last zero is dropped: "+2.5%". For 300 there is no rest and no point: "+3%".
std::string ForgeLogic::attributeValueText(uint32_t hundredths) {
    std::string text = "+" + std::to_string(hundredths / 100);
    const uint32_t cents = hundredths % 100;
    if (cents != 0) {
        text += "." + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text + "%";
}

std::vector<ForgeLogic::AttributeLine> ForgeLogic::attributeLines(const ItemStarAttrCfgVo& row) {
    const std::pair<uint32_t, uint32_t> slots[] = {{row.attr_type1, row.attr_data1},
                                                   {row.attr_type2, row.attr_data2},
                                                   {row.attr_type3, row.attr_data3},
                                                   {row.attr_type4, row.attr_data4},
                                                   {row.attr_type5, row.attr_data5}};
    std::vector<AttributeLine> lines;
    for (auto [type, data] : slots)
        if (type != 0) lines.emplace_back(type, attributeValueText(data));
    return lines;
}

std::vector<ForgeLogic::AttributeLine> ForgeLogic::getEquipIncrement(const EquipCfgVo& row) {
    auto attributes = getItemStarAttrCfgVo(row.id);
    return attributes ? attributeLines(*attributes) : std::vector<AttributeLine>{};
}

std::vector<ForgeLogic::AttributeLine> ForgeLogic::getGemIncrement(uint32_t gemType) {
    auto attributes = getItemStarAttrCfgVo(gemType);
    return attributes ? attributeLines(*attributes) : std::vector<AttributeLine>{};
}

std::shared_ptr<const EquipNeedPeiFangCfgVo> ForgeLogic::getEquipPeifangVo(const EquipCfgVo& row) {
    auto store = MyStaticData::current();
    return store ? store->peifangType.get(row.id) : nullptr;
}

std::vector<ForgeLogic::RecipeLine> ForgeLogic::getEquipPeifang(const EquipCfgVo& row) {
    std::vector<RecipeLine> lines;
    auto recipe = getEquipPeifangVo(row);
    if (!recipe) return lines;
    const RecipeLine slots[] = {{recipe->spend_itemtype1, recipe->spend_itemnum1},
                                {recipe->spend_itemtype2, recipe->spend_itemnum2},
                                {recipe->spend_itemtype3, recipe->spend_itemnum3},
                                {recipe->spend_itemtype4, recipe->spend_itemnum4},
                                {recipe->spend_itemtype5, recipe->spend_itemnum5}};
    for (const RecipeLine& slot : slots)
        if (slot.first != 0) lines.push_back(slot);  // an empty slot does not end the list
    return lines;
}

std::vector<uint32_t> ForgeLogic::getPfEquip(const EquipCfgVo& row) {
    std::vector<uint32_t> pieces;
    for (const RecipeLine& line : getEquipPeifang(row))
        if (!isBagItemType(line.first)) pieces.push_back(line.first);
    return pieces;
}

// Ids without a record and worn pieces (`nState` not 0) are passed over. With a worn copy, then an
// unworn one holding a gem, then an empty one, the result is PIECE_HOLDS_GEMS. An empty list gives
// PIECE_MISSING.
uint32_t ForgeLogic::judgeEquipFogrge(const std::vector<std::string>& pieceIds) {
    const auto& store = EquipInfoData::getInstance();
    for (const std::string& id : pieceIds) {
        auto piece = store.getEquipInfoVo(id);
        if (!piece || piece->nState != 0) continue;
        // The first unworn copy decides, even when a later one holds no gem.
        const bool gems =
            std::any_of(piece->nGemType.begin(), piece->nGemType.end(), [](int32_t gem) { return gem != 0; });
        return gems ? PIECE_HOLDS_GEMS : PIECES_FREE;
    }
    return PIECE_MISSING;
}

// Checks pieces in recipe order and returns the first result that is not free, so a later problem
// stays unreported until the earlier one is solved. A recipe of bag items alone gives PIECES_FREE.
uint32_t ForgeLogic::judgeEquipHasBoResult(const EquipCfgVo& row) {
    const auto& store = EquipInfoData::getInstance();
    for (uint32_t type : getPfEquip(row))
        if (uint32_t result = judgeEquipFogrge(store.getEquipTotalList(type)); result != PIECES_FREE)
            return result;
    return PIECES_FREE;
}

// The scarcest line decides: owning 10 where 3 are needed allows 3, owning 5 where 2 are needed
// allows 2, so the result is 2.
uint32_t ForgeLogic::getForgePfMin(const EquipCfgVo& row) {
    const auto lines = getEquipPeifang(row);
    if (lines.empty()) return 0;
    uint32_t least = UINT32_MAX;
    for (auto [type, count] : lines) {
        uint32_t owned = 0;
        if (isBagItemType(type)) {
            if (ItemCfgLogic::getItemCfgVoByVimmoId(type))
                owned = ItemInfoData::getInstance().getItemNumByType(type);
        } else if (getEquipIdVo(type)) {
            owned = EquipInfoData::getInstance().getEquipNum(type);
        }
        // A line asking for 0 is met any number of times; it sets no limit.
        if (count != 0) least = std::min(least, owned / count);
    }
    // The start value survives only if every line asked for 0; that case gives 0 instead of a huge
    // count.
    return least == UINT32_MAX ? 0 : least;
}

// Only grades 2 to 6 have a research. The 0 for the rest serves as "none", and `getAFKForgeBo` and
// `getforgeTchName` both test for it.
uint32_t ForgeLogic::getForgeTchId(uint32_t color) {
    using T = ForgeTechStaticType;
    switch (color) {
        case 2:
            return T::EQUIP_ARTIFACT_LEV_FIRST;
        case 3:
            return T::EQUIP_ARTIFACT_LEV_SECOND;
        case 4:
            return T::EQUIP_ARTIFACT_LEV_THIRD;
        case 5:
            return T::EQUIP_ARTIFACT_LEV_FORTH;
        case 6:
            return T::EQUIP_ARTIFACT_LEV_FIFTH;
        default:
            return 0;
    }
}

bool ForgeLogic::getAFKForgeBo(uint32_t color) {
    const uint32_t tech = getForgeTchId(color);
    return tech != 0 && TechInfoData::getInstance().getItemLevel(tech) > 0;
}

std::string ForgeLogic::getforgeTchName(uint32_t color) {
    if (getForgeTchId(color) == 0) return {};
    // The text keys start at 1 while the grades start at 2, so grade 2 reads "forge.forgeDes1" and
    // grade 6 "forge.forgeDes5".
    return languageText("forge.forgeDes" + std::to_string(color - 1));
}

// The research ids do not follow the order of the kinds (weapon 152, helmet 147), so they cannot
// be computed from the kind.
uint32_t ForgeLogic::getTypeId(uint32_t kind) {
    using T = ForgeTechStaticType;
    switch (kind) {
        case 11:
            return T::EQUIP_WEAPON_GEMOPEN;
        case 12:
            return T::EQUIP_HELMET_GEMOPEN;
        case 13:
            return T::EQUIP_ARMOR_GEMOPEN;
        case 14:
            return T::EQUIP_CUISH_GEMOPEN;
        case 15:
            return T::EQUIP_RING_GEMOPEN;
        case 16:
            return T::EQUIP_ORNAMENT_GEMOPEN;
        case 17:
            return T::EQUIP_HUFU_GEMOPEN;
        default:
            return 0;
    }
}

bool ForgeLogic::getEquipGemOpen(uint32_t kind) {
    const uint32_t tech = getTypeId(kind);
    // Any level above 0 opens the slot; a kind without a research stays closed and is not looked
    // up.
    return tech != 0 && TechInfoData::getInstance().getItemLevel(tech) > 0;
}

double ForgeLogic::getAfkContinueTimeAdd() {
    return EffectTotals::research(ARTIFACT_LIFE_EFFECT) / 100;
}

double ForgeLogic::getMoneyLes() {
    return EffectTotals::research(COIN_PRICE_EFFECT) / 100;
}

double ForgeLogic::getForgeTimeAdd() {
    return EffectTotals::research(FORGE_SPEED_EFFECT) / 100 +
           CityLogic::getTotalEffevtValue(FORGE_SPEED_EFFECT) / 100;
}

}  // namespace game
