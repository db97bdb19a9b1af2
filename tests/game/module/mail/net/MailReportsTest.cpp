// The report bodies (5220 to 5225): each delivered to the mail reader,
// scouting and battle reports gathered over their parts by mail, and what
// the reader shows of them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/module/mail/net/MailReplyFixture.h"
#include "game/module/mail/net/MailReports.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"

namespace mailtest {
namespace {

using game::MailDetectReceiveVo;
using game::MailFightReceiveVo;
using game::MailFightSides;
using game::UInt64;
using P = game::Protocol;
using Entries = std::vector<std::string>;

// A scouting part: its tower level `first`, its ore `first + 9`, its end flag and entries.
Bytes detectPart(uint32_t mail, uint32_t first, uint32_t end, const Entries& entries) {
    // The id goes into the low word of the UInt64 with the high word 0, so mail 5 prints as "5" in
    // the log lines checked below.
    MailDetectReceiveVo part;
    part.idMail = UInt64(mail, 0);
    part.nWatchTowerLev = first;
    // Both plain fields follow from `first`, so a test can tell which part they were taken from:
    // 100 gives tower level 100 and ore 109, while 1 gives 1 and 10.
    part.nHadMine = first + 9;
    part.nEndFlag = end;
    part.szInfo = entries;
    return game::FieldsWrite::bytesOf(part);
}

// A battle part: its side, rank, end flag and entries.
Bytes fightPart(uint32_t mail, uint32_t side, uint32_t rank, uint32_t end, const Entries& entries) {
    MailFightReceiveVo part;
    part.idMail = UInt64(mail, 0);
    part.nAction = side;
    part.nRank = rank;
    part.nEndFlag = end;
    part.szData = entries;
    return game::FieldsWrite::bytesOf(part);
}

// Adds typed access to the last recorded body. Frames go in through reply(), and the recorder in
// `notes` holds what came out.
class MailReportsTest : public MailReplyTest {
protected:
    // The cast is by value and needs the exact type: a body of another type throws
    // std::bad_any_cast and fails the test. The recorder keeps the body after take(), which
    // empties only the calls.
    template <class T>
    T body() const {
        return std::any_cast<T>(notes->body);
    }
};

TEST_F(MailReportsTest, GatheringMonsterEmptyTargetAndHelpBodiesGoToTheReaderAtOnce) {
    game::MailCollectReceiveVo gathered;
    // The high word is 1 here, so an id that lost its upper half on the way through the frame
    // would not compare equal.
    gathered.idMail = UInt64(7, 1);
    gathered.nMoneyData = 4;
    reply(P::MAIL_COLLECT, game::FieldsWrite::bytesOf(gathered));
    EXPECT_EQ(notes->take(), Calls{"IReadMail(body)"});
    const auto collect = body<game::MailCollectReceiveVo>();
    EXPECT_EQ(collect.idMail, UInt64(7, 1));
    EXPECT_EQ(collect.nMoneyData, 4u);

    game::MailMonsterReceiveVo fought;
    fought.idMail = UInt64(8, 0);
    fought.nPosY = 13;
    // "#*#" stands for an empty entry, so skillArr() has no value, while "1_5&2_7" splits at the
    // "&" into the two rows of heroArr().
    fought.szData = {"Orin", "#*#", "1_5&2_7"};
    reply(P::MAIL_MONSTER, game::FieldsWrite::bytesOf(fought));
    const auto monster = body<game::MailMonsterReceiveVo>();
    EXPECT_EQ(monster.nPosY, 13u);
    EXPECT_EQ(monster.heroName(), "Orin");
    EXPECT_FALSE(monster.skillArr().has_value());
    ASSERT_TRUE(monster.heroArr().has_value());
    EXPECT_EQ(monster.heroArr()->size(), 2u);

    game::MailNullReceiveVo blocked;
    blocked.idMail = UInt64(9, 0);
    blocked.szArmyInfo = {"1_5"};
    reply(P::MAIL_NULL, game::FieldsWrite::bytesOf(blocked));
    EXPECT_EQ(body<game::MailNullReceiveVo>().szArmyInfo, Entries{"1_5"});

    game::MailHelpReceiveVo helped;
    helped.idMail = UInt64(10, 0);
    helped.nMoney = 5;
    reply(P::MAIL_HELP, game::FieldsWrite::bytesOf(helped));
    EXPECT_EQ(body<game::MailHelpReceiveVo>().nMoney, 5u);
    // Three calls, for the monster, blocked and help bodies. The gathering one was already taken
    // above.
    EXPECT_EQ(notes->take(), (Calls{"IReadMail(body)", "IReadMail(body)", "IReadMail(body)"}));
}

TEST_F(MailReportsTest, AScoutingReportInTwoPartsIsDeliveredOnceWithEveryEntry) {
    // End flag 0 means more parts follow, so the part is held and the reader hears nothing yet.
    reply(P::MAIL_DETECT, detectPart(5, 1, 0, {"a", "b", "c", "d"}));
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::MAIL_DETECT, detectPart(5, 100, 1, {"e", "f", "g"}));
    EXPECT_EQ(notes->take(), Calls{"IReadMail(body)"});
    const auto report = body<MailDetectReceiveVo>();
    // The entries are joined in the order of arrival, but the plain fields are those of the last
    // part: 100 and 100 + 9, not the 1 and 10 of the first.
    EXPECT_EQ(report.szInfo, (Entries{"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(report.nWatchTowerLev, 100u);
    EXPECT_EQ(report.nHadMine, 109u);
    // Nothing is held afterwards: the next report starts afresh.
    reply(P::MAIL_DETECT, detectPart(5, 1, 1, {"x"}));
    // Had the seven entries of the finished report still been held, this one would have come out
    // with eight.
    EXPECT_EQ(body<MailDetectReceiveVo>().szInfo, Entries{"x"});
}

TEST_F(MailReportsTest, APartOfAnotherMailDropsTheUnfinishedReport) {
    reply(P::MAIL_DETECT, detectPart(5, 1, 0, {"a"}));
    // This part belongs to mail 6 and is complete in itself, so exactly one body is delivered,
    // holding "b" without the "a" of mail 5.
    reply(P::MAIL_DETECT, detectPart(6, 1, 1, {"b"}));
    EXPECT_EQ(notes->take(), Calls{"IReadMail(body)"});
    EXPECT_EQ(body<MailDetectReceiveVo>().idMail, UInt64(6, 0));
    EXPECT_EQ(body<MailDetectReceiveVo>().szInfo, Entries{"b"});

    // Side 1 of mail 5 is finished but side 2 never comes. The first part of mail 6 therefore
    // drops a report that was half complete.
    reply(P::MAIL_FIGHT, fightPart(5, 1, 1, 1, {"Ann"}));
    reply(P::MAIL_FIGHT, fightPart(6, 2, 1, 1, {"Bob"}));
    EXPECT_EQ(notes->take(), Calls{});
    // The end flag of the second side completes the battle. Until then the finished side 2 of mail
    // 6 was held without a call.
    reply(P::MAIL_FIGHT, fightPart(6, 1, 1, 1, {"Cid"}));
    const auto sides = body<MailFightSides>();
    // In both battle tests side 2 arrives first and is found at index 0.
    EXPECT_EQ(sides[0].szData, Entries{"Bob"});
    EXPECT_EQ(sides[1].szData, Entries{"Cid"});
    EXPECT_TRUE(log->contains("battle report 5 dropped unfinished"));
    EXPECT_TRUE(log->contains("scouting report 5 dropped unfinished"));
}

TEST_F(MailReportsTest, ABattleComesAsBothSidesAfterTheirLastParts) {
    // The end flag counts for one side only: side 2 needs two parts here, and side 1 a single one.
    reply(P::MAIL_FIGHT, fightPart(5, 2, 1, 0, {"Ann", "TAG"}));
    reply(P::MAIL_FIGHT, fightPart(5, 2, 100, 1, {"#*#", "x"}));
    // A part of no side is dropped.
    reply(P::MAIL_FIGHT, fightPart(5, 3, 1, 1, {"?"}));
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::MAIL_FIGHT, fightPart(5, 1, 50, 1, {"Bob"}));
    EXPECT_EQ(notes->take(), Calls{"IReadMail(body)"});
    const auto sides = body<MailFightSides>();
    EXPECT_EQ(sides[0].nAction, 2u);
    // A battle side keeps the rank of its first part, 1 and not the 100 of the second. Scouting
    // reports do the opposite and take the plain fields of the last part.
    EXPECT_EQ(sides[0].nRank, 1u);
    // The "#*#" of the second part has become an empty entry, so the positions of the entries
    // after it are kept.
    EXPECT_EQ(sides[0].szData, (Entries{"Ann", "TAG", "", "x"}));
    EXPECT_EQ(sides[1].nAction, 1u);
    EXPECT_EQ(sides[1].nRank, 50u);
    EXPECT_TRUE(log->contains("battle report part of side 3 dropped"));
}

TEST_F(MailReportsTest, ABattleSideIsNamedByItsKind) {
    game::MonstorCfgVo wolf;
    wolf.id = 12;
    // The row's name is a key into the names of the fixture, not the shown words: "tpl" reads
    // "Report of 【100%s】".
    wolf.name = "tpl";
    wolf.catalog = "monsters";
    wolf.icon = 4;
    store->monster.add(wolf.id, wolf);
    struct Case {
        const char* name;
        uint32_t kind;
        uint32_t warrior;
        Entries entries;
        std::string full;
    };
    // The configured name "3100_Ann" takes text 3100 and puts "Ann" in place of the whole mark
    // 【100%s】. A monster's name has nothing to fill in, so the mark stays. Warrior type 312 finds
    // the monster row with id 12, and 399 finds none.
    const std::vector<Case> cases = {
        {"a player with initials", 0, 0, {"Ann", "TAG"}, "[TAG]Ann"},
        {"a player without", 0, 0, {"Ann", ""}, "Ann"},
        {"a checkpoint the tables do not hold is named like a player", 7, 0, {"4001", "TAG"}, "[TAG]4001"},
        {"a configured name", 6, 0, {"3100_Ann", ""}, "Report of Ann"},
        {"a monster", 8, 312, {"", ""}, "Report of 【100%s】"},
        {"a monster without a row", 8, 399, {"", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailFightReceiveVo side;
        side.nDefObjType = c.kind;
        side.nWarriorType = c.warrior;
        side.szData = c.entries;
        EXPECT_EQ(side.getFullName(), c.full);
    }
    // Only the warrior type is set, which is all that the general's name and picture need. The
    // picture path is built from the row's catalog and icon: "monsters", "/", 4 and "i.img".
    MailFightReceiveVo side;
    side.nWarriorType = 312;
    EXPECT_EQ(side.getGeneralName(), "Report of 【100%s】");
    EXPECT_EQ(side.getLookface(), "monsters/4i.img");
    side.nWarriorType = 399;
    EXPECT_EQ(side.getLookface(), "");
}

TEST_F(MailReportsTest, TheTroopsOfABattleSideAndOfAScoutingReport) {
    MailFightReceiveVo side;
    // Seven entries with only the name filled: the groups of troops exist but are empty.
    side.szData = {"Ann", "", "", "", "", "", ""};
    const auto rows = side.getArmyArr("Att", "Def", "Trap");
    // Three headings with one row under each. An empty group shows the language's "None", so the
    // headings stand at 0, 2 and 4.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].text, "<font color='#ff0000'>Att:</font>");
    EXPECT_TRUE(rows[0].mid);
    EXPECT_EQ(rows[1].text, "None");
    for (const auto& row : rows) EXPECT_TRUE(row.mid) << row.text << ": under its heading";
    EXPECT_EQ(rows[4].text, "<font color='#ff0000'>Trap:</font>");
    EXPECT_TRUE(side.skillArr().empty());
    EXPECT_TRUE(side.techArr().empty());
    // Entry 4 feeds the first group. "0_10" is type 0 with a count of 10 and takes the place of
    // the "None" row.
    side.szData[4] = "0_10";
    EXPECT_EQ(side.getArmyArr("Att", "Def", "Trap")[1].text, "[0]x10");
    EXPECT_TRUE(side.getArmyArr("Att", "Def", "Trap")[1].mid);

    MailDetectReceiveVo scout;
    scout.szInfo = {"", "", "", "1_50&2_30", "", "", ""};
    const auto troops = scout.aramy();
    ASSERT_EQ(troops.size(), 2u);
    EXPECT_EQ(troops[0].armyType, 1u);
    EXPECT_EQ(troops[1].value, "30");
    // The sum is read after aramy() has run: 50 + 30 = 80.
    EXPECT_EQ(scout.aramyNumb, 80u);
    EXPECT_FALSE(scout.help().has_value());
    EXPECT_FALSE(scout.ups().has_value());
    scout.szInfo[2] = "3_5";
    scout.szInfo[4] = "1_7&2_8";
    EXPECT_EQ(scout.aramy().size(), 3u);
    // Entry 2 adds its 5 to the 80 of entry 3. The sum starts anew with each call, or it would
    // read 165 here.
    EXPECT_EQ(scout.aramyNumb, 85u);
    EXPECT_EQ(scout.help()->size(), 2u);
    // Entry 4 holds the reinforcements, 7 + 8 = 15, and help() had no value while that entry was
    // empty.
    EXPECT_EQ(scout.helpNumb, 15u);
    // A body without the entries the reader reads shows none.
    MailDetectReceiveVo empty;
    EXPECT_TRUE(empty.aramy().empty());
    EXPECT_FALSE(empty.ups().has_value());
}

}  // namespace
}  // namespace mailtest
