// The management pages against the test peer: the transfer's candidates
// from the peer's roster (the other members, ranks 4 down to 1, each rank
// in the reply's order, never the leader; only the members of this page's
// own query), and the alliance rename the peer refuses for a taken name
// and takes otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"
#include "game/net/session/EconomyLoopback.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"
#include "peer/PeerAllianceManage.h"
#include "support/UiPackSupport.h"

namespace {

using game::AllianceSubTransferLeaderListItem;
using game::AllianceSubTransferLeaderPage;

// The request for the main information. The rename test counts its frames to tell whether the
// client asked again.
constexpr uint16_t ALLIANCE_MAIN = 5109;

// Runs the client against the peer over the loopback, so the replies come from the peer's own
// world. A test changes that world before it logs in and then waits with pump() for what arrives.
class AllianceManageAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        // The stores are single instances that outlive a test, so they are cleared before the
        // login and once more at the end.
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // Returns before the peer's world exists. TearDown still runs then, which is why it tests
        // the page and resets pointers that may be null.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // The lists are given a reference to the world, so the world is made first and, in
        // TearDown, released last.
        world = std::make_unique<testpeer::PeerAlliance>(*peer);
        lists = std::make_unique<testpeer::PeerAllianceLists>(*peer, *world);
        testpeer::PeerAllianceManage::leadWithRoster(*peer, *world);
        testpeer::PeerAllianceManage::serveSettings(*peer, *world);
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        lists.reset();
        world.reset();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    // Opened as the host opens it: the query first, then the page.
    void openPage() {
        game::AllianceNetLogic::queryAllianceMemberList(game::CityData::player->allianceId);
        page = engine::ViewBaseSkin::create<AllianceSubTransferLeaderPage>(600, 900);
        // The first row shows that the reply has come; settle() then lets the rest finish before
        // the names are read.
        ASSERT_TRUE(pump([&] { return !page->list()->items().empty(); }));
        settle();
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        // Keeps the order of the list and passes over items that are not candidate rows.
        for (const auto& item : page->list()->items())
            if (auto row = std::dynamic_pointer_cast<AllianceSubTransferLeaderListItem>(item))
                names.push_back(row->nameText()->text());
        return names;
    }

    std::unique_ptr<testpeer::PeerAlliance> world;
    std::unique_ptr<testpeer::PeerAllianceLists> lists;
    std::shared_ptr<AllianceSubTransferLeaderPage> page;
};

TEST_F(AllianceManageAgainstThePeerTest, RanksFourToOneInReplyOrderWithoutTheLeader) {
    loginAndSettle();
    ASSERT_EQ(game::CityData::player->allianceId, testpeer::PeerAllianceManage::OWN_ALLIANCE);
    // A member shown before, who has left since, must not be offered.
    auto gone = std::make_shared<game::AllianceMemberListVo>();
    gone->idUser = 9999;
    // Rank 4 would put this member in the first group, so a leftover entry would show up plainly
    // among the names.
    gone->nRank = 4;
    gone->szName = "Left";
    game::AllianceMemberListData::getInstance().update(gone);
    openPage();
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{"Brenna", "Faye", "Corwin", "Dalla", "Edric", "Gunnar"}));
}

TEST_F(AllianceManageAgainstThePeerTest, ALeaderAloneHasNoCandidates) {
    // Emptied before the login, so the peer has only the leader to send.
    world->members.clear();
    loginAndSettle();
    game::AllianceNetLogic::queryAllianceMemberList(game::CityData::player->allianceId);
    // openPage() waits for a row and would fail here, so the query and the page are made by hand
    // in the same order.
    page = engine::ViewBaseSkin::create<AllianceSubTransferLeaderPage>(600, 900);
    // The reply holds the leader alone.
    ASSERT_TRUE(pump([] { return !game::AllianceMemberListData::getInstance().getRankData(5).empty(); }));
    settle();
    EXPECT_TRUE(page->list()->items().empty());
}

TEST_F(AllianceManageAgainstThePeerTest, ARenameToATakenNameIsRefusedAndAFreeOneTaken) {
    loginAndSettle();
    using testpeer::PeerAllianceManage;
    // Taken before the first attempt and used for both: the refusal must leave the count alone,
    // the success must raise it.
    const size_t mains = peer->frameCount(testpeer::Role::Game, ALLIANCE_MAIN);
    // The peer keeps this name as taken, so it answers with an error and its world stays as it
    // was.
    game::AllianceCreateNetLogic::setAllianceInitName("\u6cb3", PeerAllianceManage::TAKEN_NAME);
    EXPECT_NE(errorShown(), "(no error)") << "the refusal's error dialog";
    settle();
    EXPECT_EQ(world->name, "Wolves");
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, ALLIANCE_MAIN), mains)
        << "nothing asked after a refusal";
    game::AllianceCreateNetLogic::setAllianceInitName("\u6cb3", "\u6cb3\u8c37\u4e4b\u76df");
    // Waiting for the follow-up request also makes sure that the peer has handled the rename
    // before its world is read.
    ASSERT_TRUE(pump([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_MAIN) > mains; }))
        << "the success asks for the main information";
    EXPECT_EQ(world->name, "\u6cb3\u8c37\u4e4b\u76df");
    EXPECT_EQ(world->initials, "\u6cb3");
}

}  // namespace
