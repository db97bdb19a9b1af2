// The alliance comment board (hub page 4) and its write panel: alliance
// and writer rows side by side (icon, frame, name line, masked plain text),
// ages by band, what a tap on the icon opens, an empty board, and what the
// panel sends: 70 characters at most, blanks never, banned words masked,
// closing at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AlliancePanelFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/common/PlayerPageHook.h"
#include "game/customUI/button/GreenButton.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/interfaces/IAllianceComment.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/CommentUint.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/utils/WordUtils.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/TextInput.h"

namespace alliancepanel {
namespace {

using game::AllianceCommentContentListItem;

// The alliance on view has an id that no stored comment uses (those have 55 or 56), so a comment
// sent to a row's alliance instead would be noticed.
constexpr uint32_t SEND_COMMENT = 5105, ON_VIEW = 77;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceComment.";

// Adds the board's own keys to the shared ones. In the language built from them each key stands
// for its own text, which is why the tests expect labels such as "3" followed by the full key of
// "min".
std::vector<std::string> boardKeys() {
    std::vector<std::string> keys = kAllianceKeys;
    for (const char* key : {"just", "min", "hours", "days", "sendTitle", "title", "send"})
        keys.push_back(std::string(WORDS) + key);
    keys.push_back("alliance.hasJoinAlliance.allianceManage.allianceZiliao");
    return keys;
}

// One comment as a test describes it, with defaults so that a test names just the fields it is
// about. The initials decide the kind of row: filled in they make an alliance row, and left empty
// a writer row.
struct Comment {
    std::string initials;
    std::string name = "Ann";
    std::string allianceName = "Wolves";
    std::string text = "hello";
    uint32_t lookface = 3, icon = 2;
    int64_t ageSeconds = 60;
    uint32_t writer = 70001, alliance = 55;
};

class AllianceCommentBoardTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // The base fixture can skip the test. The test body does not run then, so the rest of the
        // setup is not needed, but TearDown is still called.
        if (IsSkipped()) return;
        member(41, 3);
        // The word list holds a single banned word. The reset comes after the new tree is in
        // place, so that masking works from this list and not from words read earlier.
        engine::Pools::languageWord =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><w>traitor</w></w>"));
        game::WordUtils::resetForTests();
        game::AllianceLogic::allianceId = ON_VIEW;
        game::AllianceLogic::allianceSend = false;
        game::AllianceQueryCommentInfoData::getInstance().dataDispose();
        // The hook is global and the recorder put in its place captures this fixture. The old one
        // is kept so that TearDown can put it back before the fixture is gone.
        _hook = game::PlayerPageHook::open;
        game::PlayerPageHook::open = [this](uint32_t id) { openedPlayers.push_back(id); };
    }
    // The page is null in a test that never built one, hence the check. It is disposed before the
    // stores, the word list and the base fixture are taken down, so it does not outlive what it
    // was showing.
    void TearDown() override {
        game::PlayerPageHook::open = _hook;
        if (page) page->dispose();
        page.reset();
        game::AllianceQueryCommentInfoData::getInstance().dataDispose();
        engine::Pools::languageWord = nullptr;
        game::WordUtils::resetForTests();
        AlliancePanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // The keys go in right before the last closing tag. The base text must contain that tag:
        // without it rfind gives npos and insert throws.
        return xml.insert(xml.rfind("</language>"), keyTree(boardKeys()));
    }
    static void store(const Comment& c) {
        auto vo = std::make_shared<game::AllianceQueryCommentReceiveVo>();
        vo->szInitails = c.initials;
        vo->szName = c.name;
        vo->szAllianceName = c.allianceName;
        vo->szComment = c.text;
        vo->nLookface = c.lookface;
        vo->sAllianceIcon = c.icon;
        // The time is set back from the fixture's fixed clock, so an age of 180 stays 180 however
        // long the test takes.
        vo->nTime = uint32_t(citypanel::kNow - c.ageSeconds);
        // The second part of both ids is nonzero. The taps must open 70002 and 55, so only the
        // first part may be used as the player's or alliance's id.
        vo->i64CommentorID = game::UInt64(c.writer, 1);
        vo->i64Data = game::UInt64(c.alliance, 2);
        auto& board = game::AllianceQueryCommentInfoData::getInstance();
        // The list is made sure of before the comment goes in, since the fixture starts each test
        // with a disposed store.
        board.ensureList();
        board.upDate(vo);
    }
    // Tells the board that comments are in, without a reply from the network. Filling the store
    // alone is not enough: the tests call this before they read the rows.
    static void arrived() { game::InterFaceManager::getInstance().update(&game::IAllianceComment::update); }
    // As tall as the hub's content on the 640-high stage, so that its write button stands where a
    // finger reaches it.
    void build(double height = 540) {
        page = engine::ViewBaseSkin::create<game::AllianceCommentContentPage>(638, height);
        windows->addChild(page);
    }
    // An item of another class would come back as a null pointer in its place, so positions still
    // match the list.
    std::vector<std::shared_ptr<AllianceCommentContentListItem>> rows() const {
        std::vector<std::shared_ptr<AllianceCommentContentListItem>> out;
        for (const auto& row : page->list()->items())
            out.push_back(std::dynamic_pointer_cast<AllianceCommentContentListItem>(row));
        return out;
    }
    // The frame after the tap lets the panel open before it is looked up. The result is null if it
    // did not, so callers assert it before use.
    std::shared_ptr<game::AllianceApplyCommentSkin> openWriter() {
        tap(page->writeButton());
        frame();
        auto panel = openPanel<game::AllianceApplyCommentMediator>();
        return panel ? panel->writer() : nullptr;
    }

    std::shared_ptr<game::AllianceCommentContentPage> page;
    // Filled by the hook set in SetUp, in the order of the taps. No player page is really opened.
    std::vector<uint32_t> openedPlayers;

private:
    std::function<void(uint32_t)> _hook;
};

TEST_F(AllianceCommentBoardTest, AnEmptyBoardShowsNoRowsAndTheWriteButton) {
    build();
    arrived();
    EXPECT_TRUE(page->list()->items().empty());
    ASSERT_TRUE(page->writeButton());
    EXPECT_TRUE(page->writeButton()->visible());
    EXPECT_EQ(page->writeButton()->text(), std::string(WORDS) + "sendTitle");
    // A later frame without a comment leaves the rows shown.
    store({});
    arrived();
    // The store is emptied after a row was built, so the row that remains comes from the list
    // itself: telling the board about an empty store does not remove it.
    game::AllianceQueryCommentInfoData::getInstance().clear();
    arrived();
    EXPECT_EQ(page->list()->items().size(), 1u);
}

TEST_F(AllianceCommentBoardTest, AllianceAndWriterRowsShowTheirIconNameAndMaskedPlainText) {
    // The outer blanks are trimmed, the banned word becomes a single star whatever its length, and
    // the tags stay as visible characters: "  a <b>traitor</b> " reads "a <b>*</b>".
    store({.initials = "WLF", .allianceName = "Wolves", .text = "  a <b>traitor</b> ", .icon = 4});
    store({.initials = "", .name = "<i>Bo", .text = "plain & simple", .lookface = 6});
    build();
    arrived();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->nameText()->text(), "(WLF)Wolves");
    EXPECT_EQ(shown[0]->icon()->url(), game::HeroLogic::getAllianceUrl(4));
    // The frame belongs to a writer's portrait. An alliance row shows its icon without one.
    EXPECT_FALSE(shown[0]->icon()->frameShown());
    EXPECT_EQ(shown[0]->commentText()->text(), "a <b>*</b>");
    EXPECT_EQ(shown[1]->nameText()->text(), "<i>Bo");
    EXPECT_EQ(shown[1]->icon()->url(), game::HeroLogic::getHeroUrl(6));
    EXPECT_TRUE(shown[1]->icon()->frameShown());
    EXPECT_EQ(shown[1]->commentText()->text(), "plain & simple");
}

// The seconds sit on both sides of the band edges. Below 180 the row says "just", and from there
// the units are whole and rounded down: 3599 / 60 gives 59 minutes, 86399 / 3600 gives 23 hours,
// and 25 hours make 1 day.
TEST_F(AllianceCommentBoardTest, TheAgeReadsByBand) {
    struct Case {
        int64_t seconds;
        std::string shown;
    };
    const std::string w = WORDS;
    const Case cases[] = {
        {0, w + "just"},
        {120, w + "just"},
        {179, w + "just"},
        {180, "3" + w + "min"},
        {3599, "59" + w + "min"},
        {3600, "1" + w + "hours"},
        {86399, "23" + w + "hours"},
        {25 * 3600, "1" + w + "days"},
        {10 * 86400, "10" + w + "days"},
    };
    for (const Case& c : cases) store({.initials = "", .ageSeconds = c.seconds});
    // Tall enough for every row to be built.
    build(1400);
    arrived();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), std::size(cases));
    // Row i is compared with case i, so the cases have to stay in the order in which they are
    // stored, newest first.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->ageText()->text(), cases[i].shown) << i;
}

TEST_F(AllianceCommentBoardTest, AnAllianceIconOpensItsProfileAndAWritersIconTheirPage) {
    store({.initials = "WLF", .writer = 70001, .alliance = 55});
    store({.initials = "", .writer = 70002, .alliance = 56});
    build();
    arrived();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The writer's row is tapped first, while the flag is still false and no panel is open. After
    // the alliance row both checks would fail.
    shown[1]->onIconTap();
    EXPECT_EQ(openedPlayers, std::vector<uint32_t>{70002});
    EXPECT_FALSE(game::AllianceLogic::allianceSend);
    EXPECT_FALSE(openPanel<game::AllianceSubManageMediator>());

    shown[0]->onIconTap();
    frame();
    // Still one entry: the alliance's icon must not open a player page as well.
    EXPECT_EQ(openedPlayers.size(), 1u);
    EXPECT_TRUE(game::AllianceLogic::allianceSend);
    auto profile = openPanel<game::AllianceSubManageMediator>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->pageType(), uint32_t(game::AllianceSubManageMediator::INFO_PAGE));
    EXPECT_EQ(profile->allianceId(), 55u);
    EXPECT_EQ(profile->title(), "alliance.hasJoinAlliance.allianceManage.allianceZiliao");
}

// A row is given an index and looks its comment up in the store. Emptying the store and setting
// index 0 again leaves it without one, so it must clear its texts and ignore the tap.
TEST_F(AllianceCommentBoardTest, ARowWithoutItsCommentShowsNothingAndOpensNothing) {
    store({.initials = "", .name = "Ann"});
    build();
    arrived();
    auto row = rows().at(0);
    game::AllianceQueryCommentInfoData::getInstance().clear();
    row->setData(size_t(0));
    EXPECT_EQ(row->nameText()->text(), "");
    EXPECT_EQ(row->commentText()->text(), "");
    row->onIconTap();
    frame();
    EXPECT_TRUE(openedPlayers.empty());
    EXPECT_FALSE(openPanel<game::AllianceSubManageMediator>());
}

TEST_F(AllianceCommentBoardTest, TheInputStopsAtSeventyCharactersAndCountsThem) {
    build();
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->counter()->text(), "0/70");
    EXPECT_FALSE(writer->sendButton()->enabled());
    EXPECT_TRUE(writer->input()->hasFocus());
    // One character too many in a single insert: the field keeps the first 70 and does not refuse
    // the whole text.
    writer->input()->insertText(std::string(71, 'x'));
    EXPECT_EQ(writer->input()->length(), 70);
    EXPECT_EQ(writer->counter()->text(), "70/70");
    EXPECT_TRUE(writer->sendButton()->enabled());
    // The field is full at this point, so it has to be emptied before anything more can be
    // inserted. The counter then shows 2 for six bytes, because it counts characters.
    writer->input()->setText("");
    writer->input()->insertText("\xE4\xBD\xA0\xE5\xA5\xBD");  // two characters of three bytes
    EXPECT_EQ(writer->counter()->text(), "2/70");
}

TEST_F(AllianceCommentBoardTest, ASendGoesMaskedAndTrimmedToTheAllianceOnViewAndClosesAtOnce) {
    build();
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // Reads off what was sent while the board and the panel opened, so that the count below covers
    // the comment alone.
    sent(0);
    writer->input()->insertText("  go traitor  ");
    tap(writer->sendButton());
    frame();
    const auto out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, SEND_COMMENT);
    const auto& body = out[0].second;
    ASSERT_GE(body.size(), 10u);
    // The low byte comes first. These two bytes hold the start of the alliance id, which is enough
    // for 77.
    EXPECT_EQ(body[0] | body[1] << 8, int(ON_VIEW));
    EXPECT_EQ(body[8] | body[9] << 8, 1);
    // The whole body is searched as text, so the check does not depend on where the comment
    // begins. The typed "  go traitor  " must appear as "go *", with neither the banned word nor
    // the leading blanks.
    const std::string text(body.begin(), body.end());
    EXPECT_NE(text.find("go *"), std::string::npos);
    EXPECT_EQ(text.find("traitor"), std::string::npos);
    EXPECT_EQ(text.find("  go"), std::string::npos);
    // One frame after the tap the panel is gone, without a reply having been played in.
    EXPECT_FALSE(openPanel<game::AllianceApplyCommentMediator>());
}

// The button looks at the number of characters, and three blanks count as three. The send itself
// works on the trimmed text, which is empty here, so nothing goes out and the panel stays open.
TEST_F(AllianceCommentBoardTest, BlanksEnableTheButtonButSendNothing) {
    build();
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    sent(0);
    writer->input()->insertText("   ");
    EXPECT_TRUE(writer->sendButton()->enabled());
    tap(writer->sendButton());
    frame();
    EXPECT_TRUE(sent(0).empty());
    EXPECT_TRUE(openPanel<game::AllianceApplyCommentMediator>());
}

}  // namespace
}  // namespace alliancepanel
