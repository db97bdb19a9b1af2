// The alliance statistics page (hub page 6): built 300 ms after it opens
// (nothing when disposed first), the power block in whole-number order with
// ties by rank and store order, the data and top-list blocks by label
// position with "0" for a missing line and the reply's "no" for 999999,
// and every block redrawn at either reply.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "game/customUI/others/DetailBlocks.h"
#include "game/customUI/others/WaitHint.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentDataPage.h"
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentPage.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace alliancepanel {
namespace {

using game::DetailLine;
using Lines = std::vector<DetailLine>;

constexpr const char* DETAIL = "alliance.hasJoinAlliance.allianceDetail.";
// Each letter is one row of the data block, and its place gives the line type it takes: `a` reads
// type 1 and `j` reads type 10. Ten letters, so a full block has ten rows.
constexpr const char* NOMAL_LABELS = "abcdefghij";
// The three rows of the top-list block, whose places count from 101: `a` reads type 101 and `c`
// reads type 103.
constexpr const char* TOP_LABELS = "abc";

// Gives the full language key of one data label. The tests compare it directly with the label a
// block shows, since the test language shows a key as its own text.
std::string nomal(char c) {
    return std::string(DETAIL) + "allianceNomalData." + c;
}
std::string top(char c) {
    return std::string(DETAIL) + "allianceTopData." + c;
}

// Extends a copy of the shared alliance keys with the page's titles, its thirteen row labels and
// "no", the word that a reply value of 999999 is shown as.
std::vector<std::string> statisticsKeys() {
    std::vector<std::string> keys = kAllianceKeys;
    for (const char* key : {"power", "data", "rank"}) keys.push_back(std::string(DETAIL) + key);
    // Labels that sort as they stand, so that the table's order is document order.
    for (const char* c = NOMAL_LABELS; *c; ++c) keys.push_back(nomal(*c));
    for (const char* c = TOP_LABELS; *c; ++c) keys.push_back(top(*c));
    keys.push_back("no");
    return keys;
}

// Drives the real page through two singleton stores, the member list and the statistics. A test
// fills them with `add` and `line`, then either opens the page or sends a notice, and reads the
// rows back through `block`.
class AllianceStatisticsPageTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the lines below would run on a fixture that was never set up.
        if (IsSkipped()) return;
        // The player belongs to alliance 41, the same id that `statisticsReply` puts in its frame.
        member(41, 3);
        // Both stores are singletons and would otherwise carry lines from an earlier test into
        // this one.
        game::AllianceMemberListData::getInstance().clear();
        game::StatisticsInfoData::getInstance().dataDispose();
    }
    void TearDown() override {
        // A test may have released the page itself, so it can be null here. The page goes before
        // the stores are emptied and before the base fixture takes down what the page was shown
        // on.
        if (page) page->dispose();
        page.reset();
        game::AllianceMemberListData::getInstance().clear();
        game::StatisticsInfoData::getInstance().dataDispose();
        AlliancePanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Searching from the end finds the closing tag of the whole document, so the extra keys
        // land inside the root element as its last children.
        return xml.insert(xml.rfind("</language>"), keyTree(statisticsKeys()));
    }
    // Files a member straight into the store without any notice, so an open page shows it after
    // `refreshed`. The order of the calls is the store order that the tie test relies on.
    static void add(uint32_t id, uint32_t rank, uint64_t power, const std::string& name) {
        auto vo = std::make_shared<game::AllianceMemberListVo>();
        vo->idUser = id;
        vo->nRank = rank;
        vo->i64FC = game::UInt64::fromValue(power);
        vo->szName = name;
        game::AllianceMemberListData::getInstance().update(vo);
    }
    // Files one statistics line as text. Like `add`, it sends no notice to a page that is already
    // built.
    static void line(uint32_t type, const std::string& value) {
        auto vo = std::make_shared<game::StatisticsVo>();
        vo->nType = type;
        vo->i64Data = value;
        game::StatisticsInfoData::getInstance().updataAllianceData(vo);
    }
    // One complete 5083 alliance frame of (type, value) lines.
    static void statisticsReply(const std::vector<std::pair<uint32_t, uint32_t>>& lines) {
        game::StatisticsInfoReceiveVo vo;
        // The low word comes first and the high word second, so (41, 0) is plain 41. The line
        // values below are made the same way.
        vo.iData = game::UInt64(41, 0);
        for (const auto& l : lines) vo.stInfo.push_back({l.first, game::UInt64(l.second, 0)});
        // The protocol number goes ahead of the body as two bytes, and the array is read as
        // little-endian, so the frame takes the receive manager's own path instead of a shortcut
        // into the store.
        rt::ByteArray in(nettest::join(nettest::WireBytes().u16(game::Protocol::STATISTICS_DATA),
                                       nettest::replyOf(2, 0, vo)),
                         rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(in);
    }
    // Sends the detail notice with the argument 1 to the registered views, which makes an open
    // page read both stores again.
    static void refreshed() {
        game::InterFaceManager::getInstance().update(&game::IAllianceDetail::updateDetail, 1);
    }
    // Creates and shows the page but runs no frame, so its blocks are still null when this
    // returns.
    void open() {
        page = engine::ViewBaseSkin::create<game::AllianceDetailContentPage>(638, 900);
        windows->addChild(page);
    }
    void openBuilt() {
        open();
        frame(game::AllianceDetailContentPage::BUILD_DELAY);
        // A fatal assertion inside a helper leaves the helper alone; the calling test goes on to
        // its next line.
        ASSERT_TRUE(page->built());
    }
    // Valid once the page is built, because the block pointers are null before that. The reference
    // points into the page and shows new rows after a redraw.
    const Lines& block(int i) const { return page->blocks()[size_t(i)]->lines(); }
    // Pairs the label at each position with the value at the same position. It runs to the end of
    // `labels`, so `values` must hold at least that many entries.
    static Lines labelled(const char* labels, std::string (*key)(char),
                          const std::vector<std::string>& values) {
        Lines out;
        for (size_t i = 0; labels[i]; ++i) out.push_back({key(labels[i]), values[i]});
        return out;
    }

    std::shared_ptr<game::AllianceDetailContentPage> page;
};

TEST_F(AllianceStatisticsPageTest, TheBlocksComeThreeHundredMillisecondsLaterAndHideTheSpinner) {
    game::WaitHint::instance()->showHere(windows, 100, 100);
    open();
    // The two frames of this test add up to the delay: 0.2 s leaves the page unbuilt, and the
    // further 0.1 s reaches 300 ms.
    frame(0.2);
    EXPECT_FALSE(page->built());
    EXPECT_FALSE(page->blocks()[0]);
    EXPECT_EQ(game::WaitHint::instance()->parent(), windows.get());
    frame(0.1);
    ASSERT_TRUE(page->built());
    EXPECT_EQ(game::WaitHint::instance()->parent(), nullptr);
    for (const auto& block : page->blocks()) ASSERT_TRUE(block);
    // Stacked: each block right under the one before.
    EXPECT_DOUBLE_EQ(page->blocks()[1]->y(), page->blocks()[0]->y() + page->blocks()[0]->currentH());
    EXPECT_DOUBLE_EQ(page->blocks()[2]->y(), page->blocks()[1]->y() + page->blocks()[1]->currentH());
}

TEST_F(AllianceStatisticsPageTest, APageGoneBeforeItsTimeBuildsNothing) {
    open();
    // The test still holds the page after the dispose, so `built` can be asked once the delay has
    // long passed.
    page->dispose();
    frame(1);
    EXPECT_FALSE(page->built());
    page->removeFromParent();
    page.reset();
    // Gone without a dispose: its call is cancelled with it.
    open();
    // Taking the page off its parent and then resetting the pointer releases both references the
    // test set up. The frame that follows runs past the build time, and the test passes if nothing
    // touches the page that has gone.
    page->removeFromParent();
    page.reset();
    frame(1);
}

TEST_F(AllianceStatisticsPageTest, WithoutLinesEveryDataAndRankRowReadsZeroAndNoMemberRowShows) {
    openBuilt();
    // The power block has a row per member, so an empty store gives no rows, while the other two
    // blocks have fixed labels and fill them with "0".
    EXPECT_TRUE(block(0).empty());
    EXPECT_EQ(block(1), labelled(NOMAL_LABELS, nomal, std::vector<std::string>(10, "0")));
    EXPECT_EQ(block(2), labelled(TOP_LABELS, top, {"0", "0", "0"}));
    // A block without rows is its title alone, and holds the next one's place.
    EXPECT_GT(page->blocks()[0]->currentH(), 0);
    EXPECT_LT(page->blocks()[0]->currentH(), 2 * game::DetailBlocks::LINE_HEIGHT);
}

// As text, "999" would sort above "1000", so the first two members tell number order from text
// order. Among the four at 500, rank 5 leads, the two of rank 3 keep the order they were added in,
// and rank 1 comes last.
TEST_F(AllianceStatisticsPageTest, PowersRankAsWholeNumbersAndTiesKeepRankThenStoreOrder) {
    add(1, 1, 1000, "Soldier1000");
    add(2, 2, 999, "Officer999");
    add(3, 3, 500, "Mid500a");
    add(4, 5, 500, "Leader500");
    add(5, 3, 500, "Mid500b");
    add(6, 1, 500, "Soldier500");
    // Ten thousand million does not fit in 32 bits, so a power cut to its low word would lose this
    // member the first place.
    add(7, 4, 10000000000ULL, "Big");
    openBuilt();
    EXPECT_EQ(block(0), (Lines{{"Big", "10000000000"},
                               {"Soldier1000", "1000"},
                               {"Officer999", "999"},
                               {"Leader500", "500"},
                               {"Mid500a", "500"},
                               {"Mid500b", "500"},
                               {"Soldier500", "500"}}));
}

TEST_F(AllianceStatisticsPageTest, DataAndRankRowsTakeTheLineOfTheirPosition) {
    for (uint32_t type = 1; type <= 10; ++type) line(type, std::to_string(type * 11));
    // Values run from 11 to 110 and are all different, so a row that took its neighbour's line
    // would show.
    line(101, "7");
    // Type 102 is left out between two held lines: its row must read "0" and must not pull up the
    // line of 103. The text "no" is passed on as it is stored.
    line(103, "no");
    openBuilt();
    EXPECT_EQ(block(1),
              labelled(NOMAL_LABELS, nomal, {"11", "22", "33", "44", "55", "66", "77", "88", "99", "110"}));
    EXPECT_EQ(block(2), labelled(TOP_LABELS, top, {"7", "0", "no"}));
}

TEST_F(AllianceStatisticsPageTest, AHeldLineShowsEvenWhenFewerLinesAreHeldThanItsPosition) {
    line(1, "5");
    // Two lines are held and this one has type 9. A lookup that compared the position with the
    // number of lines held would miss it and show "0".
    line(9, "42");
    openBuilt();
    EXPECT_EQ(block(1)[0].value, "5");
    EXPECT_EQ(block(1)[8].value, "42");
    EXPECT_EQ(block(1)[1].value, "0");
}

TEST_F(AllianceStatisticsPageTest, EitherReplyRedrawsAllThreeBlocks) {
    openBuilt();
    add(1, 5, 300, "Leader");
    line(2, "8");
    line(102, "4");
    // The three new entries were filed after the blocks were drawn, one for each block, so a
    // single notice has to redraw them all.
    refreshed();
    EXPECT_EQ(block(0), (Lines{{"Leader", "300"}}));
    EXPECT_EQ(block(1)[1].value, "8");
    EXPECT_EQ(block(2)[1].value, "4");
    // The reply itself: its lines replace the alliance's, 999999 reads as `no`.
    statisticsReply({{1, 999999}, {101, 12}});
    EXPECT_EQ(block(1)[0].value, "no");
    // Type 2 held "8" before the reply. The reply has no line for it, so the old value must be
    // gone.
    EXPECT_EQ(block(1)[1].value, "0");
    EXPECT_EQ(block(2)[0].value, "12");
    // The statistics reply brings no members, and the redraw must leave the power block with the
    // one it had.
    EXPECT_EQ(block(0), (Lines{{"Leader", "300"}}));
}

}  // namespace
}  // namespace alliancepanel
