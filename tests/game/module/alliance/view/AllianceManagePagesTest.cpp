// The management host's settings pages: the description editor (its byte
// counter, the word test, the byte limit, the clear button and action 4),
// the recruitment switch (its buttons mirroring the setting and the reply
// to action 5), the rank list and each rank's rights, and the leader
// transfer's question (cancel sends nothing, OK sends action 11 once and
// closes the host at once).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AllianceManagePagesFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceAuthMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceLeaderAuthPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerAuthPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerOpenRement.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "support/DisplayTestSupport.h"

namespace alliancepanel {
namespace {

using game::AllianceSubManageMediator;

// Common front part of the key paths, joined with the last part where a text is expected.
constexpr const char* MANAGE = "alliance.hasJoinAlliance.allianceManage.";
// The description editor is expected to refuse with the same toast as the rename page.
constexpr const char* REFUSED = game::AllianceSubManagerChangeNamePage::REFUSED;

// Opens a host with its page, plays the server's answers to 5100 as raw frames, and reads the
// announcement out of a request.
class AllianceManagePagesTest : public AllianceManagePagesFixture {
protected:
    template <typename Page>
    std::shared_ptr<Page> pageOf(uint32_t type) {
        auto opened = host(type);
        // Null both when the host did not open and when it shows another kind of page, so one
        // assertion in the test covers both.
        return opened ? std::dynamic_pointer_cast<Page>(opened->page()) : nullptr;
    }
    // A 5100 reply of that action with the first data field (a refusal: only the action and the result).
    static void settingsReply(uint16_t actionCode, int32_t data1, const std::string& text = "",
                              uint16_t result = 0) {
        nettest::WireBytes reply;
        // The head takes 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, and its last field is the length of the
        // text in bytes. With the 104 zero bytes of the fixed fields that follow, the text begins
        // at byte 120.
        reply.u16(actionCode).u16(result).u32(uint32_t(data1)).u32(0).u16(0).u16(uint16_t(text.size()));
        reply.zeros(8 + 32 + 64);
        for (char c : text) reply.u8(uint8_t(c));
        const nettest::Bytes frameBytes = nettest::serverFrame(ALLIANCE_CREATE, reply.bytes());
        rt::ByteArray bytes(frameBytes, rt::Endian::Little);
        // The frame goes in where received bytes are read, so the decoding and the choice of
        // handler by message id are tested along with the page.
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static std::string announcement(const Request& r) {
        // The announcement starts at byte 120 of the request and ends at the first zero byte, or
        // at the end of the body if there is none.
        const std::string text(r.second.begin() + 120, r.second.end());
        return text.substr(0, text.find('\0'));
    }
};

TEST_F(AllianceManagePagesTest, TheDescriptionCountsBytesAndSendsASentenceWithoutListedWordsWithinTheLimit) {
    member(41, 5);
    auto page = pageOf<game::AllianceSubManagerWriteDes>(AllianceSubManageMediator::DESCRIPTION_PAGE);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->counterText()->text(), "0/500");
    EXPECT_TRUE(page->input()->text().empty()) << "the editor starts empty";
    std::string wide;
    // 200 characters of three bytes each make 600 bytes, over the limit of 500, although the
    // number of characters is well below it.
    for (int i = 0; i < 200; ++i) wide += "\u738b";
    struct Case {
        const char* what;
        std::string text;
        std::string counter;
        std::string toast;  // empty: sent
    };
    // The counter is in bytes: one three-byte character and "evil" make 7, and four such
    // characters with a blank make 13. The listed word is found in small and capital letters, on
    // its own or within a sentence. Blanks alone are refused with the same toast, while a text
    // that is too long has its own.
    for (const Case& c :
         {Case{"blanks only", "   ", "3/500", REFUSED}, Case{"a listed word", "\u738bevil", "7/500", REFUSED},
          Case{"a listed word in a sentence", "Keep out, EVIL ones", "19/500", REFUSED},
          Case{"two words", "\u738b\u56fd \u738b\u56fd", "13/500", ""},
          Case{"punctuation inside", "\u738b\u56fd\uff0c\u738b", "12/500", ""},
          Case{"600 bytes", wide, "600/500", std::string(MANAGE) + "allianceMax"},
          Case{"one word", "\u738b\u56fd\u5927\u6cb3", "12/500", ""}}) {
        SCOPED_TRACE(c.what);
        // The field takes all 600 bytes and the counter says so; the limit is applied only on
        // confirming.
        type(page->input(), c.text);
        EXPECT_EQ(page->counterText()->text(), c.counter);
        tap(page->confirmButton());
        // Taking the requests also removes them, so each case sees only its own.
        const auto asked = sent(c.toast.empty() ? 1 : 0);
        if (c.toast.empty()) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
            EXPECT_EQ(action(asked[0]), 4u);
            EXPECT_EQ(announcement(asked[0]), c.text);
            EXPECT_TRUE(toasts().empty());
            // Held back until the answer, so a second tap cannot send the same change twice.
            EXPECT_FALSE(page->confirmButton()->enabled()) << "the confirm waits for the answer";
            // A refusal keeps the editor and its text, and lets the player confirm again.
            settingsReply(4, 0, "", 9);
            // Closes a dialog the refusal may have raised, so that none stands over the page when
            // the next case taps.
            engine::JAlert::closeAll();
            frame();
            EXPECT_TRUE(page->confirmButton()->enabled());
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(page->input()->text(), c.text) << "the text stays";
        }
    }
    tap(page->clearButton());
    EXPECT_TRUE(page->input()->text().empty());
    EXPECT_EQ(page->counterText()->text(), "0/500");
    EXPECT_TRUE(openPanel<AllianceSubManageMediator>()) << "the clear button keeps the page";
    // Result 0 this time. The reply's own text is what gets stored, not the editor's, which was
    // cleared just before.
    settingsReply(4, 0, "River");
    frame();
    EXPECT_EQ(game::AllianceData::getInstance().szAnnounce1, "River");
    EXPECT_FALSE(openPanel<AllianceSubManageMediator>()) << "the success closes the host";
}

TEST_F(AllianceManagePagesTest, RecruitmentButtonsMirrorTheSettingAndItsReply) {
    member(41, 5);
    struct Case {
        const char* what;
        bool known;
        int32_t setting;
        bool open, close;  // enabled
    };
    // 0 means open and any other value closed, so 7 behaves like 1. With no setting known the page
    // acts as if closed: only the open button can be pressed.
    for (const Case& c : {Case{"open", true, 0, false, true}, Case{"closed", true, 1, true, false},
                          Case{"another closed value", true, 7, true, false},
                          Case{"no settings reply yet", false, 0, true, false}}) {
        SCOPED_TRACE(c.what);
        // Brings the setting back to its state before any reply. The last case depends on this, as
        // it sets nothing itself.
        game::AllianceData::getInstance().dataDispose();
        if (c.known) game::AllianceData::getInstance().OpenRement = c.setting;
        auto page = pageOf<game::AllianceSubManagerOpenRement>(AllianceSubManageMediator::RECRUIT_PAGE);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->openButton()->enabled(), c.open);
        EXPECT_EQ(page->closeButton()->enabled(), c.close);
        // The host is removed by its class, so the next round builds a new page that reads the new
        // setting.
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false,
            game::PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
        frame();
    }
    // Set to open, because only then is the close button enabled and able to take the tap.
    game::AllianceData::getInstance().OpenRement = 0;
    auto page = pageOf<game::AllianceSubManagerOpenRement>(AllianceSubManageMediator::RECRUIT_PAGE);
    ASSERT_TRUE(page);
    tap(page->closeButton());
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_CREATE);
    EXPECT_EQ(action(asked[0]), 5u);
    // The new setting follows in the body: 1 for closed.
    EXPECT_EQ(field(asked[0], 4), 1u);
    EXPECT_FALSE(page->openButton()->enabled()) << "nothing changes before the reply";
    EXPECT_FALSE(page->closeButton()->enabled()) << "the switch pressed waits for the answer";
    // Tells waiting from being disabled by the setting, since both show as not enabled.
    EXPECT_TRUE(page->closeButton()->cooling());
    // Another action's reply changes nothing; that of action 5 does, and the page stays.
    settingsReply(8, 0);
    EXPECT_TRUE(page->closeButton()->cooling());
    // The setting is taken from the reply's first data field. With 1 the two buttons change places
    // and the waiting ends.
    settingsReply(5, 1);
    frame();
    EXPECT_TRUE(page->openButton()->enabled());
    EXPECT_FALSE(page->closeButton()->enabled());
    EXPECT_EQ(game::AllianceData::getInstance().OpenRement, 1);
    EXPECT_TRUE(openPanel<AllianceSubManageMediator>());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(AllianceManagePagesTest, FiveRanksForEveryMemberAndEachRanksRightsMarkedByTheirLowestRank) {
    // The highest and the lowest rank see the same five rows, so the list does not depend on the
    // player's own rank.
    for (int32_t own : {5, 1}) {
        SCOPED_TRACE(own);
        member(41, own);
        auto page = pageOf<game::AllianceSubManagerAuthPage>(AllianceSubManageMediator::AUTH_PAGE);
        ASSERT_TRUE(page);
        std::vector<std::string> names, icons;
        for (const auto& row : page->list()->items())
            if (auto rank = std::dynamic_pointer_cast<game::AllianceSubManagerAuthListItem>(row)) {
                names.push_back(rank->nameText()->text());
                icons.push_back(rank->icon()->url());
            }
        const std::string a = std::string(MANAGE) + "auto.";
        // From the leader down: position 0 is rank 5 and position 4 is rank 1, as the icons at
        // both ends confirm.
        EXPECT_EQ(names, (std::vector<std::string>{a + "leader", a + "general", a + "partial",
                                                   a + "centurion", a + "soldier"}));
        EXPECT_EQ(icons.front(), "alliance/rank5.img");
        EXPECT_EQ(icons.back(), "alliance/rank1.img");
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false,
            game::PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
        frame();
    }
    // Rights 1 to 5 are held from that rank up, right 6 from rank 4.
    struct Case {
        // Index of the row in the rank list; the rank it stands for is 5 minus this index.
        int32_t position;
        std::vector<std::string> marks;
    };
    const std::string y = game::AllianceAuthListItem::YES, n = game::AllianceAuthListItem::NO;
    // Position 1 is rank 4, which has rights 1 to 4 and also 6, but not 5. Position 2 is rank 3
    // and keeps 1 to 3. Position 4 is rank 1 and keeps only the first.
    for (const Case& c : {Case{0, {y, y, y, y, y, y}}, Case{1, {y, y, y, y, n, y}},
                          Case{2, {y, y, y, n, n, n}}, Case{4, {y, n, n, n, n, n}}}) {
        SCOPED_TRACE(c.position);
        auto page = pageOf<game::AllianceSubManagerAuthPage>(AllianceSubManageMediator::AUTH_PAGE);
        ASSERT_TRUE(page);
        auto row = std::dynamic_pointer_cast<game::AllianceSubManagerAuthListItem>(
            page->list()->items()[size_t(c.position)]);
        row->onClick();
        frame();
        auto rights = openPanel<game::AllianceAuthMediator>();
        ASSERT_TRUE(rights);
        EXPECT_EQ(rights->panel()->titleText()->text(), row->nameText()->text()) << "titled by the rank";
        std::vector<std::string> marks, texts;
        for (const auto& item : rights->skin()->page()->list()->items())
            if (auto right = std::dynamic_pointer_cast<game::AllianceAuthListItem>(item)) {
                marks.push_back(right->mark());
                texts.push_back(right->commentText()->text());
            }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(texts.front(), "right 1") << "ascending by id";
        // Removes this one panel and leaves the host open beneath it, as the check below confirms.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          std::shared_ptr<engine::Mediator>(rights));
        frame();
        EXPECT_TRUE(openPanel<AllianceSubManageMediator>()) << "back to the rank list";
    }
}

// A rank's rights stand in the panel's frame at every size: centred in it, and below its corner ornaments.
TEST_F(AllianceManagePagesTest, AtEverySizeTheRightsStandCentredInTheFrameBelowItsCorners) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the panel is opened, so that the panel is laid out for it.
        useAspect(aspect);
        member(41, 5);
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(
                engine::Mediator::create<game::AllianceAuthMediator>(1)));
        frame();
        auto rights = openPanel<game::AllianceAuthMediator>();
        ASSERT_TRUE(rights && rights->skin() && rights->skin()->page());
        const auto& show = rights->skin()->show();
        const auto bg = show->getChildByName("bg");
        ASSERT_TRUE(bg);
        // All boxes are taken against the same null target, so they share one coordinate space and
        // can be compared directly.
        const rt::Rectangle frameBox = bg->getBounds(nullptr);
        // The foot of the lower of the two ornaments. A missing one is passed over, and with
        // neither there the bound stays at 0.
        double cornersFoot = 0;
        for (const char* name : {"leftC", "rightC"})
            if (auto corner = show->getChildByName(name))
                cornersFoot = std::max(cornersFoot, corner->getBounds(nullptr).bottom());
        const auto items = rights->skin()->page()->list()->items();
        ASSERT_FALSE(items.empty());
        for (const auto& item : items) {
            const rt::Rectangle row = item->getBounds(nullptr);
            // Rows without a height take up no room, so there is nothing to compare.
            if (row.height <= 0) continue;
            // Half a unit is allowed for rounding in the layout, here and at both sides.
            EXPECT_GE(row.top() + 0.5, cornersFoot) << "under the corner ornaments";
            EXPECT_GE(row.left() + 0.5, frameBox.left()) << "left of the frame";
            EXPECT_LE(row.right(), frameBox.right() + 0.5) << "right of the frame";
            // As far from the frame's left edge as from its right.
            EXPECT_NEAR(row.left() - frameBox.left(), frameBox.right() - row.right(), 2.0);
        }
        // Closed before the next size, or the lookup there could find the panel laid out for this
        // one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(AllianceManagePagesTest, TwoRightsPagesOfDifferentRanksKeepTheirOwnMarksBuiltInEitherOrder) {
    member(41, 5);
    const std::string y = game::AllianceAuthListItem::YES, n = game::AllianceAuthListItem::NO;
    const std::map<int32_t, std::vector<std::string>> expected = {{0, {y, y, y, y, y, y}},
                                                                  {4, {y, n, n, n, n, n}}};
    // Each right's mark as the page shows it, scrolled from its top to its end.
    auto marksOf = [](game::AllianceLeaderAuthPage& page) {
        // Keyed by the right's index: a row seen at several scroll positions counts once, and the
        // marks come out in order of the rights however they were met.
        std::map<int, std::string> byRight;
        engine::JOpenList& list = *page.list();
        // Moves one row at a time in a view two rows high, so no row is passed over. The position
        // is held at the list's end, and the loop stops after that end has been drawn. A list that
        // needs no scrolling is drawn once.
        for (double top = 0;; top += game::AllianceAuthListItem::HEIGHT) {
            list.setVerticalScrollPosition(std::min(top, list.maxVerticalScrollPosition()));
            testsupport::renderToRecording(page);  // the list follows its view as it is drawn
            for (const auto& item : list.inViewItem())
                if (auto right = std::dynamic_pointer_cast<game::AllianceAuthListItem>(item))
                    byRight[right->index()] = right->mark();
            if (top >= list.maxVerticalScrollPosition()) break;
        }
        std::vector<std::string> marks;
        for (const auto& [index, mark] : byRight) marks.push_back(mark);
        return marks;
    };
    // Both pages stand before either is read. If they shared their marks, the page built last
    // would decide them for both, and running the two orders shows this whichever page comes last.
    for (const std::vector<int32_t>& order : {std::vector<int32_t>{0, 4}, std::vector<int32_t>{4, 0}}) {
        SCOPED_TRACE("built first: position " + std::to_string(order[0]));
        std::map<int32_t, std::shared_ptr<game::AllianceLeaderAuthPage>> pages;
        // Two rights high: the others come into view as a page scrolls.
        for (int32_t position : order)
            pages[position] = engine::ViewBaseSkin::create<game::AllianceLeaderAuthPage>(
                position, 500.0, 2 * game::AllianceAuthListItem::HEIGHT);
        for (int32_t position : order) {
            SCOPED_TRACE("position " + std::to_string(position));
            EXPECT_EQ(marksOf(*pages[position]), expected.at(position));
        }
        for (auto& [position, page] : pages) page->dispose();
    }
}

TEST_F(AllianceManagePagesTest, TheTransferAsksThenSendsOnceAndClosesTheHostAtOnce) {
    member(41, 5);
    auto opened = host(AllianceSubManageMediator::TRANSFER_PAGE);
    ASSERT_TRUE(opened);
    // Opening the host sends the member query by itself. It is taken out here, so that the later
    // checks see only what the transfer sends.
    const auto query = sent(1);
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(query[0].first, MEMBER_LIST);
    auto page = std::dynamic_pointer_cast<game::AllianceSubTransferLeaderPage>(opened->page());
    ASSERT_TRUE(page);
    // The members are put straight into the store in place of a reply, one at rank 4 and one at
    // rank 3.
    for (uint32_t id : {8002u, 8003u}) {
        auto vo = std::make_shared<game::AllianceMemberListVo>();
        vo->idUser = id;
        vo->nRank = id == 8002 ? 4 : 3;
        vo->szName = id == 8002 ? "Brenna" : "Corwin";
        game::AllianceMemberListData::getInstance().update(vo);
    }
    // Tells the open page that the members have changed; it then fills its list from the store.
    game::InterFaceManager::getInstance().update(&game::IAllianceTransferLeader::updateTransfer);
    ASSERT_EQ(page->list()->items().size(), 2u);
    // The second row is chosen on purpose: rank 3 stands below rank 4, and a transfer that took
    // the first row would send 8002.
    auto row = std::dynamic_pointer_cast<game::AllianceSubTransferLeaderListItem>(page->list()->items()[1]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameText()->text(), "Corwin");
    EXPECT_EQ(row->rankIcon()->url(), "alliance/rank3.img");
    // The button's name carries the member's id, the same 8003 that the request must hold.
    EXPECT_EQ(row->transferButton()->name(), "allianceTransfer:8003");
    tap(row->transferButton());
    EXPECT_EQ(dialogTitle(), "tips");
    press(engine::JAlert::CANNEL);
    // No request is expected after cancelling, and the row can be used again for the second try.
    EXPECT_TRUE(sent(0).empty());
    EXPECT_TRUE(openPanel<AllianceSubManageMediator>()) << "cancel keeps the page";
    tap(row->transferButton());
    press(engine::JAlert::OK);
    // Checked with no frame and no answer in between, so the host must close within the press
    // itself.
    EXPECT_FALSE(openPanel<AllianceSubManageMediator>()) << "closed before any reply";
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, ALLIANCE_MEMBER);
    EXPECT_EQ(action(asked[0]), 11u);
    EXPECT_EQ(field(asked[0], 4), 8003u);
    // One more frame gives a repeated request the chance to appear.
    frame();
    EXPECT_TRUE(sent(0).empty()) << "once";
}

}  // namespace
}  // namespace alliancepanel
