// The bookmarks' and the king's titles' road in the headless client against
// the local test peer, on the country map: a tile bookmarked from its pop-up
// with a typed name (the item prompt paid in gold), the list that arrives in
// two frames, the kind changed, the map moved to it, the bookmark deleted;
// then, the sample account crowned in this road's own world, a title given
// to the neighbour from the pop-up of his city and another taken from its
// holder. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "E2EFixture.h"
#include "SampleMap.h"
#include "Screen.h"
#include "peer/PeerBookmarks.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerMap.h"
#include "peer/PeerTitles.h"

namespace e2e {
namespace {

using testpeer::PeerBookmarks;
using testpeer::PeerMap;
using testpeer::PeerTitles;

class BookmarkRoadTest : public E2ETest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = sampleMapOptions();
        PeerTitles::crownSampleAccount(options);
        return options;
    }

    void SetUp() override {
        E2ETest::SetUp();
        peer->runClock();
        economy = std::make_unique<testpeer::PeerEconomy>(*peer, *playerState);
        economy->giveSampleAccount(static_cast<uint32_t>(peer->options().serverTimeMs / 1000));
        map = serveSampleMap(*peer);
        PeerBookmarks::giveSampleAccount(*map, economy->shop);
        PeerTitles::giveCourt(*map, economy->rankings);
    }

    void signInToMap(const Screen& screen) {
        startClient(screen.width, screen.height);
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
        ASSERT_TRUE(pressWhenShown("button_country"));
        ASSERT_TRUE(shownSoon(object(PeerMap::SAMPLE_FARM))) << "the farm was not drawn";
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    }

    static std::string object(uint64_t id) { return "mapObject" + std::to_string(id); }
    // The bookmark whose name holds the text.
    const testpeer::PeerBookmark* bookmark(const std::string& label) const {
        auto found = std::find_if(map->bookmarks.begin(), map->bookmarks.end(),
                                  [&](const auto& b) { return b.label.find(label) != std::string::npos; });
        return found == map->bookmarks.end() ? nullptr : &*found;
    }
    std::string picture(const std::string& view) const { return "bookmarks-" + view; }

    std::unique_ptr<testpeer::PeerEconomy> economy;
    std::unique_ptr<PeerMap> map;
};

TEST_F(BookmarkRoadTest, ATileIsBookmarkedListedChangedVisitedAndDeletedAndTheKingGivesAndTakesTitles) {
    const Screen screen{"PhoneLandscape", 1136, 640};
    ASSERT_NO_FATAL_FAILURE(signInToMap(screen));

    // The neighbour's city: the bookmark dialog proposes his name ("Bob"; a resource field's "1级农田"
    // would fail the strict test for its first digit), "Camp" typed into it where the finger lands,
    // the friend kind chosen over the proposed enemy, then the item prompt paid in gold.
    ASSERT_TRUE(shownSoon(object(PeerTitles::NEIGHBOUR_CITY))) << "the neighbour's city was not drawn";
    ASSERT_TRUE(command("press " + object(PeerTitles::NEIGHBOUR_CITY)));
    ASSERT_TRUE(pressWhenShown("collect.collectTitle")) << "no bookmark button on the city's pop-up";
    ASSERT_TRUE(pressWhenShown("collectName")) << "the bookmark dialog did not open";
    ASSERT_TRUE(command("type Camp"));
    ASSERT_TRUE(command("press collectKind0"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot(picture("dialog"));
    ASSERT_TRUE(command("press collectConfirm"));
    ASSERT_TRUE(pressWhenShown("useItemConfirm")) << "no item prompt";
    ASSERT_TRUE(until([&] { return bookmark("Camp") != nullptr; })) << "the bookmark was not added";
    const testpeer::PeerBookmark added = *bookmark("Camp");
    EXPECT_EQ(added.type, 1u);
    EXPECT_EQ(added.x, 81u);
    EXPECT_EQ(added.y, 349u);
    EXPECT_EQ(added.label.size(), 7u) << added.label;
    const std::string key = std::to_string(added.key);

    // The list: asked once, in two frames; the new bookmark after the sample friend.
    ASSERT_TRUE(until([&] { return !command("find collectConfirm"); })) << "the dialog stayed";
    ASSERT_TRUE(pressWhenShown("mainUi.mainButton.collect"));
    ASSERT_TRUE(shownSoon("collectGo" + std::to_string(PeerBookmarks::FIRST_KEY))) << "the friend tab";
    ASSERT_TRUE(shownSoon("collectGo" + key)) << "the new bookmark is not on the friend tab";
    ASSERT_TRUE(command("press collectEnemy"));
    ASSERT_TRUE(shownSoon("collectGo" + std::to_string(PeerBookmarks::FIRST_KEY + 1))) << "the enemy tab";
    ASSERT_TRUE(command("press collectFriend"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot(picture("list"));

    // Its kind changed to "other": it leaves the friend tab for the end of the other tab.
    ASSERT_TRUE(command("press collectEdit" + key));
    ASSERT_TRUE(pressWhenShown("collectKind2"));
    ASSERT_TRUE(command("press collectConfirm"));
    ASSERT_TRUE(until([&] { return bookmark("Camp") && bookmark("Camp")->type == 3; })) << "no edit";
    ASSERT_TRUE(until([&] { return !command("find collectGo" + key); })) << "still on the friend tab";
    ASSERT_TRUE(command("press collectPos"));
    ASSERT_TRUE(shownSoon("collectGo" + key));

    // Go: the panel closes and the map shows the tile.
    ASSERT_TRUE(command("press collectGo" + key));
    ASSERT_TRUE(until([&] { return !command("find collectPos"); })) << "the panel stayed";
    ASSERT_TRUE(shownSoon(object(PeerMap::SAMPLE_FARM)));

    // Deleted from the list, without a question.
    ASSERT_TRUE(pressWhenShown("mainUi.mainButton.collect"));
    ASSERT_TRUE(pressWhenShown("collectPos"));
    ASSERT_TRUE(pressWhenShown("collectDel" + key));
    ASSERT_TRUE(until([&] { return bookmark("Camp") == nullptr; })) << "not deleted";
    ASSERT_TRUE(until([&] { return !command("find collectGo" + key); })) << "the row stayed";
    ASSERT_TRUE(command("press collectPos"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("btn_back"));

    // The king on the neighbour's city: title 3 for Bob (who held 2), title 1 taken from Ann.
    ASSERT_TRUE(until([&] { return !command("find collectPos"); }));
    ASSERT_TRUE(shownSoon(object(PeerTitles::NEIGHBOUR_CITY))) << "the neighbour's city was not drawn";
    ASSERT_TRUE(command("press " + object(PeerTitles::NEIGHBOUR_CITY)));
    ASSERT_TRUE(pressWhenShown("map.country.titleOperation")) << "no title button for the king";
    ASSERT_TRUE(pressWhenShown("titleGive3")) << "the title panel";
    const auto& titles = economy->rankings.titles;
    ASSERT_TRUE(until([&] { return titles.count(3) && titles.at(3).owner == PeerTitles::BOB; }));
    EXPECT_FALSE(titles.count(2)) << "Bob keeps one title";
    ASSERT_TRUE(shownSoon("titleGive2")) << "his former title shows as free";
    ASSERT_TRUE(pressWhenShown("titleTake1"));
    ASSERT_TRUE(until([&] { return !titles.count(1); })) << "Ann's title was not taken";
    ASSERT_TRUE(shownSoon("titleGive1"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot(picture("titles"));

    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

}  // namespace
}  // namespace e2e
