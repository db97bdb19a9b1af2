// The join tab against the test peer's 25 alliances: pages of ten fetched
// once each and in the order visited (each request naming every alliance
// already held), totals of 0 and 10, the search and its cancel, the member
// limits by gift level, a closed alliance's button off at the press, rows
// reused across pages and a refused list request that frees its page.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "AllianceSamples.h"
#include "engine/configs/StageConstants.h"
#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JSrocllText.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/net/support/WireBytes.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAlliances.h"
#include "runtime/anim/Juggler.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/controls/TextInput.h"
#include "support/TestPaths.h"

namespace {

using game::AllianceJoinListItem;
using game::AllianceJoinTabPage;
using testpeer::PeerAlliances;

constexpr uint16_t ALLIANCE_LIST = 5107, ALLIANCE_SEARCH = 5085, ALLIANCE_MEMBER = 5101;

class AllianceJoinTabAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // The headline strips run on the frame juggler.
        engine::StageConstants::juggler = std::make_shared<rt::Juggler>();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
            "<language>" + alliancepanel::keyTree(alliancepanel::kAllianceKeys) + "</language>"));
        game::AllianceViewState::getInstance().dataDispose();
        // The emblems of the sample's picture rows; 99 has none.
        auto rows = std::make_shared<game::MyStaticData>();
        alliancesamples::addEmblems(*rows);
        engine::Pools::staticData = rows;
        list = std::make_unique<PeerAlliances>(*peer);
        world = std::make_unique<testpeer::PeerAlliance>(*peer);
        list->alliances = PeerAlliances::sampleWorld();
        for (const auto& a : list->alliances) world->alliances[a.id] = a.recruit == 0;
    }
    void TearDown() override {
        if (tab) tab->dispose();
        tab.reset();
        world.reset();
        list.reset();
        engine::Pools::staticData = nullptr;
        engine::StageConstants::juggler = nullptr;
        game::AllianceViewState::getInstance().dataDispose();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    // The tab built as its first selection builds it, with its first page shown.
    void openTab() {
        const size_t before = peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST);
        tab = engine::ViewBaseSkin::create<AllianceJoinTabPage>(600, 800);
        tab->initView();
        ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST) > before; }));
        ASSERT_TRUE(pump([&] { return !tab->list()->datas().empty() || tab->emptyText()->visible(); }));
        settle();
    }
    // The alliance ids each list request named, and the count it wanted.
    struct Asked {
        uint32_t wanted;
        std::vector<uint32_t> held;
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked() const {
        std::vector<Asked> out;
        for (const auto& frame : peer->frames(testpeer::Role::Game, ALLIANCE_LIST)) {
            const auto body = frame.body();
            Asked a{uint32_t(body[0] | body[1] << 8 | body[2] << 16 | body[3] << 24), {}};
            const size_t count = body[6] | body[7] << 8;
            for (size_t i = 0; i < count; ++i) {
                const size_t at = 8 + 4 * i;
                a.held.push_back(body[at] | body[at + 1] << 8 | body[at + 2] << 16 |
                                 uint32_t(body[at + 3]) << 24);
            }
            out.push_back(a);
        }
        return out;
    }
    std::vector<uint32_t> shownIds() const {
        std::vector<uint32_t> ids;
        for (const auto& value : tab->list()->datas()) ids.push_back(uint32_t(std::any_cast<int32_t>(value)));
        return ids;
    }
    static std::vector<uint32_t> idsFrom(size_t from, size_t count) {
        std::vector<uint32_t> ids;
        const auto world = PeerAlliances::sampleWorld();
        for (size_t i = from; i < from + count && i < world.size(); ++i) ids.push_back(world[i].id);
        return ids;
    }
    // The row of an alliance shown, the list scrolled to it (rows exist only for those in view).
    std::shared_ptr<AllianceJoinListItem> row(uint32_t id) const {
        const auto& list = tab->list();
        const auto ids = shownIds();
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end() || size_t(found - ids.begin()) >= list->shownCount()) return nullptr;
        const int index = int(found - ids.begin());
        if (!list->itemAt(index)) {
            list->validate();
            list->setVerticalScrollPosition(
                std::min(double(list->itemTop(index)), list->maxVerticalScrollPosition()));
        }
        auto r = std::dynamic_pointer_cast<AllianceJoinListItem>(list->itemAt(index));
        return r && uint32_t(r->allianceId()) == id ? r : nullptr;
    }
    std::vector<bool> pageButtonsShown() const {
        std::vector<bool> shown;
        for (const auto& b : tab->pageButtons()) shown.push_back(b->visible());
        return shown;
    }
    // A page button; a page not held yet is shown once its reply is in.
    void press(AllianceJoinTabPage::PageButton button, bool asks = true) {
        const size_t before = peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST);
        const auto shown = shownIds();
        tab->onPageButton(button);
        if (asks) {
            ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST) > before; }));
            ASSERT_TRUE(pump([&] { return shownIds() != shown; }));
        }
        settle();
    }

    std::unique_ptr<PeerAlliances> list;
    std::unique_ptr<testpeer::PeerAlliance> world;
    std::shared_ptr<AllianceJoinTabPage> tab;
};

TEST_F(AllianceJoinTabAgainstThePeerTest, PagesOverTwentyFiveAreFetchedOnceInTheOrderVisited) {
    loginAndSettle();
    openTab();
    EXPECT_EQ(asked(), (std::vector<Asked>{{10, {}}}));
    EXPECT_EQ(shownIds(), idsFrom(0, 10));
    EXPECT_EQ(tab->pageBox()->text(), "页码:1");
    EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{false, false, true, true}));
    // Last: the remaining five, past page 0's ids.
    press(AllianceJoinTabPage::LAST);
    EXPECT_EQ(asked().back(), (Asked{5, idsFrom(0, 10)}));
    EXPECT_EQ(shownIds(), idsFrom(10, 5));
    EXPECT_EQ(tab->pageBox()->text(), "页码:3");
    EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{true, true, false, false}));
    // Previous: page 1, ten past the ids of pages 0 and 2.
    press(AllianceJoinTabPage::PREVIOUS);
    std::vector<uint32_t> held = idsFrom(0, 10);
    for (uint32_t id : idsFrom(10, 5)) held.push_back(id);
    EXPECT_EQ(asked().back(), (Asked{10, held}));
    EXPECT_EQ(shownIds(), idsFrom(15, 10));
    EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{true, true, true, true}));
    // First: page 0 is held, nothing is asked.
    press(AllianceJoinTabPage::FIRST, false);
    EXPECT_EQ(asked().size(), 3u);
    EXPECT_EQ(shownIds(), idsFrom(0, 10));
    EXPECT_EQ(tab->pageBox()->text(), "页码:1");
}

TEST_F(AllianceJoinTabAgainstThePeerTest, TotalsOfNoneAndOnePage) {
    struct Case {
        size_t alliances;
        bool emptyText, pageBox;
    };
    loginAndSettle();
    for (const Case& c : {Case{0, true, false}, Case{10, false, true}}) {
        SCOPED_TRACE(c.alliances);
        list->alliances = PeerAlliances::sampleWorld();
        list->alliances.resize(c.alliances);
        openTab();
        EXPECT_EQ(tab->emptyText()->visible(), c.emptyText);
        if (c.emptyText) {
            EXPECT_EQ(tab->emptyText()->text(), "alliance.noJoinAlliance.joinAlliance.joinNoAllianceDes");
        }
        EXPECT_EQ(tab->pageBox()->visible(), c.pageBox);
        if (c.pageBox) {
            EXPECT_EQ(tab->pageBox()->text(), "页码:1");
        }
        EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(shownIds().size(), c.alliances);
        tab->dispose();
        tab.reset();
    }
}

TEST_F(AllianceJoinTabAgainstThePeerTest, SearchEditAndCancel) {
    loginAndSettle();
    openTab();
    auto& state = game::AllianceViewState::getInstance();
    // An empty input outside search mode does nothing.
    tab->onSearch();
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, ALLIANCE_SEARCH), 0u);
    EXPECT_FALSE(state.isSearch);
    tab->input()->setText("Wolv");
    tab->onSearch();
    ASSERT_TRUE(pump([] { return !game::AllianceSearchInfoData::getInstance().list().empty(); }));
    settle();
    EXPECT_TRUE(state.isSearch);
    EXPECT_EQ(tab->searchButton()->text(), "alliance.hasJoinAlliance.cancel");
    EXPECT_EQ(shownIds(), std::vector<uint32_t>{41});
    EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(tab->pageBox()->visible());
    auto wolves = row(41);
    ASSERT_TRUE(wolves);
    EXPECT_EQ(wolves->nameText()->text(), "[WLF]Wolves");
    // Another text: the search caption, the results stay; pressing searches it.
    tab->input()->setText("Nothi");
    EXPECT_FALSE(state.isSearch);
    EXPECT_EQ(tab->searchButton()->text(), "alliance.hasJoinAlliance.search");
    EXPECT_EQ(shownIds(), std::vector<uint32_t>{41});
    tab->onSearch();
    ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_SEARCH) == 2; }));
    ASSERT_TRUE(pump([&] { return tab->emptyText()->visible(); }));
    EXPECT_EQ(tab->emptyText()->text(), "alliance.noJoinAlliance.joinAlliance.joinNoSeachAllianceDes");
    EXPECT_TRUE(shownIds().empty());
    // An emptied input turns to cancel; pressing returns to the current page.
    tab->input()->setText("");
    EXPECT_TRUE(state.isSearch);
    EXPECT_EQ(tab->searchButton()->text(), "alliance.hasJoinAlliance.cancel");
    tab->onSearch();
    EXPECT_FALSE(state.isSearch);
    EXPECT_EQ(tab->searchButton()->text(), "alliance.hasJoinAlliance.search");
    EXPECT_EQ(shownIds(), idsFrom(0, 10));
    EXPECT_TRUE(tab->pageBox()->visible());
    EXPECT_EQ(pageButtonsShown(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, ALLIANCE_SEARCH), 2u);
}

TEST_F(AllianceJoinTabAgainstThePeerTest, RowsShowMemberLimitsFullNumbersAndTheirButtons) {
    loginAndSettle();
    openTab();
    struct Case {
        uint32_t id;
        const char* name;
        const char* members;
        const char* button;
    };
    // Gift level 2 gives 60, level 0 gives 40, level 3 gives 70; level 6 and above 100.
    for (const Case& c :
         {Case{41, "(WLF) Wolves", "alliance.word65/60", "alliance.noJoinAlliance.joinAlliance.applyEnter"},
          Case{42, "(RVN) Ravens", "alliance.word63/50", "alliance.noJoinAlliance.joinAlliance.apply"},
          Case{43, "(FUL) Fullhall", "alliance.word640/40", "alliance.noJoinAlliance.joinAlliance.apply"},
          Case{44, "(NOE) Noemblem", "alliance.word612/70",
               "alliance.noJoinAlliance.joinAlliance.applyEnter"},
          Case{49, "(A5) Alliance 5", "alliance.word68/90",
               "alliance.noJoinAlliance.joinAlliance.applyEnter"},
          Case{50, "(A6) Alliance 6", "alliance.word69/100", "alliance.noJoinAlliance.joinAlliance.apply"}}) {
        SCOPED_TRACE(c.id);
        auto r = row(c.id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nameText()->text(), c.name);
        EXPECT_EQ(r->membersText()->text(), c.members);
        EXPECT_EQ(r->joinButton()->text(), c.button);
        EXPECT_TRUE(r->joinButton()->enabled());
    }
    // Past 32 bits, in full.
    EXPECT_EQ(row(43)->killsText()->text(), "alliance.word44000000000");
    EXPECT_EQ(row(43)->powerText()->text(), "alliance.word79000000000");
    // A headline "0" leaves the strip empty and still, and shows no empty tag.
    EXPECT_FALSE(row(42)->headline()->running());
    EXPECT_FALSE(row(42)->headline()->visible());
    EXPECT_TRUE(row(41)->headline()->running());
    EXPECT_TRUE(row(41)->headline()->visible());
    // An emblem without its picture row: none shown.
    EXPECT_FALSE(row(44)->emblem()->visible());
    // The closed alliance's button turns off at the press; the open one is locked until the answer.
    row(42)->onJoin();
    EXPECT_FALSE(row(42)->joinButton()->enabled());
    EXPECT_EQ(row(42)->joinButton()->text(), "alliance.noJoinAlliance.joinAlliance.applyCancel");
    ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_MEMBER) == 1; }));
    row(41)->onJoin();
    EXPECT_FALSE(row(41)->joinButton()->enabled());
    ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_MEMBER) == 2; }));
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    EXPECT_TRUE(pump([&] { return !locks.isCoolDown(game::CdFlag::MEMBER); })) << "the answer ends the lock";
}

TEST_F(AllianceJoinTabAgainstThePeerTest, AReusedRowIsResetAndARefusedListFreesItsPage) {
    loginAndSettle();
    openTab();
    // The rows of page 0 move to page 2's alliances: none keeps the last one's headline or emblem.
    auto noEmblem = row(44);
    ASSERT_TRUE(noEmblem);
    noEmblem->setData(int32_t(41));
    EXPECT_EQ(noEmblem->nameText()->text(), "(WLF) Wolves");
    EXPECT_TRUE(noEmblem->emblem()->visible());
    noEmblem->setData(int32_t(44));
    EXPECT_EQ(noEmblem->nameText()->text(), "(NOE) Noemblem");
    EXPECT_FALSE(noEmblem->emblem()->visible()) << "the Wolves' emblem stayed";
    noEmblem->setData(int32_t(42));
    EXPECT_FALSE(noEmblem->headline()->running());
    // A record that is gone shows an empty row whose button joins nothing.
    noEmblem->setData(int32_t(999));
    EXPECT_EQ(noEmblem->nameText()->text(), "");
    EXPECT_FALSE(noEmblem->joinButton()->visible());
    EXPECT_EQ(noEmblem->allianceId(), 0);

    // A refusal of the next page's request: the page may be asked for again.
    auto& pages = game::AllianceListRespondInfoData::getInstance();
    pages.queryIndex = 1;
    ASSERT_FALSE(pages.pushIndex(1));
    nettest::WireBytes refusal;
    refusal.u32(0).u16(4);
    rt::ByteArray bytes(refusal.bytes(), rt::Endian::Little);
    game::AllianceListReceive().processor(bytes);
    EXPECT_FALSE(pages.pushIndex(1)) << "the refused page stayed held";
}

}  // namespace
