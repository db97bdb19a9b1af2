// The comment dialog: the first answer in reverse, a comment sent masked and
// the questions after it, the line appended and mirrored, blanks, the
// counter's limit, a refused comment's text given back, portrait 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommentFrames.h"
#include "InformationFixture.h"
#include "engine/display/JIcon.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/datas/InformCommentData.h"
#include "game/module/information/view/InformCommentWriteList.h"
#include "game/module/information/view/InformCommentWriteListItem.h"
#include "game/module/information/view/InformCommentWriteMediator.h"
#include "game/module/information/view/InformCommentWriteSkin.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/TextInput.h"

namespace {

using namespace informationtest;
using game::InformCommentWriteListItem;
using game::InformCommentWriteSkin;

// Runs the comment dialog against a loopback server, from the text typed to the frame sent and
// from the replies to the rows shown. Opening it clears the stored exchange and sends 5136 with
// action 2; the first answer fills the list in reverse, and later lines are appended while
// `dialogBo` is set. Sending masks the listed words, empties the box and waits for a 5105 answer,
// which either brings new requests or gives the text back. The word list is shared by the whole
// program, so it is set up before each test and taken down after it.
class CommentDialogTest : public InformationFixture {
protected:
    void SetUp() override {
        InformationFixture::SetUp();
        if (IsSkipped()) return;
        portraitRows();
        // The word list has to be in place before `analysisWord`, which builds the mask from it.
        // It holds the single word "bad".
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>bad</a></w>"));
        game::WordUtils::analysisWord();
    }
    // The word list and what was built from it are dropped before the base is torn down, so later
    // tests don't get their texts masked.
    void TearDown() override {
        engine::Pools::languageWord.reset();
        game::WordUtils::resetForTests();
        InformationFixture::TearDown();
    }
    // Gives the dialog's skin, which the tests work on, or null if the panel did not open.
    std::shared_ptr<InformCommentWriteSkin> openDialog() {
        auto panel =
            engine::Mediator::create<game::InformCommentWriteMediator>(game::UInt64(OTHER, 0), "Vesna");
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        auto open = openPanel<game::InformCommentWriteMediator>();
        return open ? open->dialog() : nullptr;
    }
    // The lines as they stand from top to bottom, so comparing them also checks their order. Every
    // row must be an `InformCommentWriteListItem`, as the cast is used at once.
    static std::vector<std::string> texts(const InformCommentWriteSkin& dialog) {
        std::vector<std::string> out;
        for (const auto& row : dialog.list()->items())
            out.push_back(std::dynamic_pointer_cast<InformCommentWriteListItem>(row)->commentText()->text());
        return out;
    }
    // The box is emptied first because `insertText` adds to what is there. Inserting, as typing
    // does, brings in the length limit and the counter.
    static void type(InformCommentWriteSkin& dialog, const std::string& text) {
        dialog.input()->setText("");
        dialog.input()->insertText(text);
    }
};

// Whether the bytes hold the text.
bool holds(const nettest::Bytes& bytes, const std::string& text) {
    // The text may stand anywhere in the frame, so the fields before it need not be decoded. An
    // empty text would be found in any frame that has bytes.
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST_F(CommentDialogTest, TheFirstAnswerStandsInReverseAndASentCommentIsAppendedMirrored) {
    nettest::LoopbackGameConnection server;
    // A leftover entry is stored before the opening; without it, the check for an empty exchange
    // below would prove nothing.
    game::InformCommentData::getInstance().updateDialog(std::make_shared<game::UserCommentReadReceiveVo>());
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(game::InformCommentData::getInstance().listDialog().empty()) << "cleared on opening";
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5136, 2}}));
    EXPECT_EQ(dialog->counter()->valueText()->text(), "0/120");
    EXPECT_FALSE(dialog->sendButton()->enabled());
    // A arrives first and B second, with result 3 closing the answer; the list then shows B above
    // A.
    receive(5136, commentFrame(
                      {.action = 2, .result = 2, .id = 9001, .writer = OTHER, .lookface = 0, .text = "A"}));
    receive(5136, commentFrame({.action = 2, .result = 3, .id = 9002, .writer = OTHER, .text = "B"}));
    EXPECT_EQ(texts(*dialog), (std::vector<std::string>{"B", "A"}));
    for (const auto& row : dialog->list()->items())
        EXPECT_TRUE(row->visible()) << "a short exchange shows whole";
    EXPECT_DOUBLE_EQ(dialog->list()->verticalScrollPosition(), 0);
    // The first answer is complete, so from here on new lines go to the end.
    EXPECT_TRUE(game::InformCommentData::getInstance().dialogBo);
    // A arrived first but stands at index 1 after the reversal.
    auto first = std::dynamic_pointer_cast<InformCommentWriteListItem>(dialog->list()->items()[1]);
    EXPECT_EQ(first->portrait()->url(), "hero/1.img") << "portrait 0 shows portrait 1";
    EXPECT_FALSE(first->mirrored());

    type(*dialog, "I am bad here");
    // The counter shows the text as typed, 13 characters. The masked text that is sent has 11, as
    // the three letters of "bad" become one star.
    EXPECT_EQ(dialog->counter()->valueText()->text(), "13/120");
    EXPECT_TRUE(dialog->sendButton()->enabled());
    tap(dialog->sendButton());
    // Frame 0 is the request made on opening, frame 1 the comment.
    const auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(holds(frames[1], "I am * here"));
    EXPECT_FALSE(holds(frames[1], "bad"));
    // The box empties on sending, before the server has answered.
    EXPECT_EQ(dialog->input()->text(), "");
    EXPECT_EQ(dialog->counter()->valueText()->text(), "0/120");
    EXPECT_FALSE(dialog->sendButton()->enabled());
    // Written: the board and the exchange are asked again.
    receive(5105, commentAnswer(2, 0, OTHER));
    const auto asked = requests(server, 4);
    // The first two entries are the opening request and the comment itself, so they are skipped.
    EXPECT_EQ(std::vector(asked.begin() + 2, asked.end()),
              (std::vector<std::pair<uint32_t, uint32_t>>{{5136, 1}, {5136, 2}}));
    // Result 0 would replace a board's list, but with the appending mode on this line joins the
    // two already shown.
    receive(5136, commentFrame({.action = 2, .id = 9003, .writer = OWN, .text = "I am * here"}));
    EXPECT_EQ(texts(*dialog), (std::vector<std::string>{"B", "A", "I am * here"}));
    auto mine = std::dynamic_pointer_cast<InformCommentWriteListItem>(dialog->list()->items()[2]);
    EXPECT_TRUE(mine->mirrored());
    // In the own, mirrored line the portrait stands to the right of the text.
    EXPECT_GT(mine->portrait()->x(), mine->commentText()->x());
}

TEST_F(CommentDialogTest, BlanksSendNothingAndTheBoxStopsAtItsLimit) {
    nettest::LoopbackGameConnection server;
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    (void)requests(server, 1);
    type(*dialog, "   ");
    // Blanks count as text for the button, so it is the tap that has to turn them away.
    EXPECT_TRUE(dialog->sendButton()->enabled());
    tap(dialog->sendButton());
    EXPECT_EQ(server.frames(1).size(), 1u) << "nothing sent";
    // Of 130 letters the box keeps the first 120 and drops the rest.
    type(*dialog, std::string(130, 'x'));
    EXPECT_EQ(dialog->input()->length(), 120);
    EXPECT_EQ(dialog->counter()->valueText()->text(), "120/120");
}

TEST_F(CommentDialogTest, ARefusedCommentsTextComesBackAndNothingIsAskedAgain) {
    nettest::LoopbackGameConnection server;
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    type(*dialog, "Hello there");
    tap(dialog->sendButton());
    // The opening request and the comment; the count must still be two after the refusal.
    EXPECT_EQ(requests(server, 2).size(), 2u);
    EXPECT_EQ(dialog->input()->text(), "");
    // Any text typed is gone from the box by now, so the refusal, result 5, has to bring it back
    // from what was kept at sending.
    receive(5105, commentAnswer(2, 5, OTHER));
    EXPECT_EQ(dialog->input()->text(), "Hello there");
    EXPECT_EQ(dialog->counter()->valueText()->text(), "11/120");
    EXPECT_EQ(requests(server, 2).size(), 2u);
    // The local variable `dialog` hides the fixture's method of that name, hence the qualified
    // call.
    EXPECT_TRUE(CityPanelFixture::dialog()) << "the refusal is shown";
}

TEST_F(CommentDialogTest, ALongExchangeIsScrolledToItsLastLine) {
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    // Ids 9001 to 9012: the first eleven replies carry result 2 and the twelfth result 3, which
    // completes the answer.
    for (uint32_t i = 0; i < 12; ++i)
        receive(5136,
                commentFrame({.action = 2, .result = i < 11 ? 2u : 3u, .id = 9001 + i, .writer = OTHER}));
    // This counts the lines of the exchange and not row objects, which may be fewer when rows are
    // reused.
    ASSERT_EQ(dialog->list()->shownCount(), 12u);
    EXPECT_GT(dialog->list()->verticalScrollPosition(), 0);
    ASSERT_TRUE(dialog->list()->itemAt(11));
    EXPECT_TRUE(dialog->list()->itemAt(11)->visible());
    auto first = dialog->list()->itemAt(0);
    // Both outcomes are right for a line out of view: no row at all, or a row that is hidden.
    EXPECT_FALSE(first && first->visible()) << "the first line is out of view (its row may even be reused)";
}

TEST_F(CommentDialogTest, ClosingTheDialogEndsItsAppendingMode) {
    auto dialog = openDialog();
    // Id 0 marks an exchange without lines. It still counts as the first answer, so the appending
    // mode starts although no row appears.
    receive(5136, commentFrame({.action = 2, .id = 0}));
    EXPECT_TRUE(game::InformCommentData::getInstance().dialogBo);
    EXPECT_TRUE(dialog->list()->items().empty());
    engine::PanelManager::instance().removeAllPanel();
    frame();
    // The flag lives in the shared store; left on, it would make the next dialog append its first
    // answer instead of reversing it.
    EXPECT_FALSE(game::InformCommentData::getInstance().dialogBo);
}

}  // namespace
