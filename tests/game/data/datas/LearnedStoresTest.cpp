// The research and skill stores: finished levels, the absent list, learned
// skills by tree, tree resets and the logout reset.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::SkillInfoData;
using game::SkillVo;
using game::TechInfoData;
using game::TechItemVo;

// Checks the two stores of learned things, which share only their setup and the logout reset.
// Technologies are pushed straight into the list that createTechList returns, and finished levels
// are worked out from level and status. Skills go through addSkillVo, and their tree is found
// through the configuration rows added in SetUp.
class LearnedStoresTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Hero skills 11 and 12 (tree 1), monster skill 21 (tree 2).
        for (auto [id, tree] : {std::pair{11u, 1u}, {12u, 1u}, {21u, 2u}}) {
            game::SkillCfgVo row;
            row.id = id;
            row.skilltype = tree;
            store->skilltype.add(id, row);
        }
    }
    std::string languageXml() const override {
        return "<language><tempWord24>No such tree</tempWord24></language>";
    }

    void research(uint32_t id, uint32_t level, uint32_t status) {
        auto item = std::make_shared<TechItemVo>();
        item->id = id;
        item->level = level;
        item->status = status;
        // createTechList hands back the list already there when one exists, so repeated calls add
        // to it instead of starting over.
        techs.createTechList().push_back(item);
    }
    TechInfoData& techs = TechInfoData::getInstance();
    SkillInfoData& skills = SkillInfoData::getInstance();
};

TEST_F(LearnedStoresTest, FinishedLevelOfATechnology) {
    EXPECT_FALSE(techs.hasData());
    EXPECT_EQ(techs.techList(), nullptr);
    EXPECT_EQ(techs.getItem(1), nullptr);
    techs.createTechList();
    EXPECT_FALSE(techs.hasData()) << "an empty list";

    research(1, 3, 1);
    research(2, 0, 1);
    research(3, 3, 0);
    // With status 1 the level is still in progress, so 3 counts as 2. Level 0 must stay 0, since
    // an unsigned 0 - 1 would wrap to a huge number. Status 0 gives the full level 3, and an
    // unknown id gives 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 2}, {2, 0}, {3, 3}, {4, 0}};
    for (auto [id, finished] : cases) EXPECT_EQ(techs.getItemLevel(id), finished) << id;
    EXPECT_TRUE(techs.hasData());

    storetest::logout();
    EXPECT_FALSE(techs.hasData());
    EXPECT_EQ(techs.techList(), nullptr);
}

TEST_F(LearnedStoresTest, SkillsAreListedOnceAndForgottenByTree) {
    skills.addSkillVo({11, 1});
    skills.addSkillVo({11, 2});
    skills.addSkillVo({21, 1});
    EXPECT_EQ(skills.getTypes(), (std::vector<int32_t>{11, 21}));
    EXPECT_EQ(skills.getSkillVoByType(11)->level, 2u);
    EXPECT_TRUE(skills.getSkill(1));
    EXPECT_TRUE(skills.getSkill(2));

    // Tree 7 has no skills: the player gets a toast and both learned skills stay.
    skills.removeCommSkill(7);
    ASSERT_EQ(game::HintView::saveArray().size(), 1u);
    EXPECT_EQ(game::HintView::saveArray().front().words, "No such tree");
    EXPECT_EQ(skills.getTypes().size(), 2u);

    skills.removeCommSkill(1);
    EXPECT_EQ(skills.getTypes(), std::vector<int32_t>{21});
    EXPECT_FALSE(skills.getSkill(1));
    EXPECT_EQ(skills.getSkillVoByType(11), nullptr);
    // A tree that was reset must count as learned again after one new skill.
    skills.addSkillVo({12, 1});
    EXPECT_TRUE(skills.getSkill(1));

    skills.removeSkillVo({99, 1});
    // Removal goes by id alone: skill 21 is stored at level 1 and goes although level 0 is passed.
    skills.removeSkillVo({21, 0});
    EXPECT_EQ(skills.getTypes(), std::vector<int32_t>{12});

    storetest::logout();
    EXPECT_TRUE(skills.getTypes().empty());
    EXPECT_FALSE(skills.getSkill(1));
}

}  // namespace
