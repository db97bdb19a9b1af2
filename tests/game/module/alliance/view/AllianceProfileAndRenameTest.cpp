// The profile page and the alliance rename page. The profile: the own
// values at once and the reply's after, "0" and masked descriptions,
// buttons that wait for the reply and replace an open hub page, the mail to
// the leader, and the member list's mail mode ending with the profile. The
// rename: counters and the confirm rule, the card dialog, name and initials
// tested apart, action 10, and the 32-byte stop of the lent field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllianceManagePagesFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerInfoPage.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "game/module/centralCity/view/RenameEntry.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/ItemTypeStaticUsed.h"
#include "runtime/codec/ByteArray.h"

namespace alliancepanel {
namespace {

using game::AllianceSubManageMediator;
using game::AllianceSubManagerChangeNamePage;
using game::AllianceSubManagerInfoPage;

// Opens the info page and the rename page as real panels, lets a frame pass, then reads back their
// texts and the requests that sent() hands over and takes off. Most replies go straight to the
// page through the interface manager, while the rename's answers travel as server frames through
// the receive manager. The tests share static state: the player's record,
// AllianceLogic::allianceSend, the rename page's params and the open alerts. So a test files its
// record before it opens a page, and closes dialogs and panels before the next step counts them.
constexpr uint32_t ALLIANCE_MAIN = 5109;
// The test language spells each text as its own key, so an expected caption is this prefix, the
// key's end and the value: "giftLevel" with 4 gives "...info.giftLevel4".
constexpr const char* INFO = "alliance.hasJoinAlliance.allianceManage.info.";
constexpr const char* REFUSED = AllianceSubManagerChangeNamePage::REFUSED;

class AllianceProfileAndRenameTest : public AllianceManagePagesFixture {
protected:
    // The base may skip the test, and a skip raised there leaves only the base's own SetUp, so it
    // is asked about again before anything else is touched.
    void SetUp() override {
        AllianceManagePagesFixture::SetUp();
        if (IsSkipped()) return;
        game::AllianceSubManageMediator::registerOpener();
        game::AllianceLogic::allianceSend = false;
    }
    // The flag is static and outlives the test. Clearing it here too keeps a test that stops at a
    // failed ASSERT from leaving mail mode on for the next one.
    void TearDown() override {
        game::AllianceLogic::allianceSend = false;
        AllianceManagePagesFixture::TearDown();
    }
    // Files the own alliance, id 41, in the shared player record. It has to run before the page is
    // opened, since the page takes the own values from there at once.
    static void wolvesOnRecord() {
        member(41, 3);
        auto& player = *game::CityData::player;
        player.allianceLeaderName = "Aldric";
        player.alliancePower = game::UInt64::fromValue(52000);
        player.allianceMember = 5;
        player.allianceIcon = 2;
    }
    // A complete reply for alliance 42. The id, icon, gift level, member count, power, name and
    // leader all differ from what the own alliance shows, so a field that is not refreshed shows
    // up as a wrong value. Only the description is left to the caller.
    static game::AllianceProfileReceiveVo ravens(const std::string& description) {
        game::AllianceProfileReceiveVo vo;
        vo.idAlliance = 42;
        vo.sIcon = 3;
        vo.szAllianceName = "Ravens";
        vo.szInitials = "RVN";
        vo.szLeaderName = "Mirela";
        vo.idLeader = 7002;
        vo.i64TotalFC = game::UInt64::fromValue(18000);
        vo.sMemberCount = 3;
        vo.sGiftLev = 4;
        vo.i64TotalKillNumbers = game::UInt64::fromValue(95);
        vo.announceContent = description;
        return vo;
    }
    // Skips the network and hands the record to whatever listens as IAllianceProfile. The page
    // must be open by then, and its texts can be read right after the call without a frame.
    static void reply(const game::AllianceProfileReceiveVo& vo) {
        game::InterFaceManager::getInstance().update(&game::IAllianceProfile::updateProfile, vo);
    }
    // Opens the info page for one alliance, with 0 standing for the own one. The mediator is
    // created here rather than opened by class so that its page can be returned. The cast gives
    // null when the host holds another kind of page, so callers assert the result. The opening
    // query is taken off here, which lets later counts start from zero.
    std::shared_ptr<AllianceSubManagerInfoPage> profile(uint32_t allianceId) {
        auto opened = engine::Mediator::create<AllianceSubManageMediator>(
            AllianceSubManageMediator::INFO_PAGE, "", allianceId);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(opened));
        frame();
        sent(1);  // the profile query
        return std::dynamic_pointer_cast<AllianceSubManagerInfoPage>(opened->page());
    }
    // Passes on a null host as a null page, so that the caller's ASSERT reports a panel that did
    // not open instead of the test crashing here.
    std::shared_ptr<AllianceSubManagerChangeNamePage> renamePage() {
        auto opened = host(AllianceSubManageMediator::NAME_PAGE);
        return opened ? opened->changeNamePage() : nullptr;
    }
};

// Checks the page twice, first filled from the player's record alone and then from the reply. The
// four replies differ only in their description, so the checks after the loop see the last of
// them.
TEST_F(AllianceProfileAndRenameTest, TheOwnValuesAtOnceTheRepliesAfterAndTheDescriptionShownOrMasked) {
    wolvesOnRecord();
    auto page = profile(0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->leaderText()->text(), "Aldric");
    EXPECT_EQ(page->powerText()->text(), "52000");
    EXPECT_EQ(page->memberText()->text(), "5");
    EXPECT_EQ(page->nameText()->text(), "Wolves");
    EXPECT_EQ(page->giftText()->text(), std::string(INFO) + "giftLevel2");
    EXPECT_EQ(page->killText()->text(), std::string(INFO) + "killNum") << "no number before the reply";
    EXPECT_EQ(page->emblem()->url(), "alliance/2.img");
    // The page was asked for alliance 0 and turned that into the record's own id, 41. After the
    // reply it holds the id the reply carries.
    EXPECT_EQ(page->shownAlliance(), 41u);
    struct Case {
        const char* what;
        std::string description, shown;
    };
    // A description of "0" counts as none and shows as empty text. For a listed word the whole
    // word gives way to a single star, not one star a letter, so "No EVIL here" becomes "No *
    // here".
    for (const Case& c :
         {Case{"none", "0", ""}, Case{"empty", "", ""}, Case{"plain", "Hold the river", "Hold the river"},
          Case{"a listed word", "No EVIL here", "No * here"}}) {
        SCOPED_TRACE(c.what);
        reply(ravens(c.description));
        EXPECT_EQ(page->descriptionText()->text(), c.shown);
    }
    EXPECT_EQ(page->leaderText()->text(), "Mirela");
    EXPECT_EQ(page->powerText()->text(), "18000");
    EXPECT_EQ(page->memberText()->text(), "3");
    EXPECT_EQ(page->nameText()->text(), "Ravens");
    EXPECT_EQ(page->initialsText()->text(), "RVN");
    EXPECT_EQ(page->giftText()->text(), std::string(INFO) + "giftLevel4");
    EXPECT_EQ(page->killText()->text(), std::string(INFO) + "killNum95");
    EXPECT_EQ(page->emblem()->url(), "alliance/3.img");
    EXPECT_EQ(page->shownAlliance(), 42u);
}

TEST_F(AllianceProfileAndRenameTest, AnotherAlliancesProfileShowsNothingOfTheOwnUntilItsReply) {
    // Until the reply, and for good when it is refused, the card of the
    // alliance asked about may not show the own alliance's values.
    struct Case {
        const char* what;
        uint32_t ownAlliance;
    };
    for (const Case& c :
         {Case{"a member looking at another alliance", 41}, Case{"a player without one", 0}}) {
        SCOPED_TRACE(c.what);
        // The Wolves' values are filed before the case's own id is set, so that a page copying the
        // own record would have a wrong leader, power and member count to show.
        wolvesOnRecord();
        member(c.ownAlliance, 3);
        auto page = profile(42);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->shownAlliance(), 42u);
        for (const auto& field : {page->leaderText(), page->powerText(), page->memberText(), page->nameText(),
                                  page->initialsText(), page->descriptionText()})
            EXPECT_EQ(field->text(), "");
        // These two fields carry their caption inside the text, so an unknown value leaves the
        // bare caption and not an empty string as in the fields above.
        EXPECT_EQ(page->giftText()->text(), std::string(INFO) + "giftLevel");
        EXPECT_EQ(page->killText()->text(), std::string(INFO) + "killNum");
        // Hidden as well as without a picture: an emblem that kept its url would still be the own
        // alliance's.
        EXPECT_FALSE(page->emblem()->visible());
        EXPECT_EQ(page->emblem()->url(), "");

        reply(ravens(""));
        EXPECT_EQ(page->nameText()->text(), "Ravens");
        EXPECT_EQ(page->leaderText()->text(), "Mirela");
        EXPECT_EQ(page->giftText()->text(), std::string(INFO) + "giftLevel4");
        EXPECT_TRUE(page->emblem()->visible());
        EXPECT_EQ(page->emblem()->url(), "alliance/3.img");
        // Each case opens a panel of its own. This one is removed, and the frame lets the removal
        // happen, so that the next case does not find it still open.
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false,
            std::shared_ptr<engine::Mediator>(openPanel<AllianceSubManageMediator>()));
        frame();
    }
}

// The members' label of the header ends in a colon, as its fellows do; the button of the same word does not.
class AllianceProfileCaptionsTest : public AllianceProfileAndRenameTest {
protected:
    // Changes one text of the base fixture's language and leaves the others as they are, so only
    // the members' caption differs from its key.
    std::string languageXml() const override {
        std::string xml = AllianceProfileAndRenameTest::languageXml();
        const std::string key = "alliance.hasJoinAlliance.allianceManage.info.member";
        // Searching with the closing and opening brackets matches an element whose whole text is
        // the key, not a longer key that begins the same way. The replacement starts one place
        // later to keep the ">". If nothing matches, the xml is returned unchanged.
        const size_t at = xml.find(">" + key + "<");
        if (at != std::string::npos) xml.replace(at + 1, key.size(), key + "\xEF\xBC\x9A");
        return xml;
    }
};

// The label and the button read the same language text, so the button has to cut the colon off
// itself. The comments button, whose text has no colon, shows that other captions come through
// whole.
TEST_F(AllianceProfileCaptionsTest, TheMembersButtonDropsTheColonItsLabelCarries) {
    member(0);
    auto page = profile(42);
    ASSERT_TRUE(page);
    const std::string word = "alliance.hasJoinAlliance.allianceManage.info.member";
    EXPECT_EQ(page->button(AllianceSubManagerInfoPage::MEMBERS)->text(), word);
    EXPECT_EQ(page->button(AllianceSubManagerInfoPage::COMMENTS)->text(),
              "alliance.hasJoinAlliance.allianceManage.info.comments");
}

// Presses the buttons in three states: before a reply, after a reply naming alliance 0, and after
// a full one. Only the last may open anything, because the hub page and the mail both need data
// from the reply.
TEST_F(AllianceProfileAndRenameTest, ButtonsWaitForTheRecordThenReplaceAnOpenHubPageAndMailTheLeader) {
    member(0);
    auto page = profile(42);
    ASSERT_TRUE(page);
    // The buttons look enabled from the start. The waiting lies in onButton, which does nothing
    // while there is no record, so the enabled state alone tells nothing about whether a press
    // will act.
    for (size_t b = 0; b < 4; ++b) {
        EXPECT_TRUE(page->button(AllianceSubManagerInfoPage::Button(b))->enabled());
        page->onButton(AllianceSubManagerInfoPage::Button(b));
    }
    frame();
    EXPECT_FALSE(openPanel<game::AllianceDetailPageContentMediator>()) << "nothing asked for alliance 0";
    EXPECT_FALSE(openPanel<game::WriteMailMediator>());
    // Having received a reply is not enough. This one has a name and a leader but the id 0, and
    // the button must still open nothing.
    auto none = ravens("");
    none.idAlliance = 0;
    reply(none);
    page->onButton(AllianceSubManagerInfoPage::COMMENTS);
    frame();
    EXPECT_FALSE(openPanel<game::AllianceDetailPageContentMediator>()) << "a record of no alliance";

    reply(ravens(""));
    struct Case {
        AllianceSubManagerInfoPage::Button button;
        uint32_t hubPage;
    };
    // The hub opened by one case is left open for the next. Going from page 4 to 0 and then to 6
    // therefore shows that the panel changes its page each time.
    for (const Case& c :
         {Case{AllianceSubManagerInfoPage::COMMENTS, 4}, Case{AllianceSubManagerInfoPage::MEMBERS, 0},
          Case{AllianceSubManagerInfoPage::STATISTICS, 6}}) {
        SCOPED_TRACE(c.hubPage);
        page->onButton(c.button);
        frame();
        auto hub = openPanel<game::AllianceDetailPageContentMediator>();
        ASSERT_TRUE(hub) << "an open hub page is replaced, not kept";
        EXPECT_EQ(hub->pageType(), c.hubPage);
        EXPECT_EQ(hub->allianceId(), 42u);
        // Takes off whatever the hub page asked for by itself. The result is not checked, as this
        // test is about the page type and the alliance id.
        sent(0);
    }
    // The receiver is the leader's name from the reply. The player has no alliance here, so it
    // cannot have come from the own record.
    page->onButton(AllianceSubManagerInfoPage::MAIL);
    frame();
    auto writer = openPanel<game::WriteMailMediator>();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->skin()->receiverInput()->text(), "Mirela");
}

// The flag is set before the page opens, so the test covers both halves: opening must leave it
// alone, and only the removal may clear it.
TEST_F(AllianceProfileAndRenameTest, ClosingTheProfileEndsTheMemberListsMailMode) {
    member(41, 3);
    game::AllianceLogic::allianceSend = true;
    ASSERT_TRUE(profile(42));
    EXPECT_TRUE(game::AllianceLogic::allianceSend) << "while the profile is open";
    // Removed by class name here, not by handing over the panel itself. The flag is read after the
    // frame, once the removal has been carried out.
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::REMOVE_PANEL, false,
        game::PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
    frame();
    EXPECT_FALSE(game::AllianceLogic::allianceSend);
}

// Goes through the whole path of an alliance rename: the counters while typing, the confirm
// button, the card dialog, and at last the request. The name is tested before the dialog and the
// initials after it, so the two refusals come at different steps.
TEST_F(AllianceProfileAndRenameTest, AllianceRenameCountsConfirmsThroughTheCardAndTestsEachTextAlone) {
    member(41, 5);
    game::CityData::player->cash = 1000;
    // No card in the bag: the card's offer in the gold shop.
    speedUpOffer(0, 200, game::ItemTypeStaticUsed::AllianceChangeNameCardType, 7);
    auto page = renamePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->allianceMode());
    const std::string remain = "alliance.hasJoinAlliance.allianceManage.name.remainChar";
    EXPECT_EQ(page->titleText()->text(), "Wolves");
    // With nothing typed both counters show their full allowance, 15 for the name and 2 for the
    // initials.
    EXPECT_EQ(page->remainText()->text(), "15" + remain);
    EXPECT_EQ(page->initialsRemainText()->text(), "2" + remain);
    EXPECT_FALSE(page->confirmButton()->enabled());
    EXPECT_TRUE(page->input()->text().empty()) << "the placeholder is no name";
    struct Counter {
        std::string name, initials, nameLeft, initialsLeft;
        bool enabled;
    };
    // The name's counter takes an ideograph as three, its length in UTF-8: five of them use up 15,
    // two leave 9, and "12" leaves 13. The initials' counter takes an ideograph as one, so one
    // leaves 1 of 2. Confirm needs both fields: a name alone or initials alone leaves it disabled,
    // and only the last case enables it.
    for (const Counter& c :
         {Counter{"\u738b\u56fd\u5927\u6cb3\u5c71", "", "0", "2", false}, Counter{"12", "", "13", "2", false},
          Counter{"", "\u738b", "15", "1", false}, Counter{"\u738b\u56fd", "\u738b", "9", "1", true}}) {
        SCOPED_TRACE(c.name + "/" + c.initials);
        // Both fields are typed anew in each round, even with empty text, because they keep what
        // the round before left in them.
        type(page->input(), c.name);
        type(page->initialsInput(), c.initials);
        EXPECT_EQ(page->remainText()->text(), c.nameLeft + remain);
        EXPECT_EQ(page->initialsRemainText()->text(), c.initialsLeft + remain);
        EXPECT_EQ(page->confirmButton()->enabled(), c.enabled);
    }
    // The card dialog's close button sends nothing.
    tap(page->confirmButton());
    ASSERT_FALSE(engine::JAlert::openAlerts().empty());
    engine::JAlert::closeAll();
    frame();
    EXPECT_TRUE(sent(0).empty());
    // Initials beginning with a digit pass the name's test but not their own, after the dialog.
    struct Case {
        std::string name, initials;
        bool sent;
    };
    for (const Case& c : {Case{"\u738b\u56fd", "1", false}, Case{"1\u738b", "\u738b", false},
                          Case{"\u738b\u56fd", "\u738b", true}}) {
        SCOPED_TRACE(c.name + "/" + c.initials);
        type(page->input(), c.name);
        type(page->initialsInput(), c.initials);
        tap(page->confirmButton());
        frame();
        // Looks at the newest alert and yields null when there is none or when it is another kind
        // of dialog. The branch for a refused name depends on that null.
        auto prompt = engine::JAlert::openAlerts().empty()
                          ? nullptr
                          : std::dynamic_pointer_cast<game::UseItenPrompt>(
                                engine::JAlert::openAlerts().back()->itemRender());
        if (c.name[0] == '1') {
            EXPECT_FALSE(prompt) << "the name is tested before the dialog";
            EXPECT_EQ(toasts(), std::vector<std::string>{REFUSED});
            continue;
        }
        ASSERT_TRUE(prompt);
        prompt->onConfirm();
        frame();
        // Waits for one request only where one is due. The refused case expects none.
        const auto asked = sent(c.sent ? 1 : 0);
        if (!c.sent) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(toasts(), std::vector<std::string>{REFUSED});
            EXPECT_EQ(page->initialsInput()->text(), c.initials) << "the text stays";
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
        EXPECT_EQ(action(asked[0]), 10u);
        const auto& b = asked[0].second;
        // In the request the initials begin at byte 16 and the name at byte 24. One ideograph is
        // three bytes long and two are six, hence the lengths compared.
        EXPECT_EQ(std::string(b.begin() + 16, b.begin() + 16 + 3), "\u738b");
        EXPECT_EQ(std::string(b.begin() + 24, b.begin() + 24 + 6), "\u738b\u56fd");
    }
}

// Nothing is confirmed here. The texts are only typed and the two answers are fed in, so the one
// request counted at the end can only come from handling the success.
TEST_F(AllianceProfileAndRenameTest, ARefusedRenameKeepsTheTextsAndTheSuccessClosesTheHostAndAsksAgain) {
    member(41, 5);
    auto page = renamePage();
    ASSERT_TRUE(page);
    type(page->input(), "\u6cb3\u8c37");
    type(page->initialsInput(), "\u6cb3");
    // Builds the server's answer to action 10. A refusal ends after the action and the result, 4
    // bytes. A success goes on to 16 bytes of numbers and then zeroed fields of 8, 32 and 64
    // bytes, 120 in all.
    auto reply = [](uint16_t result) {
        nettest::WireBytes body;
        body.u16(10).u16(result);
        if (result == 0) {
            body.u32(0).u32(0).u16(1).u16(0);
            body.zeros(8 + 32 + 64);
        }
        // The body is framed and read in little endian, then given to the receive manager, so the
        // answer passes through the same dispatch as one from the server.
        const nettest::Bytes frameBytes = nettest::serverFrame(ALLIANCE_CREATE, body.bytes());
        rt::ByteArray bytes(frameBytes, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    };
    reply(5);
    frame();
    // Compares the page pointer itself: a host that rebuilt its page after the refusal would fail
    // here even if the new one showed the same texts.
    EXPECT_EQ(openPanel<AllianceSubManageMediator>()->changeNamePage(), page) << "a refusal keeps the page";
    EXPECT_EQ(page->input()->text(), "\u6cb3\u8c37");
    EXPECT_EQ(page->initialsInput()->text(), "\u6cb3");
    EXPECT_FALSE(engine::JAlert::openAlerts().empty()) << "the refusal's error dialog";
    engine::JAlert::closeAll();
    reply(0);
    frame();
    EXPECT_FALSE(openPanel<AllianceSubManageMediator>()) << "the success closes the host";
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_MAIN) << "the new name comes with the main information";
}

// In this mode another feature lends the page a title, a limit and a callback. Two limits hold
// together, the lender's count of characters and 32 bytes, and whichever is reached first stops
// the text.
TEST_F(AllianceProfileAndRenameTest, ALentFieldStopsAtTheRenameMessagesThirtyTwoBytes) {
    member(41, 1);
    struct Case {
        const char* what;
        int most;
        std::string typed, kept;
    };
    std::string eleven, ten;
    for (int i = 0; i < 11; ++i) eleven += "\u738b";
    for (int i = 0; i < 10; ++i) ten += "\u738b";
    // Nine ideographs against a limit of 8 keep eight, 24 bytes, so the count decides. Eleven
    // against a limit of 11 would be 33 bytes, so ten stay, 30 bytes, and no character is cut in
    // half. Ten and a digit are 11 characters in 31 bytes and fit both limits.
    for (const Case& c :
         {Case{"city, 8 characters", 8, "\u738b\u56fd\u5927\u6cb3\u5c71\u738b\u56fd\u5927\u6cb3",
               "\u738b\u56fd\u5927\u6cb3\u5c71\u738b\u56fd\u5927"},
          Case{"hero, 11 ideographs", 11, eleven, ten},
          Case{"hero, ten ideographs and a digit", 11, ten + "1", ten + "1"}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> called;
        // The params are static and must be set before the host opens the page that reads them.
        // The callback holds a reference to this round's vector, so the page has to be closed
        // before the round ends.
        AllianceSubManagerChangeNamePage::params = AllianceSubManagerChangeNamePage::Params{
            {"Harrowgate", "Field", std::to_string(c.most), "Type here", "Above"},
            [&called](const std::string& name) { called.push_back(name); }};
        auto opened = host(AllianceSubManageMediator::CHANGE_NAME_PAGE);
        ASSERT_TRUE(opened);
        auto page = opened->changeNamePage();
        ASSERT_FALSE(page->allianceMode());
        EXPECT_FALSE(page->initialsInput());
        EXPECT_EQ(page->titleText()->text(), "Harrowgate");
        type(page->input(), c.typed);
        EXPECT_EQ(page->input()->text(), c.kept);
        tap(page->confirmButton());
        // The callback runs exactly once and gets the shortened text, not what was typed.
        EXPECT_EQ(called, std::vector<std::string>{c.kept});
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false,
            game::PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
        frame();
        EXPECT_FALSE(AllianceSubManagerChangeNamePage::params) << "cleared as the page goes";
    }
}

// The hero's rename borrows the same page through RenameEntry. It is opened twice, first without a
// card and then with one, and needs no alliance.
TEST_F(AllianceProfileAndRenameTest, TheHerosRenameTakesElevenCharactersRefusesItsOwnNameAndSendsAction2) {
    member(0);
    // This is the name the page shows as the current one, and typing it again is refused.
    game::CityData::cityDataFull->cityName = "\u957f\u5b89";
    // Without a hero rename card the price of that card comes first.
    game::RenameEntry::hero().open();
    frame();
    ASSERT_FALSE(engine::JAlert::openAlerts().empty());
    auto price =
        std::dynamic_pointer_cast<game::ChangeNameView>(engine::JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(price);
    engine::JAlert::closeAll();
    frame();
    // The price dialog comes instead of the page, not on top of it. It is closed first so that the
    // later look at the alerts finds only new ones.
    EXPECT_FALSE(openPanel<AllianceSubManageMediator>());

    // One card in the item store is enough for the second open() to skip the price and go straight
    // to the page.
    game::ItemVo card;
    card.id = game::UInt64(88, 0);
    card.itemType = game::ItemTypeStaticUsed::HeroChangeNameCardType;
    card.amount = 1;
    game::ItemInfoData::getInstance().addItemVo(card);
    game::RenameEntry::hero().open();
    frame();
    auto host = openPanel<AllianceSubManageMediator>();
    ASSERT_TRUE(host) << "with a card the page opens at once";
    EXPECT_EQ(host->title(), "CentralCitySkin.namedes2");
    auto page = host->changeNamePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleText()->text(), "\u957f\u5b89");
    EXPECT_EQ(page->input()->maxChars(), 11);
    type(page->input(), "\u957f\u5b89");
    tap(page->confirmButton());
    ASSERT_FALSE(engine::JAlert::openAlerts().empty()) << "the current name is refused with a dialog";
    engine::JAlert::closeAll();
    // The unchanged name is stopped on the client. The request counted below is therefore the one
    // for the new name alone.
    EXPECT_TRUE(sent(0).empty());
    type(page->input(), "\u6d1b\u9633");
    tap(page->confirmButton());
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 5098u);
    EXPECT_EQ(action(asked[0]), 2u);
}

}  // namespace
}  // namespace alliancepanel
