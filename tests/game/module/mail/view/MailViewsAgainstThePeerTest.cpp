// The mail box and the reader against the local test peer's mail world: a
// tab's pages and each tab's own page count, the 20-mail selection limit,
// select-all and its delete, the sender search, a box opened again from
// nothing; every report kind in the reader (scouts at several watch-tower
// levels, battles in parts, a mail with items), previous and next at the
// ends and past the loaded mails, the star and the reply.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/STextField.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/MailListItem.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mail/view/MailOperation.h"
#include "game/module/mail/view/MailPage.h"
#include "game/module/mail/view/MailSkin.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/read/ReadMailMediator.h"
#include "game/module/mail/view/read/ReadMailSkin.h"
#include "game/module/mail/view/read/model/ListMailModels.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "game/module/mail/view/read/model/PlayerMailModels.h"
#include "game/module/mail/view/read/model/TextMailModels.h"
#include "game/module/mail/view/read/model/VersusMailModels.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "game/module/support/PanelStage.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "game/utils/NumbUtils.h"
#include "peer/PeerMail.h"
#include "runtime/app/LocalTime.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/input/KeyCodes.h"

namespace {

using game::MailData;
using game::TypeTexts;
using testpeer::PeerMail;

// Mail ids of the peer's world. RECEIVED is both the number of player mails and the id of the
// newest one, a scout's id is 100 plus its watch-tower level, and WITH_ITEMS is a player mail old
// enough to stand on the fifth page.
constexpr uint32_t RECEIVED = 25, SCOUT_1 = 101, SCOUT_2 = 102, SCOUT_3 = 103, SCOUT_5 = 105, SCOUT_6 = 106,
                   SCOUT_9 = 109, SCOUT_10 = 110, BATTLE = 120, MONSTER_BATTLE = 121, COLLECT = 130,
                   HUNT = 131, EMPTY = 132, HELP = 133, NOTICE = 301, WITH_ITEMS = 3;

// The expected text for a rounded number. It is asked from the game's own formatter, so the tests
// hold for the words of the sample language, and only the precision is fixed here.
std::string words(int precision, uint32_t value) {
    return game::NumbUtils::getNumbWords(value, precision);
}

// A block's kind by name, the most derived first.
std::string kindOf(const game::MailModel& block) {
    // A dynamic_cast also matches derived classes, so a new block kind has to stand above its base
    // or it will be reported under the base's name.
    if (dynamic_cast<const game::PlayerMailModel*>(&block)) return "Player";
    if (dynamic_cast<const game::ButtonMailModel*>(&block)) return "Button";
    if (dynamic_cast<const game::FightVSTextMailModel2*>(&block)) return "Totals";
    if (dynamic_cast<const game::FightVSTextMailModel*>(&block)) return "VersusText";
    if (dynamic_cast<const game::MonsterVSMailModel*>(&block)) return "MonsterVersus";
    if (dynamic_cast<const game::FightVSMailModel*>(&block)) return "Versus";
    if (dynamic_cast<const game::ItemMailModel*>(&block)) return "Items";
    if (dynamic_cast<const game::ArmyMailModel*>(&block)) return "Troops";
    if (dynamic_cast<const game::TitleMutTxtMailModel*>(&block)) return "List";
    if (dynamic_cast<const game::SkillMailModel*>(&block)) return "Skills";
    if (dynamic_cast<const game::TitleTxtMailModel*>(&block)) return "TitledText";
    if (dynamic_cast<const game::PicMailModel*>(&block)) return "Picture";
    if (dynamic_cast<const game::TextMailModel*>(&block)) return "Text";
    // A kind not listed above comes out under its raw type name, which then shows in the failure
    // message of the comparison.
    return typeid(block).name();
}

// Logs a client in to the local peer, gives that peer a mail world and opens the real panels on a
// stage. Nothing moves by itself: answers arrive and frames advance only while pump() or settle()
// runs, so a test has to wait after each request.
class MailViewsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        // Replaces the language with the sample's words, from which the expected texts are read
        // too.
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
        // Dates as a phone in UTC+8 shows them.
        rt::LocalTime::setZoneOffset(8 * 60);
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // The skip leaves SetUp before the mail world exists. TearDown still runs then, and
        // resetting the empty `box` does no harm.
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        box = std::make_unique<PeerMail>(*peer);
        // Ids and times rise together and the vector is in id order, so mail n stands at index n -
        // 1. Odd ids are Ann's, 13 of them, and even ids Bob's, 12 of them.
        for (uint32_t i = 1; i <= RECEIVED; ++i)
            box->mails.push_back({i,
                                  PeerMail::UNREAD,
                                  1,
                                  1425430000 + i,
                                  70000 + i,
                                  i % 2 ? "Ann" : "Bob",
                                  "Mail " + std::to_string(i),
                                  "Hello " + std::to_string(i),
                                  {}});
        // Two items for mail 3, joined by "&". They are kept apart from the mail itself and become
        // a block of their own in the reader.
        box->items[WITH_ITEMS] = "700050_0_0_2&999_0_0_1";
        // Files a report of kind 60 from the system sender. The body is a list of frames, so a
        // report can be sent in several parts.
        auto report = [&](uint32_t id, std::vector<std::vector<uint8_t>> body) {
            box->mails.push_back(
                {id, PeerMail::UNREAD, 60, 1425500000 + id, 5002, "", "Report", "", std::move(body)});
        };
        // One scouting report for each level at which the tests look, the id and the level given
        // side by side.
        for (auto [id, level] :
             {std::pair{SCOUT_1, 1u}, std::pair{SCOUT_2, 2u}, std::pair{SCOUT_3, 3u}, std::pair{SCOUT_5, 5u},
              std::pair{SCOUT_6, 6u}, std::pair{SCOUT_9, 9u}, std::pair{SCOUT_10, 10u}})
            report(id, PeerMail::scoutReport(id, level));
        report(BATTLE, PeerMail::foughtReport(BATTLE));
        report(MONSTER_BATTLE, PeerMail::foughtReport(MONSTER_BATTLE, true));
        report(COLLECT, PeerMail::collectReport(COLLECT));
        report(HUNT, PeerMail::monsterReport(HUNT));
        report(EMPTY, PeerMail::emptyReport(EMPTY));
        report(HELP, PeerMail::helpReport(HELP));
        // Kind 101 belongs to a tab of its own, so the notice does not count among the reports of
        // tab 2.
        box->mails.push_back({NOTICE, PeerMail::UNREAD, 101, 1425600000, 5001, "", "Notice", "Read me", {}});
        // Two players are called Ann, 70001 and 70025. A reply that went by the name alone could
        // reach the wrong one, which the id checks below would show.
        box->players = {{70001, "Ann"}, {70002, "Bob"}, {70000 + RECEIVED, "Ann"}};
        // The player search finds the newest mail's sender by its name.
        economy->rankings.players = {{70000 + RECEIVED, 1, 900, 0, 0, "", "Ann", ""}};
    }
    // The panels close first, while the peer is still there. The mail world refers to the peer, so
    // it goes before the base class takes the peer down.
    void TearDown() override {
        stage.close();
        box.reset();
        // The time zone is global to the process and would otherwise carry over into later tests.
        rt::LocalTime::resetForTests();
        CityEconomyLoopback::TearDown();
    }

    // Opens the box and waits for the first page of player mails, then lets the frames that draw
    // it run. The result is null when the panel is not open.
    std::shared_ptr<game::MailMediator> openBox() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::MailMediator>());
        EXPECT_TRUE(pump([] { return ids(1).size() >= PeerMail::PAGE; }));
        settle();
        return std::dynamic_pointer_cast<game::MailMediator>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::MailMediator>()));
    }
    // Returns a copy of the ids, so a list taken before a deletion can be compared with the store
    // afterwards. A type without a list gives an empty one.
    static std::vector<std::string> ids(uint32_t type) {
        const auto* list = MailData::getInstance().getCurrentList(type);
        return list ? *list : std::vector<std::string>{};
    }
    // Gives null for an index past the drawn rows or a row of another type, so a test should check
    // the result before using it.
    static std::shared_ptr<game::MailListItem> row(const game::MailPage& page, size_t index) {
        const auto rows = page.list()->items();
        return index < rows.size() ? std::dynamic_pointer_cast<game::MailListItem>(rows[index]) : nullptr;
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    // Does what a press on a check box does: the new state is set first and the event sent after
    // it, so a handler that reads the box sees the new state.
    static void tick(const std::shared_ptr<rt::Check>& box) {
        box->setIsSelected(!box->isSelected());
        box->dispatchEventWith(rt::ControlEvents::TRIGGERED, true);
    }
    // The text of the alert opened last, or an empty text when none is open or it is drawn by
    // another renderer.
    static std::string dialogText() {
        const auto& open = engine::JAlert::openAlerts();
        if (open.empty()) return "";
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        return render && render->content() ? render->content()->text() : "";
    }
    // Opens mail `id` of the list as a tap on its row does, and waits for its blocks.
    std::shared_ptr<game::ReadMailMediator> read(uint32_t type, uint32_t id, size_t blocks) {
        // The reader takes its place in the list, its title and its neighbours from these three
        // fields, so they are set before it opens. Without a list the index is -1.
        auto& data = MailData::getInstance();
        data.currentType = type;
        data.currentList = data.getCurrentList(type);
        data.currentIndex =
            data.currentList ? MailData::cheakListExcst(*data.currentList, game::UInt64(id, 0)) : -1;
        // The mail is asked for just before the panel opens, and the wait below gives the answer
        // time to come.
        game::MailNetLogic::readMail(game::UInt64(id, 0));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ReadMailMediator>());
        auto reader =
            std::dynamic_pointer_cast<game::ReadMailMediator>(engine::PanelManager::instance().getPanel(
                engine::Mediator::classNameOf<game::ReadMailMediator>()));
        // The null check stands first, so a reader that did not open fails the expectation without
        // being used. `blocks` is a minimum: settle() then lets further blocks arrive, and the
        // exact comparisons in the tests can catch one too many.
        EXPECT_TRUE(reader && pump([&] { return reader->skin()->blocks().size() >= blocks; }));
        settle();
        return reader;
    }
    // Removes the reader and lets the removal finish, so the next read() starts without the blocks
    // of the last mail.
    void closeReader() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          game::PanelClass::of<game::ReadMailMediator>());
        settle();
    }
    // Names the blocks in their order on the page, which lets a whole layout be compared as one
    // list.
    static std::vector<std::string> kinds(const game::ReadMailSkin& skin) {
        std::vector<std::string> out;
        for (const auto& block : skin.blocks()) out.push_back(kindOf(*block.model));
        return out;
    }
    // Every report list's first rows.
    void allReports() {
        auto* page = openBox()->skin()->page().get();
        (void)page;
        // There are 13 reports: seven scouts, two battles, and one each of gathering, hunt, empty
        // target and help. With five to a page the waits are for 5, 10 and then 13 mails, and the
        // loop ends once all are held.
        for (uint32_t p = 1; ids(2).size() < 13 && p <= 3; ++p) {
            game::MailNetLogic::queryMailList(2, p);
            pump([&] { return ids(2).size() >= std::min<size_t>(13, p * PeerMail::PAGE); });
        }
        settle();
    }

    // The client's frames go on while the network is polled, as in the running client: the mail box
    // refreshes in the frame after a burst.
    bool pump(const std::function<bool()>& done) {
        // Returns whether `done` came true, so a caller has to check the result; running out of
        // time does not fail a test by itself.
        return testsupport::pollUntil(*peer, done, [this] { stage.juggler->advanceTime(1.0 / 60); });
    }
    // Polls without a condition. It lets late answers and redraws run out, and it is also how a
    // test shows that nothing more happens.
    void settle() {
        testsupport::pollAWhile(*peer, 30, [this] { stage.juggler->advanceTime(1.0 / 60); });
    }

    featuretest::PanelStage stage;
    std::unique_ptr<PeerMail> box;
};

TEST_F(MailViewsAgainstThePeerTest, ATabLoadsMoreByItsOwnPagesAndAnEmptyBoxSaysSo) {
    loginAndSettle();
    auto mail = openBox();
    ASSERT_TRUE(mail);
    // The reference stays good only while `mail` keeps the panel alive.
    auto& page = *mail->skin()->page();
    EXPECT_EQ(page.list()->datas().size(), PeerMail::PAGE);
    // The load button is in the display tree only while the tab's total is above what is drawn, so
    // its parent tells whether it is shown.
    EXPECT_TRUE(page.moreButton()->parent()) << "25 mails, 5 drawn";
    EXPECT_FALSE(page.emptyText()->visible());
    // The newest first, with its local date.
    EXPECT_EQ(row(page, 0)->senderText()->text(), "Ann");
    // Mail 25 was sent at 1425430025, which is 00:47:05 UTC on 4 March 2015 and 08:47:05 with the
    // eight hours added.
    EXPECT_EQ(row(page, 0)->timeText()->text(), "03/04/2015 08:47:05");
    EXPECT_EQ(row(page, 0)->descriptionText()->text(), "Mail 25\nHello 25");

    tap(page.moreButton());
    ASSERT_TRUE(pump([] { return ids(1).size() == 10; }));
    settle();
    // Each tab counts its own pages. The first came with the opening and the button asked for the
    // second.
    EXPECT_EQ(page.page(1), 2u);
    mail->skin()->selectTab(2);
    ASSERT_TRUE(pump([] { return ids(2).size() == 5; })) << "a tab not fetched yet asks its first page";
    settle();
    tap(page.moreButton());
    ASSERT_TRUE(pump([] { return ids(2).size() == 10; }));
    mail->skin()->selectTab(1);
    settle();
    // Tab 1 had two pages when it was left, and both are back at once, with no wait for an answer.
    EXPECT_EQ(page.list()->datas().size(), 10u) << "a fetched tab is drawn from the store";
    tap(page.moreButton());
    ASSERT_TRUE(pump([] { return ids(1).size() == 15; }));
    // The next page asked for is tab 1's third, not one counted on from tab 2, whose own count
    // stays at two.
    EXPECT_EQ(page.page(1), 3u);
    EXPECT_EQ(page.page(2), 2u);

    mail->skin()->selectTab(3);
    // The saved tab also has to ask the peer before it can say that it is empty, hence the wait.
    ASSERT_TRUE(pump([&] { return page.emptyText()->visible(); }));
    settle();
    EXPECT_TRUE(page.emptyText()->visible()) << "nothing saved";
    EXPECT_FALSE(page.moreButton()->parent());
    // Badges are indexed from 0, so index 2 is the third tab.
    EXPECT_FALSE(mail->skin()->badges()[2]->visible()) << "the saved tab has no badge";
}

TEST_F(MailViewsAgainstThePeerTest, TheTwentyFirstMailTickedIsRefusedAndSelectAllDeletesTheTab) {
    loginAndSettle();
    auto mail = openBox();
    auto& page = *mail->skin()->page();
    // Four presses bring pages two to five: the waits are for 10, 15, 20 and 25 mails, which is
    // the whole tab.
    for (int i = 0; i < 4; ++i) {
        tap(page.moreButton());
        ASSERT_TRUE(pump([&] { return ids(1).size() == size_t(5 * (i + 2)); }));
        settle();
    }
    auto& data = MailData::getInstance();
    // Twenty chosen in the store, the last row's box ticked by the player.
    for (size_t i = 5; i < 25; ++i) data.getBrief(1, *game::UInt64::parse(ids(1)[i]))->isSelected = true;
    page.list()->goTop();  // the player swipes back up from the load button to the first row
    settle();
    auto first = row(page, 0);
    ASSERT_TRUE(first);
    // Kept now, because the list will have changed by the time the refused mail is looked for.
    const std::string firstId = ids(1)[0];
    tick(first->selectBox());
    // The message is put together from the language's words with the limit of 20 between them.
    EXPECT_EQ(dialogText(), TypeTexts::word("mail.mail5") + "20" + TypeTexts::word("vip.ge"));
    // The twenty the player chose stay, and only they: the first mails were never ticked.
    std::vector<std::string> selected;
    for (const auto& id : data.getSelectedList(1)) selected.push_back(id.toString());
    const auto loaded = ids(1);
    // Compares the ids and their order, not just the number: swapping one of the twenty for the
    // refused mail would keep the count and still be a mistake.
    EXPECT_EQ(selected, std::vector<std::string>(loaded.begin() + 5, loaded.end()));
    EXPECT_FALSE(first->selectBox()->isSelected()) << "the refused tick is taken back";
    // The row must not keep the look of a selected one after its tick is taken back.
    EXPECT_NE(first->background(), "s9_mailListBg2");
    EXPECT_TRUE(page.operation()->visible());
    EXPECT_EQ(page.operation()->count(), 20u);
    // Closes the refusal dialog before the bar is pressed, as tap() fails on a control that no
    // finger could reach.
    engine::JAlert::closeAll();
    tap(page.operation()->deleteButton());
    ASSERT_TRUE(pump([] { return ids(1).size() == 5; })) << "the bar deletes the twenty chosen";
    settle();
    // The mail at the head of the list is still the one that was refused, so the delete went by
    // the selection and not by the position.
    EXPECT_EQ(ids(1).front(), firstId) << "the refused mail is not deleted";

    // The bar's close clears; select-all counts the tab's total and keeps it ticked.
    tick(row(page, 1)->selectBox());
    tap(std::static_pointer_cast<rt::PackButton>(page.operation()->closeButton()));
    EXPECT_FALSE(page.operation()->visible());
    EXPECT_TRUE(data.getSelectedList(1).empty());
    // The bar shows only while something is selected, so one mail is ticked again to bring it back
    // before its select-all box is used.
    tick(row(page, 1)->selectBox());
    tick(page.operation()->allBox());
    // Twenty of the 25 are gone, so select-all counts 5.
    EXPECT_EQ(page.operation()->count(), RECEIVED - 20);
    EXPECT_TRUE(page.operation()->isAll());
    EXPECT_EQ(page.operation()->deleteButton()->text(), "(5)" + TypeTexts::word("mail.delMail"));
    tap(page.operation()->deleteButton());
    ASSERT_TRUE(pump([] { return ids(1).empty(); }));
    settle();
    // Looks at the peer's own mails as well: an empty list in the client alone would not show that
    // the server deleted them. Reports and the notice are of other kinds and do not count.
    EXPECT_EQ(std::count_if(box->mails.begin(), box->mails.end(),
                            [](const PeerMail::Mail& m) { return m.kind == 1; }),
              0);
    EXPECT_FALSE(page.operation()->visible());
    EXPECT_TRUE(page.emptyText()->visible());
}

TEST_F(MailViewsAgainstThePeerTest, TheSenderSearchShowsItsMailsAndCancelsBackToTheTab) {
    loginAndSettle();
    auto mail = openBox();
    auto& page = *mail->skin()->page();
    tap(page.searchButton());
    // With nothing typed the press must not switch to the search list, which would show an empty
    // page.
    EXPECT_FALSE(page.isSearching()) << "an empty search does nothing";
    page.searchInput()->setText("Bob");
    tap(page.searchButton());
    // Bob sent the even ids from 2 to 24, which makes twelve. List type 5 holds the search result,
    // apart from the tabs' lists.
    ASSERT_TRUE(pump([] { return ids(5).size() == 12; }));
    settle();
    EXPECT_EQ(page.type(), 5u);
    EXPECT_EQ(page.list()->datas().size(), 12u);
    // All twelve come in one answer although a page is five, so there is nothing left for the load
    // button to fetch.
    EXPECT_FALSE(page.moreButton()->parent()) << "a search shows all it found";
    // The same button cancels while the field still holds the name that was searched, and searches
    // as soon as another name is typed.
    EXPECT_EQ(page.searchButton()->text(), TypeTexts::word("alliance.hasJoinAlliance.cancel"));
    page.searchInput()->setText("Ann");
    EXPECT_EQ(page.searchButton()->text(), TypeTexts::word("alliance.hasJoinAlliance.search"));
    // Putting the searched name back turns the button into cancel again, so the next press ends
    // the search instead of starting one.
    page.searchInput()->setText("Bob");
    tap(page.searchButton());
    // Cancelling returns to the tab the search began from. Its first page was left in the store,
    // so five rows are there at once.
    EXPECT_EQ(page.type(), 1u);
    EXPECT_EQ(page.searchInput()->text(), "");
    EXPECT_EQ(page.list()->datas().size(), PeerMail::PAGE);
}

TEST_F(MailViewsAgainstThePeerTest, ABoxOpenedAgainStartsFromNothing) {
    loginAndSettle();
    auto mail = openBox();
    // Loads a second page first, so that anything left over from this visit would show as ten
    // mails instead of five.
    tap(mail->skin()->page()->moreButton());
    ASSERT_TRUE(pump([] { return ids(1).size() == 10; }));
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                      game::PanelClass::of<game::MailMediator>());
    settle();
    // Closing the panel empties the store. hasData() turns false as well, which makes the tab
    // count as not fetched.
    EXPECT_TRUE(ids(1).empty());
    EXPECT_FALSE(MailData::getInstance().hasData(1));
    auto again = openBox();
    // Exactly one page: neither the old mails nor the old page count came back.
    EXPECT_EQ(ids(1).size(), PeerMail::PAGE) << "page 1 anew";
}

TEST_F(MailViewsAgainstThePeerTest, TheReaderLaysOutEveryReportKind) {
    loginAndSettle();
    allReports();
    using K = std::vector<std::string>;
    // `blocks` is the whole layout from top to bottom, and its length is also the number read()
    // waits for.
    struct Case {
        const char* name;
        uint32_t id;
        K blocks;
    };
    // Each tower level from 3 on only adds blocks at the end: a second "Troops" for the
    // reinforcements, a "List" for the general and "Skills" for the boosts. A battle against a
    // monster lacks the closing "Button" that a battle against a player has.
    const Case cases[] = {
        {"scout, tower 1", SCOUT_1, {"Player", "Picture", "Text", "List", "Troops"}},
        {"scout, tower 2", SCOUT_2, {"Player", "Picture", "Text", "List", "Troops"}},
        {"scout, tower 3: reinforcements",
         SCOUT_3,
         {"Player", "Picture", "Text", "List", "Troops", "Troops"}},
        {"scout, tower 5: the general",
         SCOUT_5,
         {"Player", "Picture", "Text", "List", "Troops", "Troops", "List"}},
        {"scout, tower 10: boosts",
         SCOUT_10,
         {"Player", "Picture", "Text", "List", "Troops", "Troops", "List", "Skills"}},
        {"battle", BATTLE, {"Player", "Picture", "List", "Versus", "VersusText", "Totals", "Button"}},
        {"battle against a monster",
         MONSTER_BATTLE,
         {"Player", "Picture", "List", "Versus", "VersusText", "Totals"}},
        {"gathering", COLLECT, {"Player", "Picture", "List"}},
        {"monster hunt", HUNT, {"Player", "Picture", "MonsterVersus", "TitledText"}},
        {"empty target", EMPTY, {"Player", "Picture", "TitledText", "TitledText", "Troops"}},
        {"help", HELP, {"Player", "Text", "List"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = read(2, c.id, c.blocks.size());
        ASSERT_TRUE(reader);
        EXPECT_EQ(kinds(*reader->skin()), c.blocks);
        // Without this the blocks of the last report could satisfy the wait for the next one.
        closeReader();
    }
}

TEST_F(MailViewsAgainstThePeerTest, WhatAScoutRevealsGrowsWithTheWatchTower) {
    loginAndSettle();
    allReports();
    // What one tower level shows: the number of resource rows, whether the troops are listed by
    // type, and the texts of the first troop and of the total.
    struct Case {
        uint32_t id;
        size_t resources;
        bool troopList;
        std::string firstTroop, total;
    };
    // Troops 50 + 30 from the first part; the second part's reinforcements are kept too.
    const Case cases[] = {
        {SCOUT_1, 4, false, "", words(1, 80)},
        {SCOUT_2, 5, true, words(1, 50), words(1, 80)},
        {SCOUT_6, 5, true, words(2, 50), words(2, 80)},
        {SCOUT_9, 5, true, "50", words(2, 80)},
        {SCOUT_10, 5, true, "50", "80"},
    };
    // The numbers sharpen with the level: one digit of precision at 2, two at 6, the troop exact
    // at 9 while the total is still rounded, and both exact at 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Five blocks are common to all levels. Higher towers add more, which the settling inside
        // read() leaves time for.
        auto reader = read(2, c.id, 5);
        const auto& blocks = reader->skin()->blocks();
        // The place of a block is fixed by the layout: the resources stand at index 3 and the
        // scouted troops at index 4.
        auto resources = std::dynamic_pointer_cast<game::TitleMutTxtMailModel>(blocks[3].model);
        ASSERT_TRUE(resources && resources->list());
        EXPECT_EQ(resources->list()->datas().size(), c.resources);
        auto troops = std::dynamic_pointer_cast<game::ArmyMailModel>(blocks[4].model);
        ASSERT_TRUE(troops);
        // At level 1 only the total is known, so the block has no list at all rather than an empty
        // one.
        EXPECT_EQ(bool(troops->list()), c.troopList);
        EXPECT_EQ(troops->rightTitle()->text(), c.total);
        // The reinforcements of the second part: a block from tower 3.
        EXPECT_EQ(blocks.size() > 5 && std::dynamic_pointer_cast<game::ArmyMailModel>(blocks[5].model),
                  c.id != SCOUT_1 && c.id != SCOUT_2);
        if (c.troopList) {
            // Two troop types, 50 and 30, with the 50 first. The reinforcements have a block of
            // their own and must not appear here.
            ASSERT_EQ(troops->list()->datas().size(), 2u);
            auto first = std::dynamic_pointer_cast<game::MItem>(troops->list()->items()[0]);
            EXPECT_EQ(first->valueText()->text(), c.firstTroop);
        }
        closeReader();
    }
}

TEST_F(MailViewsAgainstThePeerTest, PreviousAndNextStopAtTheEndsThenTheStarSavesAndTheReplyWrites) {
    loginAndSettle();
    // Only the first page, mails 25 to 21, is in the store from here on. The end of the loaded
    // mails therefore comes long before the end of the tab.
    openBox();
    // The newest mail is 25, at index 0; mail 3 is on page 5, not loaded.
    auto reader = read(1, RECEIVED, 1);
    ASSERT_TRUE(reader);
    // The second number is the tab's total on the server, not the five mails loaded.
    EXPECT_EQ(reader->skin()->titleText()->text(), "1/25");
    EXPECT_FALSE(reader->previousButton()->enabled());
    EXPECT_TRUE(reader->nextButton()->enabled());
    EXPECT_EQ(reader->skin()->dateLine()->text(), "03/04/2015 08:47:05");
    EXPECT_EQ(reader->skin()->replyText(), "Hello 25");
    EXPECT_TRUE(reader->skin()->replyIcon()->visible());
    // Next walks the loaded mails; past them, next turns off and nothing is asked.
    for (int i = 0; i < 4; ++i) {
        tap(reader->nextButton());
        ASSERT_TRUE(pump([&] { return !reader->skin()->blocks().empty(); }));
        settle();
    }
    // Four steps from mail 25 lead to mail 21, at index 4 and so the fifth of 25.
    EXPECT_EQ(reader->skin()->titleText()->text(), "5/25");
    EXPECT_EQ(reader->skin()->mailId().toString(), "21");
    // The button is still on at the last loaded mail. It is this press that finds no further mail
    // and turns it off.
    tap(reader->nextButton());
    settle();
    EXPECT_FALSE(reader->nextButton()->enabled());
    EXPECT_EQ(reader->skin()->mailId().toString(), "21");
    EXPECT_EQ(reader->skin()->titleText()->text(), "5/25");
    // The mail on show keeps its block, so a step that leads nowhere does not empty the page.
    EXPECT_EQ(reader->skin()->blocks().size(), 1u);
    tap(reader->previousButton());
    ASSERT_TRUE(pump([&] { return !reader->skin()->blocks().empty(); }));
    // Previous still works after the refused step and goes from 21 to 22, so the index was not
    // moved past the end.
    EXPECT_EQ(reader->skin()->mailId().toString(), "22");
    closeReader();

    // The star saves the mail; the box's reply marks it.
    reader = read(1, RECEIVED, 1);
    tick(reader->skin()->star());
    // The flag in the client's store is set by the answer and not by the tick, so the test has to
    // wait for it.
    ASSERT_TRUE(pump([] {
        auto entry = MailData::getInstance().getBriefById(game::UInt64(RECEIVED, 0));
        return entry && (entry->sStatus & game::MailListInfoVo::STATUS_SAVED);
    }));
    // The peer's mails are filed in id order from 1, which puts mail 25 at index 24.
    EXPECT_TRUE(box->mails[RECEIVED - 1].status & PeerMail::SAVED);

    // The reply opens the writer on the sender, with the start of the content.
    tap(reader->skin()->replyIcon());
    settle();
    auto writer = std::dynamic_pointer_cast<game::WriteMailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::WriteMailMediator>()));
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->playerName(), "Ann");
    // The id is that of this mail's sender, 70025, and not of 70001, who is also called Ann.
    EXPECT_EQ(writer->resultId(), 70000u + RECEIVED);
    // The subject is "Rep:" and the mail's content, not its title, which would have given
    // "Rep:Mail 25".
    EXPECT_EQ(writer->skin()->subjectInput()->text(), "Rep:Hello 25");
}

TEST_F(MailViewsAgainstThePeerTest, AMailsItemsComeAsItsLastBlock) {
    loginAndSettle();
    openBox();
    // Mail 3 is among the last five, so pages two to five have to be loaded before the list can
    // hold it. Each page is awaited before the next is asked for.
    for (uint32_t p = 2; p <= 5; ++p) {
        game::MailNetLogic::queryMailList(1, p);
        ASSERT_TRUE(pump([&] { return ids(1).size() == p * PeerMail::PAGE; }));
    }
    // Waits for two blocks, as the items follow the text as a block of their own.
    auto reader = read(1, WITH_ITEMS, 2);
    ASSERT_TRUE(reader);
    EXPECT_EQ(kinds(*reader->skin()), (std::vector<std::string>{"Player", "Items"}));
    auto items = std::dynamic_pointer_cast<game::ItemMailModel>(reader->skin()->blocks()[1].model);
    // One row for each of the two items set up for this mail, including the one with id 999.
    EXPECT_EQ(items->list()->datas().size(), 2u);
    EXPECT_EQ(items->leftTitle()->text(), TypeTexts::word("mail.mail25"));
}

// The road a finger takes: a mail row opens the reader, its reply opens the
// writer on the sender, the content is typed and the mail goes to the peer.
TEST_F(MailViewsAgainstThePeerTest, AFingerReadsAMailRepliesAndTheMailGoes) {
    loginAndSettle();
    // The finger presses controls by name where they are drawn, and it is given settle() so that
    // the network and the frames go on while it works.
    citypanel::PanelFinger finger(stage.windows, stage.alerts, [this] { settle(); });
    openBox();
    finger.settle();
    // A row's box and star take their own taps: no reader.
    for (const char* part : {"mailRowSelect", "mailRowStar"}) {
        ASSERT_TRUE(finger.press(part));
        // The box and the star lie inside the row, so a press on them could also count as a press
        // on the row and open the reader.
        EXPECT_FALSE(engine::PanelManager::instance().getPanel(
            engine::Mediator::classNameOf<game::ReadMailMediator>()))
            << part;
    }
    ASSERT_TRUE(finger.press("mailRow25"));
    // A press on the row sets the current mail; mail 25 is the newest and so at index 0.
    ASSERT_TRUE(pump([] { return !ids(1).empty() && MailData::getInstance().currentIndex == 0; }));
    settle();
    ASSERT_TRUE(finger.press("mailReply"));
    // The press gives the content field the focus, which is asserted before any text is put in.
    ASSERT_TRUE(finger.press("mailContent"));
    // What the text input method delivers to the focused field.
    auto writer = std::dynamic_pointer_cast<game::WriteMailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::WriteMailMediator>()));
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->skin()->contentInput()->hasFocus());
    writer->skin()->contentInput()->insertText("On my way.");
    // Enter starts a new line in this field and neither sends the mail nor leaves the field. The
    // text sent has "\n" at this place.
    writer->skin()->contentInput()->handleKey(rt::KeyCodes::ENTER);
    writer->skin()->contentInput()->insertText("Ann");
    ASSERT_TRUE(finger.press("mailSend"));
    ASSERT_TRUE(pump([&] { return !box->sent.empty(); }));
    // The mail is at the peer, but its answer still has to travel back before the writer closes.
    settle();
    // The mail goes out with the sender's id and name, both taken over from the mail that was
    // answered and never typed here.
    EXPECT_EQ(box->sent[0].receiver, 70000u + RECEIVED);
    EXPECT_EQ(box->sent[0].receiverName, "Ann");
    EXPECT_EQ(box->sent[0].title, "Rep:Hello 25");
    EXPECT_EQ(box->sent[0].content, "On my way.\nAnn");
    EXPECT_FALSE(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::WriteMailMediator>()))
        << "closed once the server took it";
}

}  // namespace
