// The player comment boards and the comment dialog (5136), what writing and
// deleting on a player's board asks again (5105), and the profile push (5115).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/ReplyFrames.h"

namespace {

using game::InformationNetLogic;
using game::InformCommentData;
using game::UInt64;
using nettest::Bytes;
using nettest::WireBytes;
using Calls = std::vector<std::string>;
using P = game::Protocol;

// Feeds built reply frames to the client and checks what follows: the requests it sends, the
// records kept in InformCommentData and the calls that reach the observers. One Observers object
// is registered with the interface manager for its three interfaces, so a single list shows who
// was told and in what order. The comment store is a shared instance, so what one frame leaves
// there is the starting point for the next frame. expectFrames is given the requests sent since
// the start of a test, not just the latest ones.
constexpr uint32_t OWN_CITY = 100;

class Observers : public game::IUserComment, public game::IUserCommentDialog, public game::IInformation {
public:
    void updateUserComment() override { calls.push_back("IUserComment"); }
    void updateUserCommentDialog() override { calls.push_back("IUserCommentDialog"); }
    // Keeps the pushed profile beside the call, because the test looks at its fields after reply()
    // has returned.
    void updateInformation(const game::UserProfileInfoReceiveVo& info) override {
        calls.push_back("IInformation");
        profile = info;
    }
    // Hands out the calls gathered so far and leaves the list empty, so a check for Calls{} covers
    // just the time since the previous take.
    Calls take() { return std::exchange(calls, {}); }

    Calls calls;
    game::UserProfileInfoReceiveVo profile;
};

class PlayerCommentsTest : public nettest::ReplyFrames {
protected:
    void SetUp() override {
        // The one word these tests need: an error dialog starts with it and goes on with the
        // protocol and the result.
        SetUpReplies(R"(<language><tempWord6>Error (</tempWord6></language>)");
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::InterFaceManager::getInstance().add(&observers);
    }
    // The observer is removed first: the manager was given the address of a fixture member, which
    // ends with the fixture.
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&observers);
        ReplyFrames::TearDown();
    }
    static InformCommentData& comments() { return InformCommentData::getInstance(); }
    // Gives the texts in the order of the ids. The ids must come from the list that matches the
    // flag, listDialog() for the dialog and list() for the board, since the record found is read
    // at once.
    static std::vector<std::string> texts(const std::vector<std::string>& ids, bool dialog = false) {
        std::vector<std::string> out;
        for (const auto& id : ids)
            out.push_back((dialog ? comments().getDialogVo(id) : comments().getVo(id))->szComment);
        return out;
    }

    Observers observers;
};

// Builds a whole comment frame about player 42. Action 1 goes to the board and 2 to the dialog.
// Result 2 means more frames follow, 3 marks the last one and 0 an answer complete in one frame;
// the observers are told after 3 and 0, not after 2.
Bytes commentFrame(uint32_t action, uint32_t result, uint32_t comment, const std::string& text) {
    game::UserCommentReadReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.i64TargetID = game::UInt64(42, 0);
    vo.sPage = 1;
    // The count is the length of the text in bytes, 3 for "One" and 0 for an empty text.
    vo.sCount = static_cast<uint32_t>(text.size());
    vo.i64CommentID = game::UInt64(comment, 0);
    vo.i64CommentorID = game::UInt64(70001, 0);
    vo.sCommentorLookface = 2;
    vo.sCommentorVipLev = 3;
    vo.i64CommentorAllianceID = game::UInt64(7, 0);
    vo.sCommentorRank = 4;
    vo.sCommentorAllianceIcon = 5;
    vo.szCommentorName = "Ann";
    vo.szCommentorInitials = "WLF";
    vo.nTime = 1000;
    vo.szComment = text;
    return game::FieldsWrite::bytesOf(vo);
}

// The 104-byte request: the player, the page, zeros and empty texts elsewhere.
Bytes readRequest(uint32_t action, uint32_t player) {
    return WireBytes().u16(action).u16(0).u64(player, 0).u16(1).u16(0).zeros(88);
}

TEST_F(PlayerCommentsTest, ABoardArrivesOneCommentPerFrameAndIsRefreshedInPlace) {
    // readUserComment takes no argument and asks for the player set here, so the id must be in
    // place before the call.
    InformationNetLogic::userId = UInt64(42, 0);
    InformationNetLogic::readUserComment();
    expectFrames({{P::USER_COMMENT, readRequest(1, 42)}});
    reply(P::USER_COMMENT, commentFrame(1, 2, 9001, "One"));
    reply(P::USER_COMMENT, commentFrame(1, 2, 9002, "Two"));
    // Both comments are stored by now, but result 2 announced more, so the board is not yet
    // reported.
    EXPECT_EQ(observers.take(), Calls{});
    reply(P::USER_COMMENT, commentFrame(1, 3, 9003, "Three"));
    EXPECT_EQ(observers.take(), Calls{"IUserComment"});
    EXPECT_EQ(comments().list(), (std::vector<std::string>{"9001", "9002", "9003"}));
    // Held so that a later lookup can be compared with it as a pointer: the refresh has to write
    // into this record, not replace it.
    const auto first = comments().getVo("9001");
    EXPECT_EQ(first->szCommentorName, "Ann");
    EXPECT_EQ(first->szCommentorInitials, "WLF");
    EXPECT_EQ(first->sCommentorRank, 4u);
    EXPECT_EQ(first->i64CommentorID, UInt64(70001, 0));

    // A comment held already keeps its record and its place.
    reply(P::USER_COMMENT, commentFrame(1, 0, 9001, "One again"));
    EXPECT_EQ(comments().getVo("9001"), first);
    EXPECT_EQ(texts(comments().list()), (std::vector<std::string>{"One again", "Two", "Three"}));
    // A frame without a comment only completes the answer.
    reply(P::USER_COMMENT, commentFrame(1, 0, 0, ""));
    EXPECT_EQ(comments().list().size(), 3u);
    // Two calls in one take: one for the refreshed comment and one for the frame without a
    // comment, both complete with result 0.
    EXPECT_EQ(observers.take(), (Calls{"IUserComment", "IUserComment"}));
}

// The dialog's order depends on dialogBo. While it is false, 9001 and 9002 end up as "Two", "One";
// once it is true, 9003 goes to the end and the others keep their places.
TEST_F(PlayerCommentsTest, ADialogsFirstAnswerStandsInReverseAndLaterOnesAreAppended) {
    InformationNetLogic::readUserCommentDialog(UInt64(42, 0), 1);
    expectFrames({{P::USER_COMMENT, readRequest(2, 42)}});
    reply(P::USER_COMMENT, commentFrame(2, 2, 9001, "One"));
    reply(P::USER_COMMENT, commentFrame(2, 3, 9002, "Two"));
    EXPECT_EQ(observers.take(), Calls{"IUserCommentDialog"});
    EXPECT_EQ(texts(comments().listDialog(), true), (std::vector<std::string>{"Two", "One"}));
    comments().dialogBo = true;
    reply(P::USER_COMMENT, commentFrame(2, 0, 9003, "Three"));
    EXPECT_EQ(texts(comments().listDialog(), true), (std::vector<std::string>{"Two", "One", "Three"}));
    // The dialog's frames leave the board alone, although both live in the same store.
    EXPECT_TRUE(comments().list().empty());
    // A dialog comment the board holds shares the board's record.
    reply(P::USER_COMMENT, commentFrame(1, 0, 9004, "Both"));
    reply(P::USER_COMMENT, commentFrame(2, 0, 9004, "Both"));
    EXPECT_EQ(comments().getDialogVo("9004"), comments().getVo("9004"));
    // The flag belongs to the shared store and was set by hand, so it is put back for whoever uses
    // the store next.
    comments().dialogBo = false;
}

// A refusal must not touch what is held: the refused frame names 9001, the comment already on the
// board, and its text still reads "Kept" afterwards.
TEST_F(PlayerCommentsTest, RefusedCommentFramesAreShownAndChangeNothing) {
    reply(P::USER_COMMENT, commentFrame(1, 0, 9001, "Kept"));
    observers.take();
    // The head is read before the result is tested.
    reply(P::USER_COMMENT, WireBytes().u16(1).u16(4).u64(42, 0).u16(1).u16(0).u64(9001, 0));
    EXPECT_EQ(dialog(), "Error (5136，result：4）");
    EXPECT_EQ(texts(comments().list()), std::vector<std::string>{"Kept"});
    EXPECT_EQ(observers.take(), Calls{});
}

// The echo of 5105 decides what is asked again: action 2 asks the board and the dialog, action 3
// the board alone, and a result of 5 nothing. The refused case stands last, so its error is the
// one read after the loop.
TEST_F(PlayerCommentsTest, WritingOnABoardAsksTheBoardAndTheDialogAndDeletingOnlyTheBoard) {
    InformationNetLogic::userId = UInt64(42, 0);
    struct Case {
        const char* name;
        uint32_t action, result;
        std::vector<std::pair<uint32_t, Bytes>> asked;
    };
    const std::vector<Case> cases = {
        {"written", 2, 0, {{P::USER_COMMENT, readRequest(1, 42)}, {P::USER_COMMENT, readRequest(2, 42)}}},
        {"deleted", 3, 0, {{P::USER_COMMENT, readRequest(1, 42)}}},
        {"refused", 2, 5, {}},
    };
    // Grows with each case, because the frames sent are compared from the start of the test: two
    // after "written", three after "deleted" and still three after "refused".
    std::vector<std::pair<uint32_t, Bytes>> asked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(P::USER_COMMENT, commentFrame(1, 0, 9001, "Board"));
        reply(P::USER_COMMENT, commentFrame(2, 0, 9002, "Dialog"));
        game::AllianceSendCommentReceiveVo echo;
        echo.i64Data = game::UInt64(42, 0);
        echo.sAction = c.action;
        echo.sResult = c.result;
        echo.sCount = 2;
        echo.szComment = "Hi";
        reply(P::ALLIANCE_SEND_COMMENT, game::FieldsWrite::bytesOf(echo));
        asked.insert(asked.end(), c.asked.begin(), c.asked.end());
        expectFrames(asked);
        // Only the board is emptied; the dialog stays.
        EXPECT_EQ(comments().list().empty(), !c.asked.empty());
        EXPECT_EQ(comments().listDialog().size(), 1u);
        // Empties both lists, so that the comment a refusal or a deletion leaves behind is not
        // counted in the next case.
        comments().dataDispose();
    }
    EXPECT_EQ(dialog(), "Error (5105，result：5）");
}

// The initials are "WLF" in both cases, so it is the alliance id that decides: with 0 the full
// name is "Vesna", with 7 it is "(WLF)Vesna".
TEST_F(PlayerCommentsTest, AProfilePushIsHandedOnWithItsFullName) {
    struct Case {
        uint32_t alliance;
        std::string fullName;
    };
    for (const Case& c : std::vector<Case>{{0, "Vesna"}, {7, "(WLF)Vesna"}}) {
        SCOPED_TRACE(c.fullName);
        game::UserProfileInfoReceiveVo profile;
        profile.idTarget = game::UInt64(42, 0);
        profile.idAlliance = game::UInt64(c.alliance, 0);
        profile.i64Power = game::UInt64(900, 0);
        profile.i64KillNum = game::UInt64(3, 0);
        profile.nVipLev = 1;
        profile.nFortressLev = 15;
        profile.nLookface = 2;
        profile.szAllianceInitials = "WLF";
        profile.szName = "Vesna";
        profile.szSignature = "Hello";
        reply(P::USER_MAIL_PROFILE, game::FieldsWrite::bytesOf(profile));
        EXPECT_EQ(observers.take(), Calls{"IInformation"});
        EXPECT_EQ(observers.profile.getFullName(), c.fullName);
        EXPECT_EQ(observers.profile.nFortressLev, 15u);
        EXPECT_EQ(observers.profile.szSignature, "Hello");
    }
}

}  // namespace
