// The free-gold dialogs over the sample UI pack: the goal list (empty until
// its answer, a claim that waits for the server), the recommended alliances
// with their join and apply buttons, the benefits prompt that only its red
// button closes (and that the alliance panel opens for a player without an
// alliance), and the dialog of the join award given.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../city/panel/CityPanelFixture.h"
#include "../../city/panel/PanelFinger.h"
#include "../JoinAllianceSamples.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/NewBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/CityData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/net/FreeGold.h"
#include "game/module/freeMoney/view/FreeMoneyAlert.h"
#include "game/module/freeMoney/view/FreeMoneyAlert2.h"
#include "game/module/freeMoney/view/FreeMoneyAlertItem.h"
#include "game/module/freeMoney/view/FreeMoneyComplete.h"
#include "game/module/freeMoney/view/FreeMoneyPrompt.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Image.h"

namespace {

using game::FreeGoldData;
using game::FreeGoldVo;
using game::FreeMoneyAlertItem;
using nettest::WireBytes;

// The four fields go in this order into the leading members of FreeGoldVo, whose remaining members
// keep their defaults. So {2, 0, 5, 5} is the goal of type 2 in state 0 with a progress of 5 out
// of 5.
struct Goal {
    uint16_t type = 0, state = 0;
    uint32_t process = 0, goal = 0;
};

// A 5119 answer of that action and result, with the claimed type and the goals.
void answer(uint16_t action, uint16_t result, uint16_t claimed, const std::vector<Goal>& goals) {
    // The bytes go straight into the receiver's processor, with no connection between, so a test
    // can check the store and the open dialogs as soon as this returns.
    game::FreeGoldReceiveVo vo;
    vo.sData1 = claimed;
    for (const Goal& g : goals)
        vo.stMsg.push_back(std::make_shared<FreeGoldVo>(FreeGoldVo{g.type, g.state, g.process, g.goal}));
    // A result other than 0 sends the bare header, so the claimed type and the goals are then
    // dropped: answer(2, 5, 0, {}) arrives as action 2, result 5 and no body.
    rt::ByteArray bytes(result == 0 ? nettest::replyOf(action, result, vo) : nettest::header(action, result),
                        rt::Endian::Little);
    game::FreeGoldReceive().processor(bytes);
}

// FreeGoldData is a single instance shared by the tests of the process, so the fixture empties it
// before and after each test. Otherwise goals of one test would count among the rows of the next.
class FreeGoldDialogsTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        FreeGoldData::getInstance().dataDispose();
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp too, so this also runs when the clearing
        // in SetUp did not. The store goes first and the base last, the reverse of SetUp.
        FreeGoldData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
    // The dialog is made here and handed to the alert, so the test holds the very instance on show
    // and needs no lookup by id.
    std::shared_ptr<game::FreeMoneyAlert2> openGoals() {
        auto goals = std::make_shared<game::FreeMoneyAlert2>();
        engine::JAlert::show("goals", "", 0, {}, {}, goals);
        return goals;
    }
    // Finds a row by the index it carries, not by its place among the items, and gives null when
    // none matches. Fetch the row again after each answer: a refill may put another item at that
    // index, and an older pointer would then show outdated state.
    static std::shared_ptr<FreeMoneyAlertItem> row(const game::FreeMoneyAlert2& goals, size_t index) {
        auto rows = goals.list()->items();
        for (const auto& item : rows) {
            auto goal = std::dynamic_pointer_cast<FreeMoneyAlertItem>(item);
            if (goal && goal->index() == int(index)) return goal;
        }
        return nullptr;
    }
    // The background comes from a factory, so each alert that uses these parameters gets a NewBg
    // of its own.
    static engine::RenderParams newBg(double height) {
        return engine::RenderParams{
            {"renderHeight", height},
            {"bgclass", engine::AlertBgFactory([] { return std::make_shared<game::NewBg>(); })}};
    }
    // The frame callback captures the fixture, so the finger must not outlive the test that asked
    // for it.
    citypanel::PanelFinger finger() {
        return citypanel::PanelFinger(windows, alerts, [this] { frame(); });
    }
};

TEST_F(FreeGoldDialogsTest, TheGoalListWaitsForItsAnswerAndShowsEachGoalsClaim) {
    answer(1, 0, 0, {{9, 0, 1, 1}});  // goals held from an earlier opening
    auto goals = openGoals();
    EXPECT_EQ(goals->rowCount(), 0u) << "empty until this opening's answer";
    struct Case {
        Goal goal;
        bool claimShown, claimEnabled;
        const char* barText;
    };
    // A claim is enabled when the goal is above 0 and the progress has reached it: 5/5 and 6/5
    // pass, 4/5 does not. 0/0 would pass a plain progress >= goal test, hence its own case.
    const Case cases[] = {
        {{1, 0, 0, 0}, true, false, "0/0"},  // a goal of 0 with progress 0 is not reached
        {{2, 0, 5, 5}, true, true, "5/5"},
        {{3, 0, 6, 5}, true, true, "6/5"},
        {{4, 0, 4, 5}, true, false, "4/5"},
        {{5, 2, 5, 5}, false, false, "5/5"},  // taken: the badge in the button's place
    };
    std::vector<Goal> all;
    for (const Case& c : cases) all.push_back(c.goal);
    answer(1, 0, 0, all);
    // An answer adds to the goals held instead of replacing them: type 9 from before the opening
    // plus types 1 to 5 make 6 rows.
    ASSERT_EQ(goals->rowCount(), 6u) << "the held goal and the five answered, in order of arrival";
    for (const Case& c : cases) {
        // The item is built outside the dialog and given just the goal's type, so the progress and
        // state it shows must come from the store that the answer filled.
        auto item = engine::JOpenListItem::create<FreeMoneyAlertItem>();
        item->setData(uint32_t{c.goal.type});
        EXPECT_EQ(item->goalType(), c.goal.type);
        EXPECT_EQ(item->claimButton()->visible(), c.claimShown) << c.goal.type;
        EXPECT_EQ(item->takenBadge()->visible(), !c.claimShown) << c.goal.type;
        // Whether a hidden button is enabled is left open, so the taken goal's claimEnabled value
        // is not checked.
        if (c.claimShown) {
            EXPECT_EQ(item->claimButton()->enabled(), c.claimEnabled) << c.goal.type;
        }
        EXPECT_EQ(item->barText()->text(), c.barText) << c.goal.type;
        // No list owns this item, so the test disposes of it itself.
        item->dispose();
    }
}

TEST_F(FreeGoldDialogsTest, AClaimWaitsDisabledUntilTheServerTakesItOrRefusesIt) {
    nettest::LoopbackGameConnection server;
    auto goals = openGoals();
    // Both goals are reached, 5/5 and 7/5, so the second row can show that a claim on the first
    // leaves it alone.
    answer(1, 0, 0, {{2, 0, 5, 5}, {3, 0, 7, 5}});
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("freeMoney:claim2"));
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5119, 2}}));
    auto item = row(*goals, 0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->claimButton()->visible()) << "not taken before the answer";
    EXPECT_FALSE(item->claimButton()->enabled()) << "waits for the answer";
    // The pushed answer holds type 3 alone. The waiting state of goal 2 must therefore survive a
    // refill that says nothing about it.
    answer(3, 0, 0, {{3, 0, 8, 5}});  // a goal pushed meanwhile refills the list
    item = row(*goals, 0);
    EXPECT_FALSE(item->claimButton()->enabled()) << "still waiting";

    // A refusal gives the button back and takes nothing.
    answer(2, 5, 0, {});
    engine::JAlert::openAlerts().back()->itemRender()->close();  // the refusal's error dialog
    // With the error dialog closed and a frame run, the goal list is clear for the second press on
    // the same claim button.
    frame();
    item = row(*goals, 0);
    EXPECT_TRUE(item->claimButton()->enabled());
    EXPECT_NE(FreeGoldData::getInstance().getOne(2)->sState, FreeGoldVo::STATE_TAKEN);

    hand.settle();
    ASSERT_TRUE(hand.press("freeMoney:claim2"));
    // The goal itself still arrives with state 0. What marks it taken is the claimed type 2 in the
    // answer, so the store must apply that after or over the goal's own state.
    answer(2, 0, 2, {{2, 0, 5, 5}});
    item = row(*goals, 0);
    EXPECT_EQ(FreeGoldData::getInstance().getOne(2)->sState, FreeGoldVo::STATE_TAKEN);
    EXPECT_FALSE(item->claimButton()->visible());
    EXPECT_TRUE(item->takenBadge()->visible()) << "only the accepted claim shows it taken";
    EXPECT_TRUE(row(*goals, 1)->claimButton()->enabled()) << "the other goal stays claimable";
}

TEST_F(FreeGoldDialogsTest, TheBenefitsPromptClosesOnlyByItsRedButton) {
    engine::JAlert::showRender<game::FreeMoneyPrompt>(newBg(game::FreeMoneyPrompt::MIN_HEIGHT));
    auto alert = engine::JAlert::getAlertById(game::FreeMoneyPrompt::RENDER_ID);
    ASSERT_TRUE(alert);
    auto prompt = std::dynamic_pointer_cast<game::FreeMoneyPrompt>(alert->itemRender());
    ASSERT_TRUE(prompt);
    EXPECT_GE(prompt->renderHeight(), game::FreeMoneyPrompt::MIN_HEIGHT);
    // Either form passes: a prompt without a close button, or one whose close button is hidden.
    EXPECT_FALSE(prompt->closeBtn() && prompt->closeBtn()->visible()) << "no close button";
    auto hand = finger();
    hand.settle();
    EXPECT_TRUE(engine::JAlert::getAlertById(game::FreeMoneyPrompt::RENDER_ID));
    EXPECT_TRUE(hand.press("freeMoneyPrompt:close"));
    EXPECT_FALSE(engine::JAlert::getAlertById(game::FreeMoneyPrompt::RENDER_ID));
}

TEST_F(FreeGoldDialogsTest, TheAwardGivenDialogShowsItsMessageOnAPanelOverItsRedButton) {
    engine::JAlert::showRender<game::FreeMoneyComplete>(newBg(400));
    auto alert = engine::JAlert::getAlertById(game::FreeMoneyComplete::RENDER_ID);
    ASSERT_TRUE(alert);
    auto dialog = std::dynamic_pointer_cast<game::FreeMoneyComplete>(alert->itemRender());
    ASSERT_TRUE(dialog && dialog->panel());
    ASSERT_EQ(dialog->btns().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<game::RedButton>(dialog->btns().front()));
    // The button starts at least 50 below the panel's lower edge: with a panel at y 100, that is
    // 100 + PANEL_HEIGHT + 50 or more.
    EXPECT_GE(dialog->btns().front()->y(), dialog->panel()->y() + game::FreeMoneyComplete::PANEL_HEIGHT + 50);
    EXPECT_FALSE(dialog->closeBtn() && dialog->closeBtn()->visible());
    // Its title's words stand in the middle of the background's top band, clear of the band's rim.
    auto bg = std::dynamic_pointer_cast<game::NewBg>(dialog->bg());
    ASSERT_TRUE(bg && bg->topImage() && dialog->title());
    // A frame runs before the bounds are read, so that they are measured on the dialog as laid
    // out.
    frame();
    const rt::Rectangle band = bg->topImage()->getBounds(nullptr);
    const rt::Rectangle box = dialog->title()->getBounds(nullptr);
    EXPECT_EQ(dialog->title()->vAlign(), rt::VAlign::Center) << "its words in the middle of its box";
    // The box is what gets compared with the band, so the words must fit inside it; text taller
    // than its box could overrun the band even with the box centred.
    EXPECT_LE(dialog->title()->textHeight(), box.height);
    // Compares the middles, not the edges, with a tolerance of 1: a band from 0 to 60 and a box
    // from 10 to 50 both have their middle at 30.
    EXPECT_NEAR(box.top() + box.height / 2, band.top() + band.height / 2, 1.0);
}

// Gives null when the alert is not open or holds another dialog, so callers assert on the result
// first. The parameters are spelled out because newBg is a protected member of the fixture, which
// a free function cannot reach.
std::shared_ptr<game::FreeMoneyAlert> openRecommended() {
    engine::JAlert::showRender<game::FreeMoneyAlert>(engine::RenderParams{
        {"renderHeight", 800.0},
        {"bgclass", engine::AlertBgFactory([] { return std::make_shared<game::NewBg>(); })}});
    auto alert = engine::JAlert::getAlertById(game::FreeMoneyAlert::RENDER_ID);
    return alert ? std::dynamic_pointer_cast<game::FreeMoneyAlert>(alert->itemRender()) : nullptr;
}

// The counterpart of row() for the alliance list: it matches the index the item carries, skips
// items of other types and gives null when none fits.
std::shared_ptr<game::AllianceJoinListItem> allianceRow(const game::FreeMoneyAlert& dialog, size_t index) {
    for (const auto& item : dialog.list()->items())
        if (auto row = std::dynamic_pointer_cast<game::AllianceJoinListItem>(item);
            row && row->index() == int(index))
            return row;
    return nullptr;
}

// Expected captions are looked up by key in the language table, so the checks follow the loaded
// wording instead of repeating it.
std::string word(const char* key) {
    return game::languageText(key);
}

TEST_F(FreeGoldDialogsTest, TheRecommendedAlliancesAreRowsOfTheListsFirstPageAndAMissingPageLeavesItEmpty) {
    // The fixture clears the free-gold store but not this one, so a page left by another test has
    // to go before the empty case.
    game::AllianceListRespondInfoData::getInstance().dataDispose();
    auto empty = openRecommended();
    ASSERT_TRUE(empty && empty->list());
    EXPECT_TRUE(empty->list()->items().empty()) << "no page yet";
    // The first dialog must be gone before the second opens, since openRecommended finds its
    // dialog by an id that both share.
    empty->close();
    frame();

    joinsamples::recommend(joinsamples::sample());
    auto dialog = openRecommended();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->list()->items().size(), 4u);
    EXPECT_LE(dialog->list()->height(), game::FreeMoneyAlert::LIST_HEIGHT);
    struct Case {
        const char *name, *members, *caption;
        bool enabled;
    };
    const std::string join = "alliance.noJoinAlliance.joinAlliance.";
    const Case cases[] = {
        {"(WOLF) 北境之狼", "37/50", "applyEnter", true},  // open: joins at once
        {"(DRGN) 龙骑士团", "88/100", "apply", true},      // closed, gift level 6: the cap
        {"(SUN) 烈日", "9/60", "applyCancel", false},      // applied to: waits
        {"(NEW) 新生", "1/40", "applyEnter", true},        // gift level 0: one step below level 1
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto row = allianceRow(*dialog, i);
        ASSERT_TRUE(row);
        // The row is 80 narrower than the dialog: a dialog 600 wide has rows of 520.
        EXPECT_EQ(row->getWidth(), dialog->renderWidth() - 80);
        EXPECT_EQ(row->nameText()->text(), cases[i].name);
        EXPECT_EQ(row->membersText()->text(), word("alliance.word6") + cases[i].members);
        EXPECT_EQ(row->joinButton()->text(), word((join + cases[i].caption).c_str()));
        EXPECT_EQ(row->joinButton()->enabled(), cases[i].enabled);
    }
}

// At every size each alliance's initials and name keep to their one line beside the headline, a long
// Latin name as well as a short Chinese one.
TEST_F(FreeGoldDialogsTest, AtEverySizeEachAlliancesNameKeepsToItsOneLine) {
    const std::vector<joinsamples::Alliance> alliances = {
        {41, 12, 3, 0, 0, 40, 7000, "NOE", "Noemblem", "Ilse"},
        {42, 40, 0, 1, 0, 4000000000ull, 9000000000ull, "FUL", "Fullhall", "Hagen"},
        {43, 37, 1, 0, 0, 1200, 985000, "WOLF", "北境之狼", "铁血"},
    };
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the dialog opens, so the dialog is built for it from the start.
        useAspect(aspect);
        joinsamples::recommend(alliances);
        auto dialog = openRecommended();
        ASSERT_TRUE(dialog);
        frame();
        for (size_t i = 0; i < alliances.size(); ++i) {
            auto row = allianceRow(*dialog, i);
            ASSERT_TRUE(row);
            const auto& name = row->nameText();
            SCOPED_TRACE(name->text());
            EXPECT_LE(name->textWidth(), name->width());
            // One line stays below twice the font size and two lines reach it: at size 20 the
            // limit is 40.
            EXPECT_LT(name->textHeight(), 2 * name->fontSize()) << "wrapped onto a second line";
            // Shrinking the font may make a long name fit, but not below 12; without this floor
            // the two checks above could pass with unreadable text.
            EXPECT_GE(name->fontSize(), 12);
        }
        dialog->close();
        frame();
    }
}

TEST_F(FreeGoldDialogsTest, ARowsButtonJoinsOrAppliesByTheRowsAllianceAndAnApplicationWaits) {
    joinsamples::recommend(joinsamples::sample());
    nettest::LoopbackGameConnection server;
    auto dialog = openRecommended();
    ASSERT_TRUE(dialog);
    auto hand = finger();
    hand.settle();
    // The applied-to alliance's button waits disabled: a press sends nothing.
    hand.press("alliance:join13");
    // Alliance 12 is pressed before 11, against the order of the rows, so the frames show that
    // each request takes its id from the pressed row. A request for 13 would have come first and
    // failed the comparison.
    ASSERT_TRUE(hand.press("alliance:join12"));
    ASSERT_TRUE(hand.press("alliance:join11"));
    auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // The body is 24 bytes: two 16-bit words, the alliance's id in 32 bits, then 16 zero bytes.
    auto request = [](uint32_t id) { return WireBytes().u16(1).u16(0).u32(id).zeros(16); };
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(5101, request(12), 0)));
    EXPECT_EQ(nettest::hex(frames[1]), nettest::hex(nettest::clientFrame(5101, request(11), 1)));
    EXPECT_FALSE(allianceRow(*dialog, 0)->joinButton()->enabled()) << "a join waits for its answer";
    // The caption changes on the press itself, before any reply, so the row must show the waiting
    // application without help from the store.
    auto applied = allianceRow(*dialog, 1);
    EXPECT_FALSE(applied->joinButton()->enabled());
    EXPECT_EQ(applied->joinButton()->text(), word("alliance.noJoinAlliance.joinAlliance.applyCancel"));
    EXPECT_EQ(game::AllianceListRespondInfoData::getInstance().getListRespondInfoVo(12)->sRequest, 0)
        << "the store learns of the application from the reply";
}

TEST_F(FreeGoldDialogsTest, TheAlliancePanelFirstShowsTheBenefitsToAPlayerWithoutAnAllianceWhoseAwardWaits) {
    game::InterFaceManager::getInstance().add(&game::freeLogic::getInstance());
    auto mark = [](uint64_t bits) {
        game::MarkInfoItemVo vo;
        vo.idMask = game::MarkInfoLogic::FREE_GOLD_MARK;
        vo.i64MaskData = game::UInt64::fromValue(bits);
        game::MarkInfoLogic::getStance().AddListMarkItem(vo);
    };
    struct Case {
        uint32_t allianceId;
        uint64_t marks;
        bool prompt;
    };
    // The second and third cases each change one condition of the first: a set mark bit or an
    // alliance is enough on its own to keep the prompt away.
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{5, 0, false}}) {
        SCOPED_TRACE(c.allianceId * 10 + c.marks);
        // Marks outlast a panel, so each case starts from an empty store; the marks and the
        // alliance id must both be in place before the panel is created, as that is what opens the
        // prompt.
        game::MarkInfoLogic::getStance().dataDispose();
        mark(c.marks);
        game::CityData::player->allianceId = c.allianceId;
        auto panel = engine::Mediator::create<game::AllianceMediator>();
        auto alert = engine::JAlert::getAlertById(game::FreeMoneyPrompt::RENDER_ID);
        EXPECT_EQ(bool(alert), c.prompt);
        if (alert) {
            auto prompt = std::dynamic_pointer_cast<game::FreeMoneyPrompt>(alert->itemRender());
            ASSERT_TRUE(prompt);
            EXPECT_GE(prompt->renderHeight(), game::FreeMoneyPrompt::MIN_HEIGHT);
            // A prompt left open would still be found by its id in the next case, which expects
            // none.
            prompt->close();
            frame();
        }
        panel->dipsose();
    }
    game::MarkInfoLogic::getStance().dataDispose();
    // The player is shared state outside this test, so the alliance of the last case is taken
    // back.
    game::CityData::player->allianceId = 0;
}

}  // namespace
