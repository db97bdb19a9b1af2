// The reader's own rules: answers for another mail than the one on view are
// dropped, items attach only from the mail-items action naming the mail,
// the texts of the report layouts (percentages, fractions, the loot title),
// player text escaped before it enters markup, and the box's texts.

#include <gtest/gtest.h>

#include "engine/display/JOpenList.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "game/common/MiniItems.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/view/MailOperation.h"
#include "game/module/mail/view/MailTexts.h"
#include "game/module/mail/view/MailViewFixture.h"
#include "game/module/mail/view/read/MailReportLayouts.h"
#include "game/module/mail/view/read/ReadMailSkin.h"
#include "game/module/mail/view/read/model/ListMailModels.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/LocalTime.h"
#include "runtime/codec/ByteArray.h"
#include "support/DisplayTestSupport.h"

namespace mailview {
namespace {

using game::MailReportLayouts;
using game::TypeTexts;

// Each test drives a live reader that has mail 7 on view, then looks at what it put on its page.
// Answers reach the skin as the program delivers them, through the observers of InterFaceManager
// or as a raw frame given to ReceiveActionManger, and the list from blocks() shows whether one was
// taken. The layout and text helpers are static, so their tests call them directly and compare the
// results.
class ReadMailTest : public MailViewFixture {
protected:
    void SetUp() override {
        MailViewFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the skin
        // would be built on a fixture that was never set up.
        if (IsSkipped()) return;
        skin = engine::SkinBase::create<game::ReadMailSkin>();
        // Mails 7 and 8 are both filed before 7 goes on view, so an answer for 8 names a filed
        // mail and differs only in not being the one shown.
        file(7, 1);
        file(8, 1);
        skin->setMailId(game::UInt64(7, 0));
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp too, where skin is still null. The city data and the
        // zone offset are static state, so they are reset here or they would leak into the next
        // test.
        if (skin) skin->dispose();
        skin.reset();
        game::CityData::cityDataFull.reset();
        rt::LocalTime::resetForTests();
        MailViewFixture::TearDown();
    }
    static game::MailReadWriteReceiveVo readRecord(uint32_t id) {
        game::MailReadWriteReceiveVo vo;
        vo.sAction = 1;
        vo.idData1 = game::UInt64(id, 0);
        vo.szReceiver = "Ann";
        vo.szTitle = "Hi";
        // Longer than 12 characters on purpose: the reply text is expected to stop after "A
        // content lo", which is exactly 12.
        vo.szContent = "A content longer than twelve";
        vo.sSubType = 1;
        return vo;
    }

    std::shared_ptr<game::ReadMailSkin> skin;
};

TEST_F(ReadMailTest, AnswersForAnotherMailThanTheOneOnViewAreDropped) {
    auto& observers = game::InterFaceManager::getInstance();
    auto other = readRecord(8);
    observers.update(&game::IReadMail::update, &other, std::any());
    EXPECT_TRUE(skin->blocks().empty()) << "a late read record";
    game::MailCollectReceiveVo collect;
    collect.idMail = game::UInt64(8, 0);
    // With a null record the body travels in the std::any instead, so both routes into update are
    // tried with the wrong id.
    observers.update(&game::IReadMail::update, static_cast<const game::MailReadWriteReceiveVo*>(nullptr),
                     std::any(collect));
    EXPECT_TRUE(skin->blocks().empty()) << "a report body";
    // The same call with id 7 does add a block, which proves the silence above came from the id
    // and not from a skin that isn't listening. The title line reads "Subject", not the record's
    // own "Hi".
    auto shown = readRecord(7);
    observers.update(&game::IReadMail::update, &shown, std::any());
    ASSERT_EQ(skin->blocks().size(), 1u);
    EXPECT_EQ(skin->replyText(), "A content lo");
    EXPECT_EQ(skin->titleLine()->text(), "Subject");
}

TEST_F(ReadMailTest, ItemsAttachOnlyFromTheMailItemsActionNamingTheMail) {
    struct Case {
        const char* name;
        uint32_t action;
        uint32_t mail;
        bool attached;
    };
    // The first two cases each have one thing wrong, the action or the mail id, so neither check
    // can stand in for the other.
    const Case cases[] = {{"a ranking's prizes", 2, 7, false},
                          {"another mail's items", 1, 8, false},
                          {"this mail's items", 1, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One skin serves all cases and keeps its blocks, so the growth is measured rather than
        // the total. Two items still make one block.
        const size_t before = skin->blocks().size();
        game::MiniItemsReceiveVo vo;
        vo.sAction = c.action;
        vo.i64RelatioID = game::UInt64(c.mail, 0);
        vo.items.resize(2);
        game::InterFaceManager::getInstance().update(&game::IMiniItems::updateMiniItems, vo);
        EXPECT_EQ(skin->blocks().size() - before, c.attached ? 1u : 0u);
    }
}

TEST_F(ReadMailTest, TheLayoutTextsAreExact) {
    struct Case {
        std::string shown, expected;
    };
    // 2 of 3 gives 66.67, so percent rounds rather than cuts, and a total of 0 gives 0.00 instead
    // of dividing. hundredths drops trailing zeros, 150 becoming 1.5, but keeps the inner one in
    // 1.05.
    const Case cases[] = {
        {MailReportLayouts::percent(1, 3), "33.33"},
        {MailReportLayouts::percent(2, 3), "66.67"},
        {MailReportLayouts::percent(5, 0), "0.00"},
        {MailReportLayouts::percent(7, 7), "100.00"},
        {MailReportLayouts::hundredths(150), "1.5"},
        {MailReportLayouts::hundredths(100), "1"},
        {MailReportLayouts::hundredths(105), "1.05"},
        {MailReportLayouts::hundredths(7), "0.07"},
        {MailReportLayouts::coordinate(2, 10, 20), TypeTexts::word("Z_KXY") + ":2 :10 :20"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
    // With the other two arguments held at 10 and 6, the result falls from 4 to 2 to 1 as the
    // first goes 10, 6, 5.
    EXPECT_EQ(MailReportLayouts::precision(10, 10, 6), 4);
    EXPECT_EQ(MailReportLayouts::precision(6, 10, 6), 2);
    EXPECT_EQ(MailReportLayouts::precision(5, 10, 6), 1);
}

TEST_F(ReadMailTest, TheLootIsTheOwnCitysWhenTheAttackerIsItAndACityNameIsEscaped) {
    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::CityData::cityDataFull->cityName = "<b>Home</b>";
    for (bool own : {true, false}) {
        SCOPED_TRACE(own);
        game::MailFightSides sides;
        // In the own case the side carries the city name with its raw markup, exactly as CityData
        // holds it, and must still be recognised as the player's city.
        sides[0].szData = {own ? "<b>Home</b>" : "Elsewhere"};
        sides[0].nMoney = 5;
        auto blocks = MailReportLayouts::fight(sides, 600, {});
        EXPECT_EQ(blocks[1].data.titleLeft, TypeTexts::word(own ? "mail.mail38" : "mail.mail39"));
        ASSERT_TRUE(blocks[1].data.data);
        EXPECT_EQ(blocks[1].data.data->size(), 1u) << "only amounts that are not 0";
    }
    game::MailNullReceiveVo empty;
    // A troop string of separators alone must give a list that exists but has no entries. The city
    // name in this report comes from CityData, since the record sets none.
    empty.szArmyInfo = {"#*#"};
    auto blocks = MailReportLayouts::empty(empty, 600);
    EXPECT_NE(blocks[1].data.contents.find("&lt;b&gt;Home"), std::string::npos);
    ASSERT_TRUE(blocks[3].data.data);
    EXPECT_TRUE(blocks[3].data.data->empty()) << "an empty troop string";
}

TEST_F(ReadMailTest, AHelpOfNothingHandsAnEmptyListAndAMonsterFightShowsNoButton) {
    auto help = MailReportLayouts::help(game::MailHelpReceiveVo{}, 600);
    ASSERT_TRUE(help[1].data.data);
    EXPECT_TRUE(help[1].data.data->empty());
    game::MailFightSides sides;
    sides[1].nDefObjType = game::MailFightReceiveVo::MONSTER;
    sides[1].nWarriorStar = 4;
    // Star 4 and level 3 differ so that the expected "3" shows which of the two was taken.
    sides[1].nWarriorLev = 3;
    sides[0].nWarriorExp = 25;
    auto fight = MailReportLayouts::fight(sides, 600, {});
    EXPECT_EQ(fight.size(), 5u) << "no detail button against a monster";
    EXPECT_NE(fight[2].data.contentsL.find("(+25Exp)"), std::string::npos);
    EXPECT_EQ(fight[2].data.contentsR.find(TypeTexts::word("mail.mail40")), std::string::npos);
    EXPECT_EQ(fight[3].data.contentsR, "3") << "the smaller of star and level";
}

TEST_F(ReadMailTest, TheBoxTextsCutPreviewsAndWriteLocalDates) {
    // The offset is in minutes, so -5 * 60 moves 09:05:03 back to 04:05:03. The date puts the
    // month first: 03/04 is the fourth of March.
    rt::LocalTime::setZoneOffset(0);
    EXPECT_EQ(game::MailTexts::sendTime(1425459903), "03/04/2015 09:05:03");
    rt::LocalTime::setZoneOffset(-5 * 60);
    EXPECT_EQ(game::MailTexts::sendTime(1425459903), "03/04/2015 04:05:03");
    struct Case {
        std::string content, preview;
    };
    // A preview ends at the first carriage return or after 20 characters, and gets dots only when
    // something was cut: 20 digits stay whole, 21 lose one. The last case has 21 characters of
    // three UTF-8 bytes each, so counting bytes would cut far too early.
    const Case cases[] = {
        {"abc\rmore text", "abc..."},
        {"12345678901234567890", "12345678901234567890"},
        {"123456789012345678901", "12345678901234567890..."},
        {"一二三四五六七八九十一二三四五六七八九十一", "一二三四五六七八九十一二三四五六七八九十..."}};
    for (const Case& c : cases) EXPECT_EQ(game::MailTexts::description("T", c.content), "T\n" + c.preview);
}

}  // namespace
}  // namespace mailview

namespace mailview {
namespace {

TEST_F(ReadMailTest, TheSelectionBarsButtonsKeepTheirWidthsWithTheirIcons) {
    auto bar = engine::ViewBaseSkin::create<game::MailOperation>(766, game::MailOperation::Steps{});
    EXPECT_DOUBLE_EQ(bar->deleteButton()->width(), bar->readButton()->width());
    EXPECT_GT(bar->deleteButton()->width(), 200);
    // Both checks use right edges: the close button must end within the 766 given to the bar, and
    // the read button must end before the close button starts.
    EXPECT_LE(bar->closeButton()->x() + bar->closeButton()->width(), 766);
    EXPECT_LE(bar->readButton()->x() + bar->readButton()->width(), bar->closeButton()->x());
    bar->setSelected(25, true);
    EXPECT_EQ(bar->readButton()->text(), "(25)" + TypeTexts::word("mail.hasReadMail"));
    EXPECT_TRUE(bar->isAll());
}

TEST_F(ReadMailTest, AMailOfThousandsOfItemsGivesRowsOnlyToTheEntriesThePageShows) {
    // One 5009 frame at its largest: the items text fills its 16-bit length.
    std::string text;
    size_t count = 0;
    // An entry takes at most 16 bytes: the "&", six digits of id, "_0_0_" and up to four digits of
    // count. Stopping 16 short of 65535 therefore keeps the length within its field; the loop ends
    // at 4165 entries and 65532 bytes.
    for (; text.size() + 16 < 65535; ++count)
        text += (count ? "&" : "") + std::to_string(300001 + count % 7) + "_0_0_" + std::to_string(count + 1);
    nettest::WireBytes frame;
    frame.u16(game::Protocol::MINI_ITEMS)
        .u16(game::MiniItemsActionType::ACTION_MAIL_ITEM)
        .u16(0)
        .u32(0)
        .u64(7, 0)
        .u32(0)
        .u16(0);
    frame.u16(uint32_t(text.size())).raw(text);
    rt::ByteArray bytes(frame.bytes(), rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);

    ASSERT_EQ(skin->blocks().size(), 1u);
    auto items = std::dynamic_pointer_cast<game::ItemMailModel>(skin->blocks()[0].model);
    ASSERT_TRUE(items && items->list());
    const auto& list = items->list();
    ASSERT_EQ(list->datas().size(), count);
    ASSERT_GT(count, 4000u);
    const auto& page = skin->page();
    // Rows for what the page shows, and a row more at each edge.
    const auto rowsShown = [&] { return list->items().size(); };
    ASSERT_GT(rowsShown(), 0u);
    const double rowHeight = list->items()[0]->height();
    // The cast drops the fraction of a row before 3 is added, so a view 450 high with rows of 100
    // would allow 7 rows, however many thousand entries the list has.
    EXPECT_LE(rowsShown(), size_t(page->viewRect().height / rowHeight) + 3);
    // The block reaches every entry, and the page scrolls to the last.
    EXPECT_GE(items->height(), list->y() + double(count) * rowHeight);
    testsupport::renderToRecording(*page);
    // The rows are looked at again only after the second render, so the bound is tested at the far
    // end as well as at the top.
    page->setVerticalScrollPosition(page->maxVerticalScrollPosition());
    testsupport::renderToRecording(*page);
    EXPECT_LE(rowsShown(), size_t(page->viewRect().height / rowHeight) + 3);
    auto last = std::dynamic_pointer_cast<game::MItem>(list->itemAt(int(count - 1)));
    ASSERT_TRUE(last) << "the last entry has its row at the page's end";
    // Entries carry their own position as the amount, counted from 1, so the last row must read
    // count; a reused row still holding an earlier entry would show a smaller number.
    EXPECT_EQ(last->valueText()->text(), std::to_string(count));
    EXPECT_TRUE(last->visible());
}

}  // namespace
}  // namespace mailview
