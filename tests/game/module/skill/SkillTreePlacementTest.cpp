// The skill trees' grid and connectors against figures worked by hand for
// nodes of 182 x 222 (the sample pack's skill icon), a gap of 40 and a top
// offset of 40: every rule of the hero tree and of the monster tree, with
// the places of the nodes and every bar and joint in drawing order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hero/HeroScreenFixture.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/vo/SkillVo.h"
#include "game/module/skill/view/SkillDetailItem.h"
#include "game/module/skill/view/SkillTreePage.h"

namespace {

using Bar = game::SkillTreePage::Bar;
using Joint = game::SkillTreePage::Joint;

struct Node {
    uint32_t id, row, col;
    std::string arrows;
    uint32_t pre;
    double x, y;  // the place worked by hand
};

struct Tree {
    const char* name;
    uint32_t skillClass;
    std::vector<Node> nodes;
    std::vector<Bar> bars;
    std::vector<Joint> joints;
};

class SkillTreePlacementTest : public herotest::HeroScreenFixture {};

TEST_F(SkillTreePlacementTest, NodesAndConnectorsStandWhereTheTreesRulesPutThem) {
    // Lit connectors only where the node's prerequisite, 4001 at level 1, is learned.
    game::SkillVo learned;
    learned.type = 4001;
    learned.level = 1;
    game::SkillInfoData::getInstance().addSkillVo(learned);
    const Tree trees[] = {
        {"hero tree",
         game::SkillTreePage::HERO_TREE,
         {
             // Rows 1 and 2 stand (182 + 80)(col - 1) + 91 across; row 2 at 40 + (222 + 120), row 3 at
             // 40 + 2 (222 + 80).
             {3001, 1, 2, "", 0, 353, 40},
             {3002, 2, 1, "1_2", 3001, 91, 382},       // row 2, first entry, first column
             {3003, 2, 2, "9_9,1_2", 3001, 353, 382},  // row 2, second entry, second column
             {3004, 3, 1, "2_1", 3002, 0, 644},        // row 3, column 1
             {3005, 3, 3, "2_2", 3003, 444, 644},      // row 3, column 3, parent a row up
             {3006, 3, 2, "2_2", 3003, 222, 644},      // a plain bar
         },
         {
             // 3002 from 3001's centre (444, 151): y0 = 151 + 111 + 40 = 302, the side at 444 + 91 + 40.
             {575, 151, 151, true, false},
             {444, 302, 131, false, false},
             {182, 302, 191, true, false},
             // 3003: the bar from 313 at y0 to 444, then down to its centre (444, 493).
             {313, 302, 131, false, false},
             {444, 302, 191, true, false},
             // 3004 from 3002's centre (182, 493): left by 136.5 to 45, down to (45, 755).
             {45, 493, 137, false, false},
             {45, 493, 262, true, false},
             // 3005 from 3003's centre (444, 493): right by 136.5 to 580, down to (580, 755).
             {444, 493, 136, false, false},
             {580, 493, 262, true, false},
             // 3006: (444, 493) to (313, 755), one horizontal bar at the parent's height.
             {313, 493, 131, false, false},
         },
         {{575, 151, false}, {575, 302, false}, {182, 302, false}, {45, 493, false}, {580, 493, false}}},
        {"monster tree",
         game::SkillTreePage::MONSTER_TREE,
         {
             // Row 2 stands (182 + 80)(col - 1) + 91 across, other rows (182 + 40)(col - 1); rows 222 + 40
             // apart.
             {4001, 1, 2, "", 0, 222, 40},
             {4002, 2, 2, "1_2,9_9,9_9", 4001, 353, 302},  // three entries, the first; the double bar
             {4003, 2, 3, "9_9,1_2,9_9", 4002, 615, 302},  // three entries, the second
             {4004, 3, 1, "2_2", 4002, 0, 564},            // one entry, row 3, column 1
             {4005, 3, 2, "2_2,2_3", 4002, 222, 564},      // two entries, row 3, column 2
             {4006, 3, 3, "1_2", 4002, 444, 564},          // one entry, row 3, column 3, parent two rows up
             {4007, 2, 1, "1_2", 4002, 91, 302},           // one entry, row 2, column 1
             {4008, 4, 1, "3_1,3_2", 4002, 0, 826},        // two entries elsewhere: nothing
             {4009, 4, 2, "3_2", 4002, 222, 826},          // one entry elsewhere: nothing
         },
         {
             // 4002 from 4001's centre (313, 151): y1 = 151 + 111 + 40 = 302, y2 = y1 + 40 + 10 = 352; lit.
             {313, 151, 151, true, true},
             {313, 302, 131, false, true},
             {313, 352, 131, false, true},
             {444, 352, 61, true, true},
             // 4003: down to y1, then one horizontal bar at y1 to 706.
             {313, 151, 151, true, false},
             {313, 302, 393, false, false},
             // 4004 from 4002's centre (444, 413): left to 307, then to (45, 675) at 413.
             {307, 413, 137, false, false},
             {45, 413, 262, false, false},
             // 4005: from 4002 to (313, 675); the side at 575 down to 675; from 4003 (706, 413).
             {313, 413, 131, false, false},
             {575, 413, 262, true, false},
             {313, 413, 393, false, false},
             // 4006 from 4001: right to 449, then to (580, 675) at 151.
             {313, 151, 136, false, false},
             {449, 151, 131, false, false},
             // 4007 from 4001: left to 313 - 182 + 40 = 171, down to 413.
             {171, 151, 142, false, false},
             {171, 151, 262, true, false},
         },
         {{313, 302, true},
          {313, 352, true},
          {313, 302, false},
          {307, 413, false},
          {575, 413, false},
          {449, 151, false},
          {171, 151, false}}},
    };
    for (const Tree& tree : trees) {
        SCOPED_TRACE(tree.name);
        for (const Node& n : tree.nodes) skill(n.id, tree.skillClass, n.row, n.col, n.arrows, n.pre);
        auto page = std::make_shared<game::SkillTreePage>(900, 1200, tree.skillClass);
        ASSERT_EQ(page->nodes().size(), tree.nodes.size());
        for (size_t i = 0; i < tree.nodes.size(); ++i) {
            const auto& node = *page->nodes()[i];
            SCOPED_TRACE(tree.nodes[i].id);
            ASSERT_EQ(node.id(), tree.nodes[i].id);
            ASSERT_EQ(node.getWidth(), 182);
            ASSERT_EQ(node.getHeight(), 222);
            EXPECT_EQ(node.x(), tree.nodes[i].x);
            EXPECT_EQ(node.y(), tree.nodes[i].y);
        }
        EXPECT_EQ(page->bars(), tree.bars);
        EXPECT_EQ(page->joints(), tree.joints);
        page->update();
        EXPECT_EQ(page->bars(), tree.bars) << "the refresh draws the same";
        EXPECT_EQ(page->joints(), tree.joints);
        page->dispose();
    }
}

}  // namespace
