// The mail box's messages: list pages (5126), marks (5127), opening and
// sending a mail (5128); the senders' frames are rows of MailOperationRows.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace mailtest {
namespace {

using game::MailData;
using game::UInt64;
using P = game::Protocol;
using Ids = std::vector<std::string>;

// Drives the mail replies from raw bytes to their visible effects. Frames are built from the same
// value objects the replies are read into, handed to reply(), and then checked in the store, in
// the recorded notifications and in the error dialog. Taking the notifications also empties the
// record, so each check sees only what happened since the one before. The defaults below describe
// an unread inbox mail from a player.
struct Header {
    uint32_t id;
    uint32_t subType = 1;
    uint32_t status = 1;
    uint32_t sender = 70001;
};

// The count follows the headers given, while the total is free to differ from it, as it does when
// a page shows only part of a list. A result of 0 is a whole reply, 2 a part with more to follow,
// and 3 the last part.
Bytes listFrame(uint32_t action, uint32_t result, uint32_t total, const std::vector<Header>& headers) {
    game::MailListReceiveVo page;
    page.sPage = 1;
    page.sCount = static_cast<int16_t>(headers.size());
    page.idData = total;
    for (const Header& h : headers) {
        game::MailListInfoVo& mail = page.stMail.emplace_back();
        mail.idMail = UInt64(h.id, 0);
        mail.sStatus = h.status;
        mail.sSubType = h.subType;
        mail.nSendTime = 100;
        mail.sLookFace = 3;
        mail.idSender = h.sender;
        mail.szSender = "Ann";
        mail.szTitle = "3100_Ann";
        mail.szContent = "text";
    }
    return nettest::replyOf(action, result, page);
}

// Actions on single mails leave the list at 0 and name ids; actions 5 and 6 name a list and send
// no ids.
Bytes actionFrame(uint32_t action, uint32_t list, const std::vector<uint32_t>& ids) {
    game::MailActionReceiveVo marks;
    marks.nData = list;
    for (uint32_t id : ids) marks.stID.emplace_back(id, 0);
    return nettest::replyOf(action, 0, marks);
}

// A refusal is the bare header without a body. Otherwise nCount is the byte length of the content,
// zero bytes included, because the reader needs it to know where the text ends.
Bytes readFrame(uint32_t action, uint32_t result, uint32_t mail, uint32_t player, const std::string& title,
                const std::string& content) {
    if (result != 0) return nettest::header(action, result);
    game::MailReadWriteReceiveVo opened;
    opened.idData1 = UInt64(mail, 0);
    opened.nData1 = player;
    opened.nCount = static_cast<uint32_t>(content.size());
    opened.szReceiver = "Me";
    opened.szTitle = title;
    opened.szContent = content;
    return nettest::replyOf(action, 0, opened);
}

// Only for types 1 to 5, as the list is dereferenced unchecked.
Ids ids(uint32_t type) {
    return *MailData::getInstance().getCurrentList(type);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class MailBoxTest : public MailReplyTest {};

TEST_F(MailBoxTest, EachListFilesItsPageAndTakesItsTotalTheSearchCountsItsOwn) {
    struct Case {
        uint32_t action;
        uint32_t type;
        uint32_t total;  // of the list afterwards
    };
    // The page says 9 while carrying two mails. Lists 1 to 4 take the 9 as their total; the
    // search, action 6 into list 5, counts its 2 mails instead.
    for (const Case& c : std::vector<Case>{{1, 1, 9}, {2, 2, 9}, {3, 3, 9}, {4, 4, 9}, {6, 5, 2}}) {
        SCOPED_TRACE(c.action);
        // Without a fresh store, the totals left by the earlier cases would fail the check below
        // that the other lists stay at 0.
        MailData::resetForTests();
        reply(P::MAIL_LIST, listFrame(c.action, 0, 9, {{1}, {2}}));
        EXPECT_EQ(notes->take(), Calls{"IMail"});
        EXPECT_EQ(ids(c.type), (Ids{"1", "2"}));
        EXPECT_EQ(box().getTypeTotal(c.type), c.total);
        for (uint32_t other = 1; other <= 5; ++other) {
            if (other != c.type) {
                EXPECT_EQ(box().getTypeTotal(other), 0u) << "list " << other;
            }
        }
    }
    // Another action is read and dropped, yet the mail box is told.
    MailData::resetForTests();
    reply(P::MAIL_LIST, listFrame(5, 3, 9, {{1}}));
    EXPECT_EQ(notes->take(), Calls{"IMail"});
    EXPECT_EQ(box().getBriefById(UInt64(1, 0)), nullptr);
}

TEST_F(MailBoxTest, APageInTwoFramesIsToldOnceAndTakesTheLastTotal) {
    // Result 2 files its mails but tells nobody yet. Result 3 completes the page, brings the one
    // notification and replaces the total 9 with 8.
    reply(P::MAIL_LIST, listFrame(1, 2, 9, {{1}, {2}}));
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::MAIL_LIST, listFrame(1, 3, 8, {{3}}));
    EXPECT_EQ(notes->take(), Calls{"IMail"});
    EXPECT_EQ(ids(1), (Ids{"1", "2", "3"}));
    EXPECT_EQ(box().getTypeTotal(1), 8u);
    // A frame without headers leaves the total.
    reply(P::MAIL_LIST, listFrame(1, 0, 20, {}));
    // The empty frame claimed 20, yet the total stays 8: it is taken only together with headers.
    EXPECT_EQ(box().getTypeTotal(1), 8u);
    // A known mail received again keeps its place, its total unchanged.
    reply(P::MAIL_LIST, listFrame(1, 0, 8, {{1}}));
    EXPECT_EQ(ids(1), (Ids{"1", "2", "3"}));
    EXPECT_EQ(box().getTypeTotal(1), 8u);
}

// The box asks its first page again on every badge change: the lists keep the server's order.
TEST_F(MailBoxTest, AFirstPageAskedAgainKeepsTheListInTheServersOrder) {
    struct Case {
        const char* name;
        std::vector<Header> again;  // the first page as the server now sends it
        Ids after;
    };
    // New mails go where the page places them among those already held. In the last case 8 lands
    // ahead of 6, and 7 between 6 and 5, while the older mails keep their order behind them.
    const Case cases[] = {
        {"the same page after three", {{6}, {5}}, {"6", "5", "4", "3", "2", "1"}},
        {"a new mail on top", {{7}, {6}}, {"7", "6", "5", "4", "3", "2", "1"}},
        {"two new, one among them", {{8}, {6}, {7}}, {"8", "6", "7", "5", "4", "3", "2", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t action : {1u, 6u}) {
            // Both actions start from an empty store, so the three pages below build the list 6 to
            // 1 each time, newest first.
            MailData::resetForTests();
            for (const auto& page : {std::vector<Header>{{6}, {5}}, {{4}, {3}}, {{2}, {1}}})
                reply(P::MAIL_LIST, listFrame(action, 0, 6, page));
            reply(P::MAIL_LIST, listFrame(action, 0, 6, c.again));
            // Action 6 is the search, whose results lie in list 5; for action 1 the numbers agree.
            const uint32_t type = action == 6 ? 5 : action;
            EXPECT_EQ(ids(type), c.after) << "list " << type;
            if (type == 5) {
                // The search must not count a repeated header: in the last case 6 and then 3
                // headers arrive, 9 in all, but only 8 different mails.
                EXPECT_EQ(box().getTypeTotal(type), c.after.size()) << "one per distinct mail";
            }
        }
    }
}

TEST_F(MailBoxTest, RefusedOrCutRepliesShowTheirErrorAndChangeNothing) {
    reply(P::MAIL_LIST, listFrame(1, 0, 9, {{1}}));
    // Drops the notification of the accepted page, so the final check proves that none of the
    // failed replies sent one.
    notes->take();
    // Just an action and an error result. No body follows a refusal, so the reader must stop after
    // the header.
    reply(P::MAIL_LIST, WireBytes().u16(1).u16(7));
    EXPECT_NE(dialog(), "");
    reply(P::MAIL_ACTION, WireBytes().u16(2).u16(4));
    EXPECT_NE(dialog(), "");
    reply(P::MAIL_RW, readFrame(1, 4, 1, 0, "", ""));
    EXPECT_EQ(dialog(), "That mail is gone");
    // One missing byte at the end spoils the whole page: mail 2 must not be filed, even though
    // most of its header arrived.
    Bytes cut = listFrame(1, 0, 9, {{2}});
    cut.pop_back();
    reply(P::MAIL_LIST, cut);
    EXPECT_EQ(ids(1), Ids{"1"});
    EXPECT_EQ(notes->take(), Calls{});
}

TEST_F(MailBoxTest, MarksApplyToEveryListThatHoldsTheMail) {
    struct Case {
        uint32_t type;  // the list holding mail 1
        uint32_t subType;
    };
    // Each case puts mails 1 and 2 into one of the five lists, with a sub type to match, and runs
    // the same four marks over them.
    for (const Case& c : std::vector<Case>{{1, 1}, {2, 60}, {3, 1}, {4, 120}, {5, 1}}) {
        SCOPED_TRACE(c.type);
        MailData::resetForTests();
        reply(P::MAIL_LIST,
              listFrame(c.type == 5 ? 6 : c.type, 0, 2, {{1, c.subType, 1}, {2, c.subType, 1}}));
        // Mail 99 is held nowhere and is passed over without stopping the mark on mail 1. Mail 2
        // was not named and stays unread.
        reply(P::MAIL_ACTION, actionFrame(3, 0, {1, 99}));
        EXPECT_EQ(box().getBriefById(UInt64(1, 0))->sStatus, 2u);
        EXPECT_EQ(box().getBriefById(UInt64(2, 0))->sStatus, 1u);
        // The list form of the read mark sends no ids: it reaches mail 2 through the list number
        // alone.
        reply(P::MAIL_ACTION, actionFrame(6, c.type, {}));
        EXPECT_EQ(box().getBriefById(UInt64(2, 0))->sStatus, 2u);
        // A deletion leaves the search results as they are.
        reply(P::MAIL_ACTION, actionFrame(2, 0, {1}));
        EXPECT_EQ(ids(c.type), c.type == 5 ? (Ids{"1", "2"}) : Ids{"2"});
        // Unlike a deletion by id, emptying a whole list works on the search results too, and
        // brings the total to 0.
        reply(P::MAIL_ACTION, actionFrame(5, c.type, {}));
        EXPECT_EQ(ids(c.type), Ids{});
        EXPECT_EQ(box().getTypeTotal(c.type), 0u);
        // One notification for the page and one for each of the four marks, even where a mark left
        // the list unchanged.
        EXPECT_EQ(notes->take(), (Calls{"IMail", "IMail", "IMail", "IMail", "IMail"}));
    }
}

TEST_F(MailBoxTest, TheFavouriteMarkIsSetByOneActionAndClearedByTheOther) {
    reply(P::MAIL_LIST, listFrame(1, 0, 2, {{1}, {2}}));
    reply(P::MAIL_LIST, listFrame(2, 0, 1, {{5, 60, 2}}));
    // Each new favourite goes to the front of the saved list, so marking 1 and then 2 gives 2, 1.
    reply(P::MAIL_ACTION, actionFrame(1, 0, {1}));
    reply(P::MAIL_ACTION, actionFrame(1, 0, {2}));
    EXPECT_EQ(ids(3), (Ids{"2", "1"}));
    // Marked twice, the mail stays a favourite and comes first again.
    reply(P::MAIL_ACTION, actionFrame(1, 0, {1}));
    // The mark adds 4 to the status once: 1 becomes 5, and a second mark leaves it at 5. Taking it
    // off below gives back 1.
    EXPECT_EQ(box().getBriefById(UInt64(1, 0))->sStatus, 5u);
    EXPECT_EQ(ids(3), (Ids{"1", "2"}));
    EXPECT_EQ(box().getTypeTotal(3), 2u);
    reply(P::MAIL_ACTION, actionFrame(7, 0, {1}));
    EXPECT_EQ(box().getBriefById(UInt64(1, 0))->sStatus, 1u);
    EXPECT_EQ(ids(3), Ids{"2"});
    // A report whose mark is removed after it left the report list comes first there.
    reply(P::MAIL_ACTION, actionFrame(1, 0, {5}));
    // Leaves the report only in the saved list. Removing the mark later must put it back into the
    // report list, ahead of 6, or the mail would be lost from both.
    box().removeReportInfo(UInt64(5, 0));
    reply(P::MAIL_LIST, listFrame(2, 0, 1, {{6, 60, 2}}));
    reply(P::MAIL_ACTION, actionFrame(7, 0, {5}));
    EXPECT_EQ(ids(2), (Ids{"5", "6"}));
    EXPECT_EQ(box().getBriefById(UInt64(5, 0))->sStatus, 2u);
}

TEST_F(MailBoxTest, AReadMailStaysReadAndAWholeListOutsideTheFiveIsRefused) {
    reply(P::MAIL_LIST, listFrame(1, 0, 1, {{1, 1, 2}}));
    reply(P::MAIL_ACTION, actionFrame(3, 0, {1}));
    // Marking a mail that is already read leaves the status at 2.
    EXPECT_EQ(box().getBriefById(UInt64(1, 0))->sStatus, 2u);
    // List 9 does not exist, so the mark is refused with a log line and the inbox keeps its mail.
    reply(P::MAIL_ACTION, actionFrame(5, 9, {}));
    EXPECT_EQ(ids(1), Ids{"1"});
    EXPECT_TRUE(log->contains("mail action 5 on list 9 refused"));
}

TEST_F(MailBoxTest, AnOpenedMailsTextsAreExpandedOnlyForSystemSendersReportsAndNotices) {
    struct Case {
        const char* name;
        uint32_t subType;
        uint32_t player;
        std::string receiver, title;
    };
    // All the mails carry the same raw title, so the sub type and the player id alone make the
    // difference. Id 5002 also replaces the receiver with the sender's shown name.
    const std::vector<Case> cases = {
        {"a player's mail", 1, 70001, "Me", "3100_Ann"},
        {"a system sender's mail", 1, 5002, "Herald", "Report of Ann"},
        {"a report", 60, 70001, "Me", "Report of Ann"},
        {"a notice", 120, 70001, "Me", "Report of Ann"},
    };
    uint32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply that opens a mail carries no sub type, so the header has to be filed first for
        // a report or a notice to be recognised.
        reply(P::MAIL_LIST, listFrame(1, 0, 9, {{id, c.subType}}));
        // Clears the page's own notification, leaving only that of the opened mail for the check
        // below.
        notes->take();
        reply(P::MAIL_RW, readFrame(1, 0, id, c.player, "3100_Ann", "3100_Ann"));
        EXPECT_EQ(notes->take(), Calls{"IReadMail(" + std::to_string(id) + ")"});
        EXPECT_EQ(notes->mail.receiver(), c.receiver);
        EXPECT_EQ(notes->mail.title(), c.title);
        EXPECT_EQ(notes->mail.content(), c.title);
        ++id;
    }
    // The text ends at its first zero byte.
    reply(P::MAIL_RW, readFrame(1, 0, 1, 70001, "Hi", std::string("ab\0c", 4)));
    // The content was built with an explicit length of 4 to keep the zero byte and the c behind
    // it; the reader keeps the 2 bytes before the zero.
    EXPECT_EQ(notes->mail.szContent, "ab");
}

TEST_F(MailBoxTest, TheAnswerToASentMailChangesNothingAndARefusalIsShown) {
    // Actions 2 and 3 answer a sent mail and a mail to everyone. Success is silent: no
    // notification and no dialog.
    reply(P::MAIL_RW, readFrame(2, 0, 0, 0, "", ""));
    reply(P::MAIL_RW, readFrame(3, 0, 0, 0, "", ""));
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(dialog(), "");
    reply(P::MAIL_RW, readFrame(2, 6, 0, 0, "", ""));
    EXPECT_NE(dialog(), "");
    EXPECT_EQ(notes->take(), Calls{});
    // An accepted answer to action 4 also opens no mail and tells nobody.
    reply(P::MAIL_RW, readFrame(4, 0, 0, 0, "", ""));
    EXPECT_EQ(notes->take(), Calls{});
}

}  // namespace
}  // namespace mailtest
