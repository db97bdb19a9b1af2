// The equipment store: pieces by id and slot, one worn piece per slot, the
// other player's pieces, the gems of worn pieces and the logout reset.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::EquipInfoData;
using game::EquipInfoVo;
using Keys = std::vector<std::string>;

// Files equipment pieces in the store and checks that its parallel lists agree: all pieces, pieces
// by slot, worn pieces, and the separate set of another player. An update must keep the id in its
// list places while moving it in or out of the worn list by its state. Ids go in as 64-bit numbers
// and come out as decimal strings. The gem test also needs item and star rows, which it adds to
// the configuration tables first.
std::shared_ptr<EquipInfoVo> piece(uint32_t id, uint32_t type, uint32_t state = 0,
                                   std::vector<int32_t> gems = {}) {
    auto vo = std::make_shared<EquipInfoVo>();
    vo->i64ID = game::UInt64(id, 0);
    vo->idEquipType = type;
    vo->nState = state;
    vo->nGemType = std::move(gems);
    return vo;
}

class EquipInfoDataTest : public storetest::StoreTest {
protected:
    EquipInfoData& equip = EquipInfoData::getInstance();
};

TEST_F(EquipInfoDataTest, PiecesAreFiledBySlotAndOneIsWornPerSlot) {
    equip.upDateEquipInfo(piece(1, 150001, 1));  // ring
    equip.upDateEquipInfo(piece(2, 110001, 1));  // weapon
    equip.upDateEquipInfo(piece(3, 150002, 0));
    // A type that belongs to no slot list still appears among all pieces and among the worn ones.
    equip.upDateEquipInfo(piece(4, 990001, 1));  // no slot list
    EXPECT_EQ(equip.list(), (Keys{"1", "2", "3", "4"}));
    EXPECT_EQ(equip.ringList(), (Keys{"1", "3"}));
    EXPECT_EQ(equip.weaponList(), Keys{"2"});
    EXPECT_EQ(equip.hasEquipList(), (Keys{"1", "2", "4"}));

    // Types 150001 and 150002 share the ring slot, so wearing piece 3 takes piece 1 off the worn
    // list. Piece 3 joins at the end, while the ring list keeps both.
    equip.upDateEquipInfo(piece(3, 150002, 1));  // a second ring worn
    EXPECT_EQ(equip.hasEquipList(), (Keys{"2", "4", "3"}));

    // The stored object is changed and passed back in, so old and new are the same piece. It must
    // not push itself out of the slot or be listed twice.
    auto stored = equip.getEquipInfoVo("3");
    stored->nStar = 4;
    equip.upDateEquipInfo(stored);  // the same object again, still worn
    EXPECT_EQ(equip.hasEquipList(), (Keys{"2", "4", "3"}));
    EXPECT_EQ(equip.ringList(), (Keys{"1", "3"}));
    EXPECT_EQ(equip.list(), (Keys{"1", "2", "3", "4"}));

    equip.upDateEquipInfo(piece(1, 150001, 0));  // not worn: unchanged
    // State 5 is neither worn nor taken off, and the worn list stays as it is. Only state 0, two
    // lines on, removes piece 2.
    equip.upDateEquipInfo(piece(2, 110001, 5));  // another state: unchanged
    EXPECT_EQ(equip.hasEquipList(), (Keys{"2", "4", "3"}));
    equip.upDateEquipInfo(piece(2, 110001, 0));
    EXPECT_EQ(equip.hasEquipList(), (Keys{"4", "3"}));

    // The record passed in says it is not worn, but the held piece 3 is. Removal goes by id and
    // clears the worn and ring lists regardless.
    equip.removeEquipInfoVo(*piece(3, 150002));
    EXPECT_EQ(equip.hasEquipList(), Keys{"4"});
    EXPECT_EQ(equip.ringList(), Keys{"1"});
    equip.findAndRemoveEquipInfoVo("4");
    equip.findAndRemoveEquipInfoVo("77");
    EXPECT_EQ(equip.list(), (Keys{"1", "2"}));
    EXPECT_EQ(equip.getEquipInfoVo("4"), nullptr);
}

TEST_F(EquipInfoDataTest, CountsByFullTypeAndOtherPlayersPieces) {
    for (auto vo : {piece(1, 130001), piece(2, 130001), piece(3, 130002)}) equip.upDateEquipInfo(vo);
    EXPECT_EQ(equip.getEquipNum(130001), 2u);
    // Counting needs the complete type number: 13 does not stand for all types that begin with
    // those digits.
    EXPECT_EQ(equip.getEquipNum(13), 0u);
    EXPECT_EQ(equip.getEquipTotalList(130001), (Keys{"1", "2"}));

    equip.updateOtherEquipInfo(piece(8, 120001));
    // The same id with a new type replaces the piece, and neither update reaches the player's own
    // pieces.
    equip.updateOtherEquipInfo(piece(8, 120002));
    EXPECT_EQ(equip.otherEquipList(), Keys{"8"});
    EXPECT_EQ(equip.getOtherVo("8")->idEquipType, 120002u);
    EXPECT_EQ(equip.getEquipInfoVo("8"), nullptr);
    equip.clearOtherEquipInfo();
    EXPECT_EQ(equip.getOtherVo("8"), nullptr);
    EXPECT_TRUE(equip.otherEquipList().empty());

    equip.removeAllEquipInfoVo();
    EXPECT_TRUE(equip.list().empty());
    EXPECT_TRUE(equip.armorList().empty());
}

TEST_F(EquipInfoDataTest, GemsOfWornPiecesThatRaiseTheGivenAttributes) {
    // Gem 200001 raises attributes 3 and 7, gem 200002 raises 9; 200003 has no star row.
    const std::tuple<uint32_t, uint32_t, uint32_t> gems[] = {{200001, 3, 7}, {200002, 9, 0}, {200003, 0, 0}};
    for (auto [type, a1, a2] : gems) {
        addItem(itemRow(type));
        // Gem 200003 gets an item row but no star row, so the lookup has to cope with the missing
        // one.
        if (a1 == 0) continue;
        game::ItemStarAttrCfgVo star;
        star.type = type;
        star.attr_type1 = a1;
        star.attr_type3 = a2;
        store->itemStarAttr.add(type, star);
    }
    equip.upDateEquipInfo(piece(1, 110001, 1, {200001, 0, 200003, 200001}));
    equip.upDateEquipInfo(piece(2, 120001, 1, {200002, 200001, 0, 0}));
    equip.upDateEquipInfo(piece(3, 130001, 0, {200002, 0, 0, 0}));  // not worn
    equip.upDateEquipInfo(piece(4, 140001, 1, {0, 0, 0, 0}));

    // Gem 200001 sits in worn pieces three times and matches both 3 and 7, but is returned once.
    // Attribute 0 must match nothing, although the second attribute of gem 200002 is 0. Piece 3 is
    // not worn and adds nothing.
    const std::pair<Keys, std::vector<int32_t>> cases[] = {
        {{"3", "7"}, {200001}}, {{"9", "3"}, {200001, 200002}}, {{"9"}, {200002}}, {{"0", "5"}, {}}, {{}, {}},
    };
    for (const auto& [attrs, expected] : cases) EXPECT_EQ(equip.getAllStore(attrs), expected) << attrs.size();
}

TEST_F(EquipInfoDataTest, LogoutForgetsEveryPieceAndTheListFlag) {
    equip.upDateEquipInfo(piece(1, 150001, 1));
    equip.updateOtherEquipInfo(piece(8, 120001));
    equip.isGetListBo = true;
    storetest::logout();
    EXPECT_TRUE(equip.list().empty());
    EXPECT_TRUE(equip.ringList().empty());
    EXPECT_TRUE(equip.hasEquipList().empty());
    EXPECT_TRUE(equip.otherEquipList().empty());
    EXPECT_EQ(equip.getEquipInfoVo("1"), nullptr);
    EXPECT_FALSE(equip.isGetListBo) << "the next login asks for its own list";
}

}  // namespace
