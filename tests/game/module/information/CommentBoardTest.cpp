// The comment board: the own board against another player's (delete and
// reply), an empty board, a delete that shifts the rows, portrait 0, and a
// row's view that replaces the open information page.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "CommentFrames.h"
#include "InformationFixture.h"
#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/InformCommentData.h"
#include "game/module/information/view/InformCommentItem.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformCommentSkin.h"
#include "game/module/information/view/InformCommentWriteMediator.h"
#include "game/module/information/view/InformCommentWriteSkin.h"

namespace {

using namespace informationtest;
using game::InformCommentItem;

// Feeds server replies to the comment board and checks its rows and the requests it sends back.
// Opening a board sends 5136 with action 1; the replies go through the protocol readers into the
// shared `InformCommentData`, and the board's rows follow from it. Since that store outlives a
// board, it is cleared before each test and between the passes of a loop. A loopback server, where
// a test has one, must exist before the board opens, because frames are counted from that first
// request.
class CommentBoardTest : public InformationFixture {
protected:
    // The base may skip the test, but a skip there returns only from the base's own method, hence
    // the check before going on. The portrait rows are needed because a row finds its picture
    // through that table.
    void SetUp() override {
        InformationFixture::SetUp();
        if (IsSkipped()) return;
        portraitRows();
        game::InformCommentData::getInstance().clear();
    }
    // The id goes in as its low and high words. The result is looked up among the open panels and
    // is not simply the object created here, so a board that failed to open comes back as null.
    std::shared_ptr<game::InformCommentMediator> openBoard(uint32_t owner) {
        auto board = engine::Mediator::create<game::InformCommentMediator>(game::UInt64(owner, 0), "Owner");
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(board));
        frame();
        return openPanel<game::InformCommentMediator>();
    }
    // The rows from top to bottom. An entry is null if a list item is not an `InformCommentItem`.
    static std::vector<std::shared_ptr<InformCommentItem>> rows(const game::InformCommentMediator& board) {
        std::vector<std::shared_ptr<InformCommentItem>> out;
        for (const auto& row : board.board()->list()->items())
            out.push_back(std::dynamic_pointer_cast<InformCommentItem>(row));
        return out;
    }
};

TEST_F(CommentBoardTest, TheOwnBoardOffersDeleteAndAnotherPlayersOnlyReplyToOthers) {
    struct Case {
        uint32_t owner;
        std::vector<bool> deletable, answerable;
    };
    // The first row is written by 70001, the second by the own player, 7. Delete depends on whose
    // board it is, so it is the same for both rows; reply depends on the writer, so the own
    // comment never offers it.
    const Case cases[] = {
        {OWN, {true, true}, {true, false}},
        {OTHER, {false, false}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        // A new server for each pass starts the count at zero, so the one request expected below
        // belongs to this board.
        nettest::LoopbackGameConnection server;
        auto board = openBoard(c.owner);
        ASSERT_TRUE(board);
        // Each pair is a protocol and its action: 5136 with action 1 asks for a board.
        EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5136, 1}}));
        EXPECT_TRUE(board->board()->list()->items().empty());
        // Two replies make up one list: result 2 says that more follow, 3 that this is the last.
        receive(5136, commentFrame({.result = 2, .owner = c.owner, .id = 9001, .writer = 70001}));
        receive(5136, commentFrame({.result = 3, .owner = c.owner, .id = 9002, .writer = OWN}));
        const auto shown = rows(*board);
        ASSERT_EQ(shown.size(), 2u);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->deleteButton()->enabled(), c.deletable[i]) << i;
            EXPECT_EQ(shown[i]->replyButton()->enabled(), c.answerable[i]) << i;
            EXPECT_TRUE(shown[i]->viewButton()->enabled());
        }
        // The board is closed before the store is cleared, and the frame lets both settle, so the
        // next owner starts with no rows from this one.
        engine::PanelManager::instance().removeAllPanel();
        game::InformCommentData::getInstance().clear();
        frame();
    }
}

TEST_F(CommentBoardTest, ABoardWithoutCommentsStaysEmpty) {
    auto board = openBoard(OTHER);
    // The server marks an empty board with a comment of id 0; it must become neither a row nor an
    // entry in the store.
    receive(5136, commentFrame({.id = 0}));
    EXPECT_TRUE(board->board()->list()->items().empty());
    EXPECT_TRUE(game::InformCommentData::getInstance().list().empty());
}

TEST_F(CommentBoardTest, ARowShowsItsWriterEscapedWithEmblemsAndPortraitZeroAsOne) {
    auto board = openBoard(OWN);
    receive(5136,
            commentFrame({.owner = OWN, .lookface = 0, .rank = 3, .name = "<i>Ann", .text = "a<b & c"}));
    const auto row = rows(*board).at(0);
    // The name is set as markup, so its angle brackets are escaped; otherwise `<i>` would turn the
    // text italic and vanish. The alliance's initials come before it in parentheses.
    EXPECT_EQ(row->nameText()->htmlText(), "(WLF)&lt;i&gt;Ann");
    EXPECT_EQ(row->commentText()->htmlText(), "a&lt;b &amp; c");
    // There is no portrait 0, so it falls back to portrait 1, whose row gives catalog hero and
    // icon 1.
    EXPECT_EQ(row->portrait()->url(), "hero/1.img");
    EXPECT_EQ(row->rankEmblem()->url(), "alliance/rank3.img");
    EXPECT_TRUE(row->rankEmblem()->visible());
    // The fixture's language uses each key as its own text, so the key stands for the words shown.
    EXPECT_EQ(row->ageText()->text(), "alliance.hasJoinAlliance.allianceComment.just");
}

// The name, the comment and its age take their own sizes in plain letters (not the sizes their heights
// would give, nor bold), so that the age reads beside the buttons.
TEST_F(CommentBoardTest, ARowsTextsTakeTheirOwnSizesInPlainLetters) {
    auto board = openBoard(OWN);
    receive(5136, commentFrame({.owner = OWN, .lookface = 1, .rank = 3, .name = "Ann", .text = "Hello"}));
    const auto row = rows(*board).at(0);
    ASSERT_TRUE(row);
    // Each entry holds a field, its expected size and a label for the failure message; the
    // temporary vector lives until the loop ends.
    for (const auto& [field, size, what] :
         std::vector<std::tuple<std::shared_ptr<engine::JTextField>, double, const char*>>{
             {row->nameText(), 22, "name"},
             {row->commentText(), 20, "comment"},
             {row->ageText(), 18, "age"}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(field->fontSize(), size);
        EXPECT_FALSE(field->bold());
    }
}

TEST_F(CommentBoardTest, ADeleteAsksAtOnceAndTheRefreshedBoardShiftsItsRows) {
    nettest::LoopbackGameConnection server;
    auto board = openBoard(OWN);
    receive(5136, commentFrame({.result = 2, .owner = OWN, .id = 9001, .name = "Ann"}));
    // Empty initials stand for a writer without an alliance; Ann keeps the default WLF.
    receive(5136, commentFrame({.result = 3, .owner = OWN, .id = 9002, .name = "Bo", .initials = ""}));
    tap(rows(*board).at(0)->deleteButton());
    // 5105: the comment's id, then the action.
    const auto deleted = server.frames(2).back();
    // The highest byte read below is 13, so the frame needs at least 14. Numbers are
    // little-endian: protocol in bytes 2 and 3, the id from byte 4 in eight bytes, the action from
    // byte 12. 9001 is 0x2329, so byte 4 is 0x29 and byte 5 is 0x23.
    ASSERT_GE(deleted.size(), 14u);
    EXPECT_EQ(deleted[2] | deleted[3] << 8, 5105);
    EXPECT_EQ(deleted[4] | deleted[5] << 8, 9001);
    EXPECT_EQ(deleted[12] | deleted[13] << 8, 3);
    // Result 0 means deleted. The row is not taken out locally; the board asks for its comments
    // again, as the third frame.
    receive(5105, commentAnswer(3, 0, OWN));
    EXPECT_EQ(requests(server, 3).back(), (std::pair<uint32_t, uint32_t>{5136, 1}));
    // Result 0 is a whole list in one reply, so it replaces the two old comments instead of adding
    // to them.
    receive(5136, commentFrame({.owner = OWN, .id = 9002, .name = "Bo", .initials = ""}));
    const auto shown = rows(*board);
    ASSERT_EQ(shown.size(), 1u);
    // The row that showed a writer with an alliance now shows one without.
    EXPECT_EQ(shown[0]->nameText()->htmlText(), "Bo");
    // Row 0 showed Ann's emblems a moment ago, so a row that is filled again has to hide them and
    // not just leave them unset.
    EXPECT_FALSE(shown[0]->rankEmblem()->visible());
    EXPECT_FALSE(shown[0]->allianceEmblem()->visible());
    // A refused delete asks nothing again.
    tap(shown[0]->deleteButton());
    receive(5105, commentAnswer(3, 5, OWN));
    // Four frames are the board, the delete, the board again and the second delete. A refresh
    // after the refusal would be the fifth.
    EXPECT_EQ(requests(server, 4).size(), 4u);
    EXPECT_EQ(game::InformCommentData::getInstance().list().size(), 1u);
}

TEST_F(CommentBoardTest, ARowsViewReplacesTheOpenPageAndWriteAndReplyOpenTheDialog) {
    // This page is opened before the board, so the tap on view meets a page of the same class
    // further down.
    auto page = open(OTHER);
    ASSERT_TRUE(page);
    auto board = openBoard(OTHER);
    receive(5136, commentFrame({.id = 9001, .writer = 70001, .name = "Ann"}));
    tap(rows(*board).at(0)->viewButton());
    frame();
    auto replaced = openPanel<game::InformationMediator>();
    ASSERT_TRUE(replaced);
    // A different object shows that the page was opened anew for the writer and not just given
    // another player id.
    EXPECT_NE(replaced, page);
    EXPECT_EQ(replaced->playerId(), 70001u);
    const auto names = openPanels();
    // One entry among the open panels means that the old page is gone and not merely covered.
    EXPECT_EQ(
        std::count(names.begin(), names.end(), engine::Mediator::classNameOf<game::InformationMediator>()),
        1);
    // The page covers the board until its back button closes it.
    closeByBack(replaced);

    tap(rows(*board).at(0)->replyButton());
    frame();
    auto reply = openPanel<game::InformCommentWriteMediator>();
    ASSERT_TRUE(reply);
    // A reply is addressed to the comment's writer, while write, below, is addressed to the
    // board's owner by the name given to `openBoard`.
    EXPECT_EQ(reply->dialog()->banner()->text(), "Ann");
    // Here the panel is named by its class and not passed as an object, so the dialog need not be
    // held to close it.
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::REMOVE_PANEL, false,
        game::PanelClass::named(engine::Mediator::classNameOf<game::InformCommentWriteMediator>()));
    frame();
    tap(board->board()->writeButton());
    frame();
    auto write = openPanel<game::InformCommentWriteMediator>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->dialog()->banner()->text(), "Owner");
}

}  // namespace
