// Objects made into shared blocks live as long as any of their block's
// objects is held, and each is destroyed once.
#include "game/configs/database/SharedBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Counted {
    static inline int alive = 0;
    static inline int made = 0;
    int number = made++;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

class SharedBlocksTest : public testing::Test {
protected:
    void SetUp() override { Counted::alive = Counted::made = 0; }
};

TEST_F(SharedBlocksTest, ObjectsOutliveTheMakerAndGoWithTheirLastHolder) {
    std::vector<std::shared_ptr<Counted>> held;
    {
        game::SharedBlocks<Counted> blocks;
        // Past the first blocks' sizes and past the largest block.
        for (int i = 0; i < 1000; ++i) held.push_back(blocks.make());
        blocks.close();
    }
    EXPECT_EQ(Counted::alive, 1000);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(held[static_cast<size_t>(i)]->number, i);
    // Every object but the last: the last block stays with it.
    std::shared_ptr<Counted> last = held.back();
    held.clear();
    EXPECT_GT(Counted::alive, 0);
    EXPECT_LT(Counted::alive, 1000);
    EXPECT_EQ(last->number, 999);
    last.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(SharedBlocksTest, AnObjectLetGoStaysUntilItsBlockGoes) {
    std::shared_ptr<Counted> kept;
    {
        game::SharedBlocks<Counted> blocks;
        for (int i = 0; i < 20; ++i) blocks.make();
        kept = blocks.make();
        // The first block (eight objects, none held) went; the second stays whole.
        EXPECT_EQ(Counted::alive, 13);
        EXPECT_EQ(kept->number, 20);
    }
    EXPECT_EQ(Counted::alive, 13);
    kept.reset();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
