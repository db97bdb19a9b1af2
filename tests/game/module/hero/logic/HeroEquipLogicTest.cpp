// The worn-equipment rules: worn-first in place, the one-gem-per-family rule,
// owning a kind and owning a better-coloured piece of it.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/module/hero/logic/HeroEquipLogic.h"
#include "game/module/hero/logic/HeroLogic.h"

namespace {

using game::EquipInfoData;
using game::HeroEquipLogic;
using Keys = std::vector<std::string>;

class HeroEquipLogicTest : public storetest::StoreTest {
protected:
    // Files the piece in the EquipInfoData singleton, so the rules can find it by its id. The gem
    // slots default to four zeros, which count as empty.
    static std::shared_ptr<game::EquipInfoVo> piece(uint32_t id, uint32_t type, uint32_t state = 0,
                                                    std::vector<int32_t> gems = {0, 0, 0, 0}) {
        auto vo = std::make_shared<game::EquipInfoVo>();
        vo->i64ID = game::UInt64(id, 0);
        vo->idEquipType = type;
        vo->nState = state;
        vo->nGemType = std::move(gems);
        EquipInfoData::getInstance().upDateEquipInfo(vo);
        return vo;
    }
    void equipment(uint32_t id, uint32_t color) {
        game::EquipCfgVo row;
        row.id = id;
        row.color = color;
        store->equipment.add(id, row);
    }
    HeroEquipLogic& logic = HeroEquipLogic::getInstance();
};

TEST_F(HeroEquipLogicTest, WornFirstInPlace) {
    struct Case {
        Keys before;
        std::vector<std::string> worn;
        Keys after;
    };
    // A worn key moves to the front as it is met and the others keep their order. In the fourth
    // row 2 moves first, giving 2, 1, 3, 4, and then 4 moves, giving 4, 2, 1, 3.
    const Case cases[] = {
        {{"1", "2", "3"}, {"3"}, {"3", "1", "2"}},
        {{"1", "2", "3"}, {"1"}, {"1", "2", "3"}},
        {{"1", "2", "3"}, {}, {"1", "2", "3"}},
        {{"1", "2", "3", "4"}, {"2", "4"}, {"4", "2", "1", "3"}},  // the last worn met comes first
        {{"1", "9", "3"}, {"3"}, {"3", "1", "9"}},                 // a key the store lacks stays
    };
    for (const Case& c : cases) {
        // The cases reuse the same ids, so a piece left from the case before would bring its worn
        // state along.
        EquipInfoData::getInstance().dataDispose();
        for (const std::string& key : c.before) {
            if (key == "9") continue;
            const bool worn = std::find(c.worn.begin(), c.worn.end(), key) != c.worn.end();
            // Different kinds, so that several can be worn at once.
            const auto id = static_cast<uint32_t>(std::stoul(key));
            // The kind is the type without its last four digits: id 2 gives 120001, a piece of
            // kind 12.
            piece(id, (10 + id) * 10000 + 1, worn ? 1 : 0);
        }
        Keys list = c.before;
        Keys& answer = logic.getRankEquip(list);
        // The addresses are compared because the list is reordered in place and returned by
        // reference, not copied.
        EXPECT_EQ(&answer, &list) << "the same list";
        EXPECT_EQ(list, c.after);
    }
}

TEST_F(HeroEquipLogicTest, TheStoresKindListIsReorderedToo) {
    piece(1, 110001);
    piece(2, 110002);
    piece(3, 110003, 1);
    // The pointer is taken before the reordering, so the check below sees the store's own list
    // change.
    auto* weapons = game::HeroLogic::getNeedEquipList(11);
    ASSERT_TRUE(weapons);
    EquipInfoData::getInstance().rankSlotWornFirst(11);
    EXPECT_EQ(*weapons, (Keys{"3", "1", "2"}));
}

TEST_F(HeroEquipLogicTest, OneGemPerFamily) {
    struct Case {
        std::string what;
        std::vector<int32_t> gems;
        int32_t gem;
        bool canMount, hasGems;
    };
    // Gems 200105 and 200106 differ in the last two digits and share a family, while 200201
    // belongs to another. The third row sets its gem in the third slot, so a look at the first
    // slot alone would not pass.
    const Case cases[] = {
        {"four empty slots", {0, 0, 0, 0}, 200105, true, false},
        {"the next level of a set gem", {200105, 0, 0, 0}, 200106, false, true},
        {"the same gem", {0, 0, 200105, 0}, 200105, false, true},
        {"another family", {200105, 0, 0, 0}, 200201, true, true},
    };
    for (const Case& c : cases) {
        auto vo = piece(1, 110001, 0, c.gems);
        EXPECT_EQ(logic.canMount(*vo, c.gem), c.canMount) << c.what;
        EXPECT_EQ(logic.hasMountBo(*vo), c.hasGems) << c.what;
    }
}

TEST_F(HeroEquipLogicTest, OwningAKindAndABetterPiece) {
    equipment(120001, 4);
    piece(1, 120001, 1);
    // Kind 13 is owned through this piece, yet with no equipment row it has no colour to compare,
    // so hasUpLevel answers false even for colour 0.
    piece(2, 130009);  // no row: skipped
    EXPECT_TRUE(logic.hasTypeEquip(12)) << "the worn piece counts";
    EXPECT_TRUE(logic.hasTypeEquip(13));
    EXPECT_FALSE(logic.hasTypeEquip(11));
    EXPECT_FALSE(logic.hasTypeEquip(18));
    // Better means strictly better: the piece of colour 4 beats 3 but not 4. Kinds 11 and 18 have
    // no piece at all.
    const std::tuple<uint32_t, uint32_t, bool> cases[] = {
        {12, 4, false}, {12, 3, true}, {13, 0, false}, {11, 0, false}, {18, 0, false}};
    for (auto [kind, color, better] : cases)
        EXPECT_EQ(logic.hasUpLevel(kind, color), better) << kind << "/" << color;
}

}  // namespace
