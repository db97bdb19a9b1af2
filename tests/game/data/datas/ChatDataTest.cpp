#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/datas/ChatData.h"

using game::ChatData;
using game::ChatVo;

namespace {

class ChatDataTest : public ::testing::Test {
protected:
    void SetUp() override { ChatData::resetForTests(); }
    void TearDown() override { ChatData::resetForTests(); }

    static std::shared_ptr<ChatVo> message(const std::string& text, uint32_t type = 1, uint32_t roomId = 0,
                                           uint32_t sender = 7) {
        auto vo = std::make_shared<ChatVo>();
        vo->szContents = text;
        vo->type = type;
        vo->roomId = roomId;
        vo->nId = sender;
        return vo;
    }
    static std::string texts(uint32_t roomId, uint32_t type) {
        std::string out;
        for (const auto& vo : chat().getListData(roomId, type)) out += vo->szContents;
        return out;
    }
    static ChatData& chat() { return ChatData::getInstance(); }
};

TEST_F(ChatDataTest, ListsKeepTheNewest24AndHistoryForAFullListIsDropped) {
    for (int i = 0; i < 25; ++i) chat().update(message(std::string(1, char('a' + i))), true);
    const auto& world = chat().getListData(0, 1);
    ASSERT_EQ(world.size(), ChatData::MAX);
    EXPECT_EQ(world.front()->szContents, "b") << "the oldest went";
    EXPECT_EQ(world.back()->szContents, "y");

    chat().update(message("old"), false, 3, 90);
    EXPECT_EQ(world.size(), ChatData::MAX);
    EXPECT_EQ(world.front()->szContents, "b");

    chat().update(message("h1", 2), false, 1, 40);
    chat().update(message("h2", 2), false, 2);
    EXPECT_EQ(texts(0, 2), "h2h1") << "history goes first";
    EXPECT_FALSE(chat().hasNoData(0, 2));
    EXPECT_TRUE(chat().hasNoData(0, 3));
}

TEST_F(ChatDataTest, OnlyLiveMessagesOfAnotherChannelThanTheWorldAndTheShownOneCountAsUnread) {
    chat().currentType = 3;
    chat().update(message("w"), true);           // world
    chat().update(message("a", 2), false);       // history
    chat().update(message("r", 3, 17), true);    // the channel on screen
    chat().update(message("p", 4, 9), true);     // counts
    chat().update(message("p2", 4, 9), true);    // counts
    chat().update(message("x", 2, 0, 0), true);  // sender 0: ignored
    EXPECT_EQ(chat().getUnreadNum(1), 0u);
    EXPECT_EQ(chat().getUnreadNum(2), 0u);
    EXPECT_EQ(chat().getUnreadNum(3, 17), 0u);
    EXPECT_EQ(chat().getUnreadNum(4, 9), 2u);
    EXPECT_EQ(texts(0, 2), "a");
    EXPECT_EQ(texts(9, 4), "pp2");
    EXPECT_EQ(texts(17, 3), "r");
}

TEST_F(ChatDataTest, LogoutEmptiesTheListsAndTheQueryFlagButKeepsTheShownChannel) {
    chat().update(message("w"), true);
    chat().sending = true;
    chat().currentType = 2;
    chat().dataDispose();
    EXPECT_TRUE(chat().getListData(0, 1).empty());
    EXPECT_TRUE(chat().hasNoData(0, 1));
    EXPECT_FALSE(chat().sending);
    EXPECT_EQ(chat().currentType, 2u);
}

}  // namespace
