// The mail against the local test peer's mail box: an inbox in pages, a
// search, marks, opened mails, a scouting and a battle report, and mails
// sent or refused.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/net/MailReplyFixture.h"
#include "game/module/mail/net/MailReports.h"
#include "game/net/session/PeerSteps.h"
#include "peer/PeerMail.h"

namespace {

using game::MailData;
using game::MailNetLogic;
using game::UInt64;
using mailtest::Calls;
using testpeer::PeerMail;
using Ids = std::vector<std::string>;

// Drives the mail module's requests against a mail box held by the test peer and checks both ends:
// the lists MailData keeps for the client and the records in the box. Each step names an action,
// the notifications it must raise and a check to run afterwards. The steps of a test share one box
// and one MailData, so they build on each other: moving or dropping one changes the ids, states
// and totals that later steps expect.
constexpr uint64_t SCOUT = 901, BATTLE = 902;

class MailAgainstThePeerTest : public sessiontest::PeerSteps<mailtest::MailNotifications> {
protected:
    void SetUp() override {
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(mailtest::kMailLanguage));
        // The box works on the peer, so it can be made only after the base set-up has run;
        // TearDown lets go of it before the base is torn down.
        box = std::make_unique<PeerMail>(*peer);
        // Odd ids come from Ann and even ones from Bob, which is why the search for Bob later
        // finds 6, 4 and 2. The mail with id i sits at index i - 1, so mails[2] is mail 3.
        for (uint32_t i = 1; i <= 7; ++i)
            box->mails.push_back({i,
                                  PeerMail::UNREAD,
                                  1,
                                  1000 + i,
                                  70000 + i,
                                  i % 2 ? "Ann" : "Bob",
                                  "Mail " + std::to_string(i),
                                  "Hello " + std::to_string(i),
                                  {}});
        box->mails.push_back(
            {SCOUT, PeerMail::UNREAD, 60, 2000, 5002, "", "Scouted", "", PeerMail::scoutReport(SCOUT)});
        box->mails.push_back(
            {BATTLE, PeerMail::UNREAD, 61, 2001, 5002, "", "Battle", "", PeerMail::battleReport(BATTLE)});
        // Ann is the only player the box knows. The mail to 70001 is therefore delivered, and the
        // one to player 7 is refused.
        box->players = {{70001, "Ann"}};
        notes = std::make_unique<mailtest::MailNotifications>();
    }
    void TearDown() override {
        notes.reset();
        box.reset();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    static Ids ids(uint32_t type) { return *MailData::getInstance().getCurrentList(type); }

    std::unique_ptr<PeerMail> box;
};

TEST_F(MailAgainstThePeerTest, AnInboxIsPagedSearchedMarkedOpenedAndWrittenFrom) {
    loginAndSettle();
    run({
        {"the first page, in three frames",
         [] { MailNetLogic::queryMailList(1); },
         {"IMail"},
         [&] {
             // A page holds five mails, highest id first, while the total already counts all
             // seven. The second page is added to the same list, giving 5 + 2 = 7 ids.
             EXPECT_EQ(ids(1), (Ids{"7", "6", "5", "4", "3"}));
             EXPECT_EQ(MailData::getInstance().getTypeTotal(1), 7u);
         }},
        {"the second page",
         [] { MailNetLogic::queryMailList(1, 2); },
         {"IMail"},
         [&] {
             EXPECT_EQ(ids(1), (Ids{"7", "6", "5", "4", "3", "2", "1"}));
         }},
        {"a search by sender",
         [] { MailNetLogic::search("Bob"); },
         {"IMail"},
         [&] {
             // Search results have list 5 to themselves, so the inbox total of 7 must not change.
             EXPECT_EQ(ids(5), (Ids{"6", "4", "2"}));
             EXPECT_EQ(MailData::getInstance().getTypeTotal(1), 7u);
         }},
        {"a favourite",
         [] { MailNetLogic::favorite(std::vector<UInt64>{UInt64(3, 0)}); },
         {"IMail"},
         [&] {
             EXPECT_EQ(ids(3), Ids{"3"});
             // Saving adds a flag to the status and must leave the unread one standing: marking a
             // favourite is not reading it.
             EXPECT_EQ(box->mails[2].status, PeerMail::UNREAD | PeerMail::SAVED);
         }},
        {"the saved list",
         [] { MailNetLogic::queryMailList(3); },
         {"IMail"},
         [&] { EXPECT_EQ(ids(3), Ids{"3"}); }},
        {"a mail opened",
         [] { MailNetLogic::readMail(UInt64(7, 0)); },
         {"IReadMail(7)"},
         [&] {
             EXPECT_EQ(notes->mail.szContent, "Hello 7");
             EXPECT_EQ(box->mails[6].status, 2u);
         }},
        {"everything read",
         [] { MailNetLogic::flagReadAll(1); },
         {"IMail"},
         [&] { EXPECT_EQ(MailData::getInstance().getReceiveInfo(UInt64(1, 0))->sStatus, 2u); }},
        {"two mails deleted",
         [] {
             MailNetLogic::deleteMail(std::vector<UInt64>{UInt64(1, 0), UInt64(2, 0)});
         },
         {"IMail"},
         [&] {
             EXPECT_EQ(ids(1), (Ids{"7", "6", "5", "4", "3"}));
             // Seven mails and two reports were put in at the start, so deleting two leaves 9 - 2
             // = 7 in the box, while the inbox list, which has no reports, drops from 7 to 5.
             EXPECT_EQ(box->mails.size(), 7u);
         }},
        {"a mail sent",
         [] { MailNetLogic::sendMail(70001, "Ann", "Hi", "How are you"); },
         {},
         [&] {
             // Sending raises no notification to wait for, so the step pumps until the mail turns
             // up in the peer's box.
             ASSERT_TRUE(pump([&] { return box->sent.size() == 1; }));
             EXPECT_EQ(box->sent[0].content, "How are you");
         }},
        {"a mail to a stranger is refused and confirms nothing",
         [] { MailNetLogic::sendMail(7, "Nobody", "Hi", "?"); },
         {},
         [&] { EXPECT_NE(errorShown(), "(no error)"); }},
    });
}

TEST_F(MailAgainstThePeerTest, AScoutingAndABattleReportOpenWithTheirBodies) {
    loginAndSettle();
    run({
        {"the reports",
         [] { MailNetLogic::queryMailList(2); },
         {"IMail"},
         [&] {
             // The reports were stored with 60 and 61, yet both are listed under type 2, again
             // with the higher id first.
             EXPECT_EQ(ids(2), (Ids{"902", "901"}));
         }},
        {"the scouting report",
         [] { MailNetLogic::readMail(UInt64(SCOUT, 0)); },
         {"IReadMail(901)", "IReadMail(body)"},
         [&] {
             EXPECT_EQ(notes->mail.title(), "Scouted");
             // A report raises two notifications, the mail and then its body. The body is a
             // std::any, and the cast throws if it holds another type, so it also checks that a
             // scouting report was decoded as one.
             const auto report = std::any_cast<game::MailDetectReceiveVo>(notes->body);
             EXPECT_EQ(report.idMail, UInt64(SCOUT, 0));
             EXPECT_EQ(report.szInfo.size(), 7u);
             EXPECT_EQ(report.aramy().size(), 2u);
             EXPECT_EQ(report.aramyNumb, 80u);
             EXPECT_EQ(report.help()->size(), 1u);
             EXPECT_EQ(report.nHadMine, 500u);
         }},
        {"the battle report",
         [] { MailNetLogic::readMail(UInt64(BATTLE, 0)); },
         {"IReadMail(902)", "IReadMail(body)"},
         [&] {
             // The battle report's body is a different type from the scouting one, a pair of sides
             // read by index, so the order of the two sides is checked here too.
             const auto sides = std::any_cast<game::MailFightSides>(notes->body);
             EXPECT_EQ(sides[0].nRank, 3u);
             EXPECT_EQ(sides[0].szData.size(), 7u);
             EXPECT_EQ(sides[0].getFullName(), "Harrowgate");
             EXPECT_EQ(sides[1].getFullName(), "[NRD]Ana");
         }},
    });
}

}  // namespace
