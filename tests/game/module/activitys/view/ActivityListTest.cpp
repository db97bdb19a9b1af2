// The activity list: one row per announced activity in the order of
// arrival, each with the badge, words, countdown and colour of its phase,
// following the clock and the server's pushes; a tap opens the detail, or
// for the alliance activity asks the player to join an alliance first.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/activitys/ActivityDefailMediator.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/activitys/view/ActivityDefailSkin.h"
#include "game/module/activitys/view/ActivityListFixture.h"
#include "game/net/support/MessageRows.h"
#include "runtime/codec/ByteArray.h"

namespace activitytest {
namespace {

using game::ActivityItem;
using game::TypeTexts;

// Looks a key up under the same prefix the rows use, so expected words come from the loaded
// language text instead of being spelled out in each test.
std::string itemWord(const std::string& key) {
    return TypeTexts::word(std::string(ActivityItem::TEXTS) + key);
}

// Adds no set-up of its own: the inherited one registers the types 1002 to 1008 but announces
// none, so a test that needs rows stores windows before it opens the list.
class ActivityListTest : public ActivityListFixture {};

// Each case opens a new list on a single window and looks at the row twice: as first drawn, then
// after one clock event. The time itself stays at kNow, so between the two looks only the words
// may differ.
TEST_F(ActivityListTest, ARowShowsTheBadgeWordsCountdownAndColourOfItsPhase) {
    // The three times are seconds relative to kNow, negative for the past; firstWords and
    // laterWords are keys for itemWord, not the words themselves.
    struct Case {
        const char* what;
        int64_t prepare, start, end;
        const char* badge;
        const char* firstWords;
        const char* laterWords;
        std::string countdown;
        uint32_t colour;
    };
    // The preparing phase sets no colour of its own, so its rows are expected to keep the text
    // field's default. That holds here because every case gets a newly opened row.
    const uint32_t unchanged = engine::JTextField::DEFAULT_COLOR;
    // The cases sit on the edges of the phases: a start or an end equal to now still belongs to
    // the earlier phase, and an end of -1 is over. 3661 seconds give 01:01:01, and 90061 is 86400
    // + 3661, hence one day and the same clock. The upcoming case would read 00:05:00 if it
    // counted to its preparation at 300 instead of its start at 3600.
    const std::vector<Case> cases = {
        {"running counts to its end", -200, -100, 3661, "img_activityStartBig", "des5", "des8", "01:01:01",
         0xAE5C12},
        {"running for more than a day shows the days in the language's word", -200, -100, 90061,
         "img_activityStartBig", "des5", "des8", "1" + game::TypeTexts::word("time.day") + " 01:01:01",
         0xAE5C12},
        {"preparing counts to its start and keeps the colour", -10, 600, 7200, "img_activityRightNowBig",
         "des4", "des9", "00:10:00", unchanged},
        {"at its start second still preparing", -10, 0, 7200, "img_activityRightNowBig", "des4", "des9",
         "00:00:00", unchanged},
        {"upcoming counts to its start, not its preparation", 300, 3600, 7200, "img_activityNoneBig", "des6",
         "des10", "01:00:00", 0x7C0601},
        {"at its end second still running", -7200, -3600, 0, "img_activityStartBig", "des5", "des8",
         "00:00:00", 0xAE5C12},
        {"ended, with nothing to count", -7200, -3600, -1, "img_activityNoneBig", "des3", "des7", "",
         0x7C0601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the window of the previous case, so that row 0 can only come from this one.
        game::ActivityData::getInstance().dataDispose();
        window(1003, c.prepare, c.start, c.end);
        auto list = openList();
        ASSERT_TRUE(list);
        auto item = row(*list, 0);
        ASSERT_TRUE(item);
        EXPECT_STREQ(item->badgeName(), c.badge);
        EXPECT_EQ(item->phaseText()->text(), itemWord(c.firstWords));
        EXPECT_EQ(item->countdownText()->text(), c.countdown);
        EXPECT_EQ(item->countdownText()->color(), c.colour);
        // Sends the second's event without moving the clock, which takes the row from its first
        // words to its later ones within the same phase.
        tick();
        EXPECT_EQ(item->phaseText()->text(), itemWord(c.laterWords))
            << "every later refresh has its own words";
        EXPECT_STREQ(item->badgeName(), c.badge);
        // Closing the list and running a frame lets the next case start from a new row; one that
        // had already ticked would show the later words straight away.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// The start equals now, so the row opens as preparing; one second later 3600 - 1 = 3599 seconds
// remain, shown as 00:59:59.
TEST_F(ActivityListTest, TheRowMovesOnFromPreparingToRunningOneSecondAfterTheStart) {
    window(1005, -60, 0, 3600);
    auto list = openList();
    auto item = row(*list, 0);
    ASSERT_TRUE(item);
    EXPECT_STREQ(item->badgeName(), "img_activityRightNowBig");
    // Moving the clock and announcing it are separate steps: setNow changes the time the row
    // reads, and tick makes it read again.
    setNow(citypanel::kNow + 1);
    tick();
    EXPECT_STREQ(item->badgeName(), "img_activityStartBig");
    EXPECT_EQ(item->phaseText()->text(), itemWord("des8"));
    EXPECT_EQ(item->countdownText()->text(), "00:59:59");
    EXPECT_EQ(item->countdownText()->color(), 0xAE5C12u);
}

// A row is refreshed by two routes, the server's push and the clock, and the badge follows only
// the second. The checks between the push and the tick keep the two apart.
TEST_F(ActivityListTest, AStartPushChangesTheRowsWordsAndCountdownAtOnceAndItsBadgeAtTheNextSecond) {
    window(1002, 300, 3600, 7200);
    auto list = openList();
    auto item = row(*list, 0);
    ASSERT_TRUE(item);
    EXPECT_STREQ(item->badgeName(), "img_activityNoneBig");

    // The server opens the activity early: a start push through the 5013 reader.
    game::ActivityTimeReceiveVo start;
    // The values stand in the order type, preparation, start, end. With the start 10 seconds ago
    // and the end 120 seconds ahead the activity is running and counts from 00:02:00.
    start.vos = {std::make_shared<game::ActivityTimeVo>(
        game::ActivityTimeVo{1002, uint32_t(citypanel::kNow - 20), uint32_t(citypanel::kNow - 10),
                             uint32_t(citypanel::kNow + 120)})};
    // The push is encoded and decoded again so that it takes the reader's own path to the open
    // row. No frame or tick follows before the next checks, so the row must have changed by the
    // time processor returns.
    rt::ByteArray bytes(nettest::replyOf(1, 0, start), rt::Endian::Little);
    game::ActivityTimeReceive reader;
    reader.processor(bytes);

    // The words are des8, not des5, because the row already had its first refresh when the list
    // opened.
    EXPECT_EQ(item->phaseText()->text(), itemWord("des8"));
    EXPECT_EQ(item->countdownText()->text(), "00:02:00");
    EXPECT_STREQ(item->badgeName(), "img_activityNoneBig") << "the badge waits for the clock";
    tick();
    EXPECT_STREQ(item->badgeName(), "img_activityStartBig");
    EXPECT_EQ(item->countdownText()->color(), 0xAE5C12u);
}

// With no activity known the list says so between the description and the legend, at every size; a list
// of activities shows its rows alone.
TEST_F(ActivityListTest, AtEverySizeAnEmptyListSaysSoBetweenTheDescriptionAndTheLegend) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        // The empty pass has to come first: the window stored for the second pass stays until the
        // store is cleared at the end of this size.
        for (bool known : {false, true}) {
            if (known) window(1002, -10, -5, 100);
            auto list = openList();
            ASSERT_TRUE(list);
            const auto& skin = *list->skin();
            ASSERT_TRUE(skin.emptyText());
            EXPECT_EQ(skin.emptyText()->visible(), !known);
            // The words are set on both passes; only their visibility depends on whether an
            // activity is known.
            EXPECT_EQ(skin.emptyText()->text(), "暂无限时活动，敬请期待");
            const rt::Rectangle words = skin.emptyText()->getBounds(nullptr);
            // Both sides are in global coordinates, and the half unit allows for rounding in the
            // layout.
            EXPECT_GE(words.top() + 0.5, skin.list()->localToGlobal(rt::Point{0, 0}).y)
                << "over the description";
            EXPECT_GE(words.left() + 0.5, 0);
            EXPECT_LE(words.right(), aspect.width + 0.5);
            EXPECT_LE(words.bottom(), aspect.height + 0.5);
            engine::PanelManager::instance().removeAllPanel();
            frame();
        }
        // Without this the window of the second pass would still be there at the next size, and
        // its empty pass would find a row.
        game::ActivityData::getInstance().dataDispose();
    }
}

// The types arrive as 1006, 1002, 1004, an order that sorting by number in either direction would
// not give.
TEST_F(ActivityListTest, TheListHoldsTheTypesKnownWhenItOpensInTheirOrderOfArrival) {
    window(1006, -10, -5, 100);
    window(1002, -10, -5, 100);
    window(1004, -10, -5, 100);
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->skin()->titleText()->text(), TypeTexts::word(game::ActivitysMediator::TITLE));
    std::vector<uint32_t> types;
    // The list holds its entries as std::any, and this cast needs exactly uint32_t: an entry of
    // another integer type would throw.
    for (const std::any& value : list->skin()->list()->datas())
        types.push_back(std::any_cast<uint32_t>(value));
    EXPECT_EQ(types, (std::vector<uint32_t>{1006, 1002, 1004}));
    // The rows in view show their types' names.
    EXPECT_EQ(row(*list, 0)->nameText()->text(), TypeTexts::dbName("activityName1006"));
    EXPECT_EQ(row(*list, 1)->nameText()->text(), TypeTexts::dbName("activityName1002"));
    // Guards the comparison above, which would also pass if the name were missing and both sides
    // were empty.
    EXPECT_NE(row(*list, 1)->nameText()->text(), "");
    EXPECT_EQ(row(*list, 1)->icon()->url(), "activity/1002.img");

    window(1008, -10, -5, 100);
    EXPECT_EQ(list->skin()->list()->datas().size(), 3u)
        << "a type that arrives later waits for the next opening";

    // A recycled row takes its new type's name and phase.
    auto item = row(*list, 0);
    // Type 1008 has both an activities row and the running window stored just above, so the reused
    // row can show a name as well as a phase.
    item->setData(uint32_t(1008));
    EXPECT_EQ(item->nameText()->text(), TypeTexts::dbName("activityName1008"));
    EXPECT_EQ(item->type(), std::optional<uint32_t>(1008));
    EXPECT_STREQ(item->badgeName(), "img_activityStartBig");
}

// Covers the two halves a row depends on separately: first the activities row is missing while the
// window exists, then the window goes too.
TEST_F(ActivityListTest, ARowWithoutARowOrWindowShowsWhatItCanAndClosingStopsEveryRow) {
    store->activities.clear();
    window(1003, -10, -5, 100);
    auto list = openList();
    auto item = row(*list, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->nameText()->text(), "") << "no activities row: no name";
    EXPECT_EQ(item->icon()->url(), "");
    EXPECT_STREQ(item->badgeName(), "img_activityStartBig") << "the window still gives the phase";

    // The store emptied while the list is open: the row keeps what it shows.
    game::ActivityData::getInstance().dataDispose();
    // Taken before the tick, which would otherwise move a running row from its first words to its
    // later ones; equal words show that a row without a window is left alone.
    const std::string words = item->phaseText()->text();
    tick();
    EXPECT_EQ(item->phaseText()->text(), words);

    // The test's own pointer keeps the row alive after the list has closed, so it can be asked
    // before and after whether it still listens.
    EXPECT_TRUE(item->listensToClock());
    engine::PanelManager::instance().removeAllPanel();
    frame();
    EXPECT_FALSE(item->listensToClock()) << "a closed list's rows leave the clock";
    // A broadcast after closing reaches no disposed row.
    game::InterFaceManager::getInstance().update(&game::IactivityTime::updateActivityTime);
}

TEST_F(ActivityListTest, TheAllianceActivityAsksToJoinAnAllianceAndEveryOtherRowOpensItsDetail) {
    window(1004, -10, -5, 100);
    window(1003, -10, -5, 100);
    std::vector<uint32_t> asked;
    // Declared after the vector it writes to, so it is destroyed before it.
    rt::ScopedListener opened =
        engine::Pools::eventDispatcher->addEventListener(game::ViewManager::ADD_PANEL, [&](rt::Event& e) {
            // Opening the list sends ADD_PANEL too. The pointer form of any_cast gives null for a
            // payload of another type instead of throwing, and the second cast passes over other
            // windows.
            if (auto* m = std::any_cast<std::shared_ptr<engine::Mediator>>(&e.data()))
                if (auto window = std::dynamic_pointer_cast<game::ActivityDefailMediator>(*m))
                    asked.push_back(window->skin()->type());
        });
    auto list = openList();
    ASSERT_TRUE(list);

    // Zero stands for no alliance. Row 0 is type 1004, the first to arrive, so this tap must give
    // the toast and open nothing.
    game::CityData::player->allianceId = 0;
    row(*list, 0)->onClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{itemWord("joinAlliance")});
    EXPECT_TRUE(asked.empty());

    // Tapped while the player still has no alliance, which shows that type 1003 does not ask for
    // one; only then does the player join and row 0 open.
    row(*list, 1)->onClick();
    game::CityData::player->allianceId = 7;
    row(*list, 0)->onClick();
    EXPECT_EQ(asked, (std::vector<uint32_t>{1003, 1004})) << "each row opens the detail window of its type";
    EXPECT_EQ(toasts().size(), 1u);
}

// No window is stored, so this also shows that the legend does not depend on there being any rows.
TEST_F(ActivityListTest, TheLegendShowsThreeBadgesInTheOrderRunningPreparingNotRunning) {
    auto list = openList();
    ASSERT_TRUE(list);
    const auto& skin = *list->skin();
    EXPECT_EQ(skin.desText()->text(), TypeTexts::word("activity.activitysSkin.des1"));
    EXPECT_EQ(skin.legendTitle()->text(), TypeTexts::word("activity.activitysSkin.des2"));
    const std::vector<std::string> words = {TypeTexts::word("activity.activitysSkin.des3"),
                                            TypeTexts::word("activity.activitysSkin.des4"),
                                            TypeTexts::word("activity.activitysSkin.des5")};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skin.legendTexts()[i]->text(), words[i]);
        EXPECT_EQ(skin.legendTexts()[i]->color(), 0x49200Cu);
        ASSERT_TRUE(skin.legendBadges()[i]);
        // Left to right on one line.
        EXPECT_EQ(skin.legendBadges()[i]->y(), skin.legendBadges()[0]->y());
        // The first badge has no text to its left; each later one must start to the right of where
        // the previous text starts.
        if (i) {
            EXPECT_GT(skin.legendBadges()[i]->x(), skin.legendTexts()[i - 1]->x());
        }
    }
    // Ties the badge pictures to the same positions as the words checked above.
    EXPECT_STREQ(game::ActivitysSkin::LEGEND[0].badge, "img_activityStartSmall");
    EXPECT_STREQ(game::ActivitysSkin::LEGEND[1].badge, "img_activityRightNowSmall");
    EXPECT_STREQ(game::ActivitysSkin::LEGEND[2].badge, "img_activityNoneSmall");
}

}  // namespace
}  // namespace activitytest
