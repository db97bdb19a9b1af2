#include "runtime/codec/AppendTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace {

// Every item pushed stays where it was put, across each growth and past a
// reserved room.
TEST(AppendTableTest, KeepsEveryItemInOrderAcrossItsGrowth) {
    for (size_t reserved : {size_t{0}, size_t{5}, size_t{1000}}) {
        SCOPED_TRACE(reserved);
        rt::AppendTable<size_t> table;
        table.reserve(reserved);
        // Past two of its blocks of 4096 items.
        for (size_t i = 0; i < 10000; ++i) table.push_back(i * 7);
        ASSERT_EQ(table.size(), 10000u);
        for (size_t i = 0; i < 10000; ++i) ASSERT_EQ(table[i], i * 7) << i;
    }
}

TEST(AppendTableTest, HoldsViewsOfTexts) {
    constexpr std::string_view text = "abcdefghijklmnopqrstuvwxyz";
    rt::AppendTable<std::string_view> table;
    for (size_t i = 0; i < text.size(); ++i) table.push_back(text.substr(i));
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(table[i], text.substr(i));
}

}  // namespace
