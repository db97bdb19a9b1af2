#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"

namespace game {

// The research ids the forge reads: artifact forging by quality grade, and
// the fourth gem slot by equipment kind.
class ForgeTechStaticType {
public:
    static constexpr uint32_t EQUIP_ARTIFACT_LEV_FIRST = 140;
    static constexpr uint32_t EQUIP_ARTIFACT_LEV_SECOND = 148;
    static constexpr uint32_t EQUIP_ARTIFACT_LEV_THIRD = 151;
    static constexpr uint32_t EQUIP_ARTIFACT_LEV_FORTH = 154;
    static constexpr uint32_t EQUIP_ARTIFACT_LEV_FIFTH = 157;
    static constexpr uint32_t EQUIP_HELMET_GEMOPEN = 147;
    static constexpr uint32_t EQUIP_ARMOR_GEMOPEN = 149;
    static constexpr uint32_t EQUIP_CUISH_GEMOPEN = 150;
    static constexpr uint32_t EQUIP_WEAPON_GEMOPEN = 152;
    static constexpr uint32_t EQUIP_RING_GEMOPEN = 153;
    static constexpr uint32_t EQUIP_ORNAMENT_GEMOPEN = 155;
    static constexpr uint32_t EQUIP_HUFU_GEMOPEN = 156;
};

// The rule book of the forge and of equipment in general: the catalogue of
// equipment types by kind, line (normal or artifact) and 10-level band, the
// row look-ups, the recipe and attribute lines, the forge conditions over
// the owned pieces and bag items, and the forge bonuses of research and
// buildings. It sends nothing; the catalogue is built once from the
// configuration, which must be loaded before the first `getInstance`.
class ForgeLogic {
public:
    // Ids of one band: equipment types by ascending required level, then id.
    using Band = std::vector<int32_t>;
    using BandList = std::vector<Band>;
    // [piece type, count]: a bag item type (type / 100000 is 7) or an equipment type.
    using RecipeLine = std::pair<uint32_t, uint32_t>;
    // [attribute type, "+" value "%"].
    using AttributeLine = std::pair<uint32_t, std::string>;

    // Result codes of the recipe-piece check.
    static constexpr uint32_t PIECES_FREE = 0;
    static constexpr uint32_t PIECE_HOLDS_GEMS = 1;
    static constexpr uint32_t PIECE_MISSING = 2;

    static constexpr uint32_t ARTIFACT_LIFE_EFFECT = 2501;
    static constexpr uint32_t COIN_PRICE_EFFECT = 2504;
    static constexpr uint32_t FORGE_SPEED_EFFECT = 2505;

    static ForgeLogic& getInstance();
    // Drops the catalogue, so that the next `getInstance` builds it anew.
    static void resetForTests();

    const BandList& weaponList() const { return _bands[0][0]; }
    const BandList& helmetList() const { return _bands[1][0]; }
    const BandList& armorList() const { return _bands[2][0]; }
    const BandList& cuishList() const { return _bands[3][0]; }
    const BandList& ringList() const { return _bands[4][0]; }
    const BandList& ornamentList() const { return _bands[5][0]; }
    const BandList& hufuList() const { return _bands[6][0]; }
    const BandList& weaponGodList() const { return _bands[0][1]; }
    const BandList& helmetGodList() const { return _bands[1][1]; }
    const BandList& armorGodList() const { return _bands[2][1]; }
    const BandList& cuishGodList() const { return _bands[3][1]; }
    const BandList& ringGodList() const { return _bands[4][1]; }
    const BandList& ornamentGodList() const { return _bands[5][1]; }
    const BandList& hufuGodList() const { return _bands[6][1]; }
    // The band list of a kind (11 to 17) and line (0 normal, else artifact); null for other kinds.
    const BandList* bandList(uint32_t kind, uint32_t chooseType = 0) const;

    // The catalogue's numbering of the kinds: 0 weapon, 1 armor, 2 cuish,
    // 3 helmet, 4 ring, 5 ornament, 6 tally. The kind list writes it.
    void staticType(uint32_t type) { _staticType = type; }
    // The kind (11 to 17) of a catalogue type; 0 outside 0 to 6.
    static uint32_t kindOfStaticType(uint32_t type);
    // The row at `index` of band `band` of the current catalogue type's list
    // of that line; null for a catalogue type outside 0 to 6 or a position
    // the list does not have.
    std::shared_ptr<const EquipCfgVo> getEquipCfgVo(uint32_t band, uint32_t index,
                                                    uint32_t chooseType = 0) const;

    static std::shared_ptr<const EquipCfgVo> getEquipIdVo(uint32_t id);
    // The star-attribute row of an equipment type or gem item type; null for 0.
    static std::shared_ptr<const ItemStarAttrCfgVo> getItemStarAttrCfgVo(uint32_t id);
    // The attribute lines of the row's star attributes; none without that row.
    static std::vector<AttributeLine> getEquipIncrement(const EquipCfgVo& row);
    static std::vector<AttributeLine> getGemIncrement(uint32_t gemType);
    // One line per non-zero attribute slot, in slot order.
    static std::vector<AttributeLine> attributeLines(const ItemStarAttrCfgVo& row);
    // "+", the hundredths as the shortest decimal, "%": 250 gives "+2.5%".
    static std::string attributeValueText(uint32_t hundredths);

    // The recipe lines (slots 1 to 5, skipping empty slots); none without a recipe row.
    static std::vector<RecipeLine> getEquipPeifang(const EquipCfgVo& row);
    static std::shared_ptr<const EquipNeedPeiFangCfgVo> getEquipPeifangVo(const EquipCfgVo& row);
    static bool isBagItemType(uint32_t pieceType) { return pieceType / 100000 == 7; }
    // The equipment piece types of the recipe, in line order.
    static std::vector<uint32_t> getPfEquip(const EquipCfgVo& row);
    // Whether the pieces the recipe consumes are free: the first unworn copy
    // of each decides (0 free, 1 it holds gems, 2 there is none).
    static uint32_t judgeEquipHasBoResult(const EquipCfgVo& row);
    static uint32_t judgeEquipFogrge(const std::vector<std::string>& pieceIds);
    // How many times the recipe can be made from the owned items and pieces
    // (worn pieces count); 0 without lines. A line whose row is missing
    // counts as owned 0.
    static uint32_t getForgePfMin(const EquipCfgVo& row);

    // Artifact forging by quality grade: its research, whether it is done,
    // and the text naming it ("" for grades without a research, so that the
    // order screen's dialog text never meets a missing name).
    static uint32_t getForgeTchId(uint32_t color);
    static bool getAFKForgeBo(uint32_t color);
    static std::string getforgeTchName(uint32_t color);
    // The fourth gem slot of a kind (11 to 17): its research, and whether it is done.
    static uint32_t getTypeId(uint32_t kind);
    static bool getEquipGemOpen(uint32_t kind);

    // The forge bonuses as fractions (15 % is 0.15): artifact life, coin
    // price reduction (research), forge speed (research and buildings).
    static double getAfkContinueTimeAdd();
    static double getMoneyLes();
    static double getForgeTimeAdd();

private:
    ForgeLogic();
    void buildLine(uint32_t line);

    static constexpr uint32_t KINDS = 7;
    static constexpr uint32_t FIRST_KIND = 11;
    std::array<std::array<BandList, 2>, KINDS> _bands;  // by kind - 11, then line
    uint32_t _staticType = 0;
};

}  // namespace game
