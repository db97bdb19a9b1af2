// The rules of the more menu's texts, help pages and menu entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/logic/MoreLogic.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/explain/ExplainDesMediator.h"
#include "game/module/more/view/explain/ExplainDesPage.h"
#include "game/module/more/view/explain/ExplainDesSkin.h"

namespace {

using game::ExplainLogic;
using game::RankText;
using game::TypeTexts;
using game::UInt64;

// Checks the more menu's rules on texts and rows, mostly without pressing anything: how ranking
// values, names and places are worded, how help pages are chosen and composed, and which menu rows
// get an opener. The RankText tests at the top are plain calls. The others run on the fixture
// because they compare with the sample words and rows in the store, which some of them change on
// purpose. The last test builds help pages directly and then opens one as a panel.
TEST(RankTextTest, ValuesShowEveryDigitAndRatesTheirTenThousandthsOfTheWhole64BitValue) {
    struct Case {
        uint32_t ranking;
        uint64_t value;
        const char* shown;
    };
    // Rankings 6, 8, 106 and 108 hold rates, shown divided by 10000 without trailing zeros: 12345
    // gives 1.2345 and 7500 gives 0.75. For 2^32 + 5000 = 4294972296 the result is 429497.2296,
    // where the low 32 bits alone would give 0.5.
    const Case cases[] = {
        {8, 0, "0"},
        {8, 1, "0.0001"},
        {6, 5000, "0.5"},
        {106, 12345, "1.2345"},
        {108, 10000, "1"},
        {108, 7500, "0.75"},
        // The whole value is divided, not its low 32 bits.
        {6, (uint64_t{1} << 32) + 5000, "429497.2296"},
        {103, 7500, "7500"},  // kill/death rates show as received
        {3, 7500, "7500"},
        {1, (uint64_t{1} << 32) + 7, "4294967303"},
        {102, 18446744073709551615ull, "18446744073709551615"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankText::value(c.ranking, UInt64::fromValue(c.value)), c.shown)
            << c.ranking << " " << c.value;
}

// Index + 1 has to fall in 1 to 20 for players or 101 to 115 for alliances, otherwise 0 is asked.
// Player index 19 gives 20, while index 20 gives 21 and so 0. The largest index, 4294967295, wraps
// to 0 when one is added in 32 bits and must end at 0 too.
TEST(RankTextTest, ADetailAsksItsIndexPlusOneInItsKindsRangeAndOtherwiseRankingZero) {
    struct Case {
        bool isUser;
        uint32_t index;
        uint32_t asked;
    };
    for (const Case& c :
         {Case{true, 0, 1}, Case{true, 19, 20}, Case{true, 20, 0}, Case{true, 100, 0}, Case{false, 100, 101},
          Case{false, 114, 115}, Case{false, 115, 0}, Case{false, 0, 0}, Case{true, 4294967295u, 0}})
        EXPECT_EQ(RankText::requestedRanking(c.isUser, c.index), c.asked) << c.isUser << " " << c.index;
    EXPECT_EQ(RankText::leader("NRD", "Ana"), "[NRD]Ana");
    EXPECT_EQ(RankText::leader("", "Ann"), "Ann");
}

class MoreRulesTest : public moretest::MorePanelFixture {};

// The number in a key is not the ranking's id. For players it is the id plus 99, so 1 reads key
// 100 and 20 reads key 119; for alliances it is the id less 1, so 101 reads key 100 and 115 reads
// key 114.
TEST_F(MoreRulesTest, RankingsAreNamedByTheirKindsKeysAndTheOwnPlaceBySpecialValues) {
    EXPECT_EQ(RankText::rankingName(true, 1), TypeTexts::word("more.singleNameRank.singeleNameRank100"));
    EXPECT_EQ(RankText::rankingName(true, 20), TypeTexts::word("more.singleNameRank.singeleNameRank119"));
    EXPECT_EQ(RankText::rankingName(false, 101),
              TypeTexts::word("more.singleNameAllianceRank.singeleNameAllianceRank100"));
    EXPECT_EQ(RankText::rankingName(false, 115),
              TypeTexts::word("more.singleNameAllianceRank.singeleNameAllianceRank114"));
    // Shows that the comparisons above were not between two empty texts.
    EXPECT_FALSE(RankText::rankingName(true, 1).empty());
    EXPECT_EQ(RankText::rankingName(true, 21), "") << "a ranking without a name";
    // The values 888888 and 999999 stand for a wording instead of a place; an ordinary place such
    // as 7 is shown as its digits.
    EXPECT_EQ(RankText::ownPlace(888888), TypeTexts::word("more.noRank"));
    EXPECT_EQ(RankText::ownPlace(999999), TypeTexts::word("no"));
    EXPECT_EQ(RankText::ownPlace(7), "7");
}

TEST_F(MoreRulesTest, HelpPagesGoByKindInTableOrderAndKindTwoIsInNoList) {
    auto ids = [](uint32_t kind) {
        std::vector<uint32_t> out;
        for (const auto& row : ExplainLogic::getInstance().getExplainCfgVo(kind)) out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{10001}));
    EXPECT_TRUE(ids(3).empty());
    // The index comes first and the kind second: (1, 0) is the second page of kind 0, with id 2.
    // Kind 0 has two pages, so index 2 is past the end and gives null.
    EXPECT_EQ(ExplainLogic::getInstance().explainCfgVo(1, 0)->id, 2u);
    EXPECT_EQ(ExplainLogic::getInstance().explainCfgVo(2, 0), nullptr);
    // The same lists were read a moment ago, so an empty answer now shows that they follow the
    // store and are not kept from the first call.
    store->gameExplain.clear();
    EXPECT_TRUE(ids(0).empty()) << "a kind without rows";
}

TEST_F(MoreRulesTest, ABodyHasOneTabbedParagraphPerTextAndTheKeyWordIsColouredEverywhere) {
    const auto page = ExplainLogic::getInstance().explainCfgVo(0, 1);  // des1 and des3 only
    const std::string one = TypeTexts::dbName("explainDes4"), three = TypeTexts::dbName("explainDes1");
    ASSERT_FALSE(one.empty());
    // Each text gets a tab before it and a line break after it, the last one included. The unset
    // des2 adds no blank paragraph between the two.
    EXPECT_EQ(ExplainLogic::getContent(*page), "\t" + one + "\n\t" + three + "\n");

    const std::string tag = "<font color = '#ffcc00'>key</font>";
    EXPECT_EQ(ExplainLogic::colourTag("key", "ffcc00"), tag);
    // The inserted tag contains the key word itself, so the search has to go on behind each
    // replacement; every occurrence is wrapped once.
    EXPECT_EQ(ExplainLogic::colourKeyWord("key a key b key", "key", "ffcc00"),
              tag + " a " + tag + " b " + tag);
    EXPECT_EQ(ExplainLogic::colourKeyWord("nothing here", "key", "ffcc00"), "nothing here");
    // An empty key word would match at every position, so the text has to come back as it was.
    EXPECT_EQ(ExplainLogic::colourKeyWord("key", "", "ffcc00"), "key") << "an empty key word";
}

TEST_F(MoreRulesTest, AnEntryOpensThePanelItNamesWhereverItStandsAndARowNamingNoneOpensNothing) {
    using game::MoreLogic;
    // Rows out of the list's order, rows without a name and one naming no panel of the menu.
    moresamples::menu(*store, {"SearchMediator", "", "RankMediator", "", "", "", "", "", "", "Nothing"});
    const auto entries = MoreLogic::getInstance().moreInfomationArr();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(MoreLogic::getInstance().moreInfomation().size(), 10u);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(entries[i].row) << i;
        // Rows without a usable name stay in the list with their row but a null opener, so callers
        // must test open before calling it. Here rows 0 and 2 have one.
        EXPECT_EQ(entries[i].open != nullptr, i == 0 || i == 2) << i;
    }
    for (const std::string& name : MoreLogic::panelNames()) EXPECT_TRUE(MoreLogic::openerNamed(name)) << name;
    EXPECT_FALSE(MoreLogic::openerNamed("HeroMediator"));
}

}  // namespace

namespace {

using game::ExplainLogic;
using game::TypeTexts;

TEST_F(MoreRulesTest, AStrategyPageStandsUnderItsKeyWordAnExplanationColoursItInTheText) {
    using game::ExplainDesPage;
    const std::string keyWord = TypeTexts::dbName("explainKey1");
    // This local shares its name with the namespace. Names such as game::ExplainDesMediator below
    // still resolve, since lookup before :: ignores variables.
    const auto game = ExplainLogic::getInstance().explainCfgVo(0, 0);
    // The last two arguments are the page's index and its kind, in the same order as for
    // explainCfgVo().
    ExplainDesPage explanation(500, 400, 0, 0);
    EXPECT_FALSE(explanation.heading());
    EXPECT_DOUBLE_EQ(explanation.body()->y(), ExplainDesPage::TOP);
    EXPECT_EQ(explanation.body()->htmlText(),
              ExplainLogic::colourKeyWord(ExplainLogic::getContent(*game), keyWord, "ffcc00"));
    // Makes sure that the key word does occur in this page's text; otherwise the comparison above
    // would hold without any colouring.
    EXPECT_NE(explanation.body()->htmlText().find(ExplainLogic::colourTag(keyWord, "ffcc00")),
              std::string::npos);

    ExplainDesPage strategy(500, 400, 0, 1);
    ASSERT_TRUE(strategy.heading());
    EXPECT_EQ(strategy.heading()->htmlText(),
              ExplainLogic::colourTag(TypeTexts::dbName("explainKey3"), "ffcc00"));
    EXPECT_EQ(strategy.body()->htmlText(),
              ExplainLogic::getContent(*ExplainLogic::getInstance().explainCfgVo(0, 1)))
        << "the body of a strategy page is not coloured";
    EXPECT_DOUBLE_EQ(strategy.body()->y(),
                     strategy.heading()->y() + strategy.heading()->height() + ExplainDesPage::TOP);

    // An empty key word: an empty heading, the body still below it.
    auto row = *ExplainLogic::getInstance().explainCfgVo(0, 1);
    // The row is a copy, so the change reaches the pages only once it is added to the store again
    // under the same id. The strategy page built earlier keeps its heading.
    row.gameexplainchange = "";
    store->gameExplain.add(row.id, row);
    ExplainDesPage bare(500, 400, 0, 1);
    ASSERT_TRUE(bare.heading());
    EXPECT_EQ(bare.heading()->htmlText(), ExplainLogic::colourTag("", "ffcc00"));
    EXPECT_GT(bare.body()->y(), ExplainDesPage::TOP);
    explanation.dispose();
    strategy.dispose();
    bare.dispose();

    // The detail's title: the page's name directly followed by the word for explanation.
    auto detail = open<game::ExplainDesMediator>(1u, 0u);
    ASSERT_TRUE(detail);
    // The detail was opened with index 1 and kind 0, the second game explanation, hence
    // explainName2.
    EXPECT_EQ(detail->skin()->titleText()->text(),
              TypeTexts::dbName("explainName2") + TypeTexts::word("more.illustration"));
}

}  // namespace
