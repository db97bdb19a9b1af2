/*
 * Checks the static random source in its three forms: seeded, replayed from a list and supplied as
 * a function. The source is shared by the whole process, so the fixture restores it after each
 * case.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "runtime/app/Random.h"

namespace {

using rt::Random;

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::resetForTests(); }
};

TEST_F(RandomTest, ASeedGivesARepeatableStreamInRange) {
    Random::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::next());
    Random::seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::next(), first[i]);
    for (double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    Random::seed(43);
    EXPECT_NE(Random::next(), first[0]);
}

TEST_F(RandomTest, WholeNumbersComeFromTheDrawnFraction) {
    // nextInt scales the fraction and cuts it down: 0.5 * 10 gives 5, and 0.999999 * 10 gives 9,
    // not 10.
    Random::useSequence({0.0, 0.5, 0.999999, 0.1});
    EXPECT_EQ(Random::nextInt(10), 0);
    EXPECT_EQ(Random::nextInt(10), 5);
    EXPECT_EQ(Random::nextInt(10), 9);
    EXPECT_EQ(Random::nextInt(10), 1);
    // The sequence starts over.
    EXPECT_EQ(Random::next(), 0.0);

    Random::seed(7);
    std::set<int> seen;
    // With the seed fixed, these 1000 draws are the same on each run, so the check cannot fail by
    // chance.
    for (int i = 0; i < 1000; ++i) seen.insert(Random::nextInt(6));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RandomTest, RefusesBadBoundsAndValues) {
    EXPECT_THROW(Random::nextInt(0), std::invalid_argument);
    EXPECT_THROW(Random::nextInt(-3), std::invalid_argument);
    EXPECT_THROW(Random::useSequence({}), std::invalid_argument);
    EXPECT_THROW(Random::useSequence({0.5, 1.0}), std::invalid_argument);
    EXPECT_THROW(Random::useSequence({-0.1}), std::invalid_argument);
    EXPECT_THROW(Random::useSource(nullptr), std::invalid_argument);
    // A function cannot be checked when it is set, so its value is checked at the draw; 1.0 lies
    // just outside the range.
    Random::useSource([] { return 1.0; });
    EXPECT_THROW(Random::next(), std::logic_error);
}

}  // namespace
