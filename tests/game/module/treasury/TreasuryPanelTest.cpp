// The treasury over the sample UI pack: the amount rules (an exact return,
// then cut; typed amounts saturating), the bank's answers (the last
// investment kept, refusals of a deposit or take-out shown, an accepted one
// closing the detail), the plan list with its countdown, the detail's four
// views, its amount control and buttons, a finger's road through the
// controls, the logout, and the pictures at a wide and a 4:3 stage.

#include <gtest/gtest.h>

#include <limits>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JSlider.h"
#include "game/common/PanelClass.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/TreasuryData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/treasury/logic/TreasuryRules.h"
#include "game/module/treasury/view/FundDefailMediator.h"
#include "game/module/treasury/view/FundDefailSkin.h"
#include "game/module/treasury/view/TreasuryItem.h"
#include "game/module/treasury/view/TreasuryMediator.h"
#include "game/module/treasury/view/TreasurySkin.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/utils/HundredthsText.h"
#include "peer/Wire.h"
#include "runtime/app/Log.h"
#include "runtime/display/Sprite.h"

namespace {

using game::FundDefailSkin;
using game::TreasuryItem;
using game::TreasuryRules;

// Tests the treasury from its arithmetic up to its drawn panels. The first tests call the amount
// rules directly; the rest run on a fixture that puts a level 3 treasury in slot 4, adds three
// bank plans and feeds hand-built 5123 frames to the receive manager. Such an answer changes the
// stored investment, which the panel and its detail then show, while a loopback server collects
// the requests they send. The investment store and the error alert outlive a single test, so the
// fixture resets both before and after it.
constexpr uint32_t TREASURY_SLOT = 4, TREASURY_LEVEL = 3;
constexpr int32_t NOW = int32_t(citypanel::kNow);
// The bonus counts in hundredths of a percent, like the plans' rates: 50 is the 0.5% shown in the
// detail.
constexpr int32_t MOST = 500000, BONUS = 50;

// One investment with its fields in the order they go on the wire. The expiry is in seconds, on
// the same clock as NOW.
struct Investment {
    uint32_t plan;
    int32_t expiry;
    int32_t payout;
};

// Rate and bonus are added in hundredths of a percent and the fraction of the result is dropped:
// 10000 at 300 + 50 gives 10000 * 10350 / 10000 = 10350. In the last case the product is far
// beyond 32 bits and a quarter more than the largest int32 cannot be returned, so the result stays
// at that largest value.
TEST(TreasuryRulesTest, TheReturnIsExactThenCutAndHeldWithinI32) {
    struct Case {
        int64_t amount, rate, bonus;
        int32_t expected;
    };
    const Case cases[] = {
        {10000, 300, 0, 10300},
        {10000, 300, 50, 10350},
        {500000, 450, 0, 522500},  // whole: a binary fraction would show 522499
        {10001, 300, 0, 10301},    // 10301.03 is cut
        {99999, 2500, 0, 124998},  // 124998.75 is cut, not rounded
        {std::numeric_limits<int32_t>::max(), 2500, 0, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(TreasuryRules::expectedReturn(c.amount, c.rate, c.bonus), c.expected);
    }
}

// 2147483648 is one more than an int32 holds, and the last text is too long even for 64 bits, so a
// reader that parsed first and limited afterwards would fail on it. Empty text counts as 0.
TEST(TreasuryRulesTest, TypedAmountsReadTheirDigitsAndSaturate) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"9999", 9999},
        {"10000", 10000},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
    };
    for (auto [text, value] : cases) EXPECT_EQ(TreasuryRules::typedAmount(text), value) << text;
}

// Only zeros at the end are dropped: 1205 keeps the one inside 12.05. With -50 the whole part is
// 0, so the sign has to be printed separately from it.
TEST(TreasuryRulesTest, HundredthsPrintWithoutTrailingZeros) {
    const std::pair<int64_t, const char*> cases[] = {{300, "3%"},     {250, "2.5%"}, {1205, "12.05%"},
                                                     {1250, "12.5%"}, {0, "0%"},     {-50, "-0.5%"}};
    for (auto [hundredths, text] : cases) EXPECT_EQ(game::HundredthsText::percent(hundredths), text);
}

class TreasuryPanelTest : public citypanel::CityPanelFixture {
protected:
    // Reopens the base language document by cutting off its closing tag, adds the treasury's keys
    // and closes it again. The cut goes by length alone, so the base text must end in exactly that
    // tag, with nothing after it. Each key's text is the key itself, which is why the tests
    // compare labels with key names.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"Treasury.lineTime",
                                         "Treasury.dayGetRata",
                                         "Treasury.getBtn",
                                         "errorCode.protocol1.result1",
                                         "errorCode.protocol5123.result2",
                                         "errorCode.protocol5123.result5"};
        for (int i = 1; i <= 19; ++i) keys.push_back("Treasury.fundDefailSkin.des" + std::to_string(i));
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked about
        // here before the store and the level rows are touched.
        if (IsSkipped()) return;
        game::TreasuryData::resetForTests();
        game::ErrorAlert::resetForTests();
        game::TreasuryMediator::registerPanel();
        record(TREASURY_SLOT, 14, TREASURY_LEVEL, 1014);
        // The first effect value of the level's row is the largest deposit, the second the bonus
        // added to each plan's rate. Both are set here so that the expected amounts don't depend
        // on the sample tables.
        levelRow(14, TREASURY_LEVEL).effectvalue1 = MOST;
        levelRow(14, TREASURY_LEVEL).effectvalue2 = BONUS;
        // Plans of 7, 30 and 90 days at 3%, 25% and 4.5%. The rates differ, so a row or detail
        // showing another plan's figures is noticed.
        plan(1, 7, 300);
        plan(2, 30, 2500);
        plan(3, 90, 450);
        // Enough for the smallest deposit of 10000. Tests about the gold held set their own
        // amount.
        game::CityData::player->cash = 20000;
    }
    void TearDown() override {
        game::TreasuryData::resetForTests();
        game::ErrorAlert::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Adds a row to the bank table. The icon is named after the id, so plan 1 is expected to load
    // "bank/1.img".
    void plan(uint32_t id, int32_t horizon, int32_t rate) {
        game::bankVo row;
        row.id = id;
        row.horizon = horizon;
        row.base_tate = rate;
        row.catalog = "bank";
        row.icon = std::to_string(id);
        store->Bank.add(id, row);
    }
    // Hands a frame to the receive manager without its first two bytes, which stand before the
    // protocol id. The answer is handled within the call, so tests may check the store right after
    // it.
    static void receive(const std::vector<uint8_t>& frame) {
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static std::vector<uint8_t> bankFrame(uint16_t action, uint16_t result,
                                          const std::vector<Investment>& list) {
        testpeer::FrameWriter f(5123);
        f.u16(action).u16(result);
        // A refusal ends after its result code. An accepted answer goes on with two zero words,
        // the count and three words for each investment.
        if (result != 0) return f.bytes();
        f.u32(0).u32(0).u32(uint32_t(list.size()));
        for (const Investment& i : list) f.u32(i.plan).u32(uint32_t(i.expiry)).u32(uint32_t(i.payout));
        return f.bytes();
    }
    // Delivers an accepted answer, by default to the query, action 1. An empty list is a valid
    // answer and means that nothing is invested.
    static void holds(const std::vector<Investment>& list, uint16_t action = 1) {
        receive(bankFrame(action, 0, list));
    }
    // Opens the panel through the city's own entry for the building, and runs a frame before
    // looking it up. The result is empty if no such panel is open.
    std::shared_ptr<game::TreasuryMediator> open() {
        game::CityLogic::showBuildUi(14, TREASURY_SLOT);
        frame();
        return openPanel<game::TreasuryMediator>();
    }
    // Throws when the plan has no row, since a reference can't say "none"; the test then fails
    // with the missing id instead of reading a wrong row.
    static TreasuryItem& row(const std::shared_ptr<game::TreasuryMediator>& panel, uint32_t id) {
        for (const auto& item : panel->treasuryView()->rows())
            if (item->id() == id) return *item;
        throw std::runtime_error("no row " + std::to_string(id));
    }
    std::shared_ptr<game::FundDefailMediator> detail(const std::shared_ptr<game::TreasuryMediator>& panel,
                                                     uint32_t id) {
        // Goes through the row's click, so the detail gets its plan the way it does for a player.
        row(panel, id).onClick();
        frame();
        return openPanel<game::FundDefailMediator>();
    }
    // The body bytes of the request at `index` after its protocol id.
    static std::vector<uint8_t> body(const nettest::LoopbackGameConnection& server, size_t count,
                                     size_t index) {
        const auto frames = server.frames(count);
        // A request that did not arrive gives an empty body, so callers check the size before they
        // read bytes from it.
        if (index >= frames.size()) return {};
        return std::vector<uint8_t>(frames[index].begin() + 4, frames[index].end());
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // The drawing must yield more than 20, so that an empty or nearly empty picture fails.
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
    }
};

TEST_F(TreasuryPanelTest, AnswersKeepTheirLastInvestmentAndAnEmptyOneEmptiesTheStore) {
    auto& bank = game::TreasuryData::getInstance();
    // Two investments in one answer: the later entry, plan 2, replaces plan 1.
    holds({{1, NOW + 60, 10300}, {2, NOW + 120, 12500}});
    ASSERT_TRUE(bank.getCurentTreasuryData());
    EXPECT_EQ(bank.getCurentTreasuryData()->idInvestment, 2);
    EXPECT_EQ(bank.state(), game::TreasuryData::STATE_RUNNING);
    // The expiry second itself already counts as matured. No new answer is needed for that,
    // because the state is worked out from the clock when asked.
    setNow(NOW + 120);
    EXPECT_EQ(bank.state(), game::TreasuryData::STATE_EXPIRED) << "matured at its expiry";
    holds({});
    EXPECT_FALSE(bank.getCurentTreasuryData());
    EXPECT_EQ(bank.state(), game::TreasuryData::STATE_NONE);
}

TEST_F(TreasuryPanelTest, ARefusedQueryIsOnlyTracedButARefusedDepositOrTakeOutShowsItsText) {
    rt::LogCapture log;
    holds({{1, NOW + 60, 10300}});
    struct Case {
        uint16_t action, result;
        const char* shown;
    };
    const Case cases[] = {{1, 2, ""},
                          {2, 2, "errorCode.protocol5123.result2"},
                          {3, 5, "errorCode.protocol5123.result5"},
                          {4, 5, "errorCode.protocol5123.result5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        log.clear();
        // Actions 3 and 4 expect the same text, so an alert left open by the first would let the
        // second pass without showing anything.
        game::ErrorAlert::resetForTests();
        busEvents.clear();
        receive(bankFrame(c.action, c.result, {}));
        EXPECT_TRUE(log.contains("(protocol:5123,result:" + std::to_string(c.result) + ")"));
        EXPECT_EQ(game::ErrorAlert::isOpen() ? game::ErrorAlert::text() : std::string(), c.shown);
        ASSERT_TRUE(game::TreasuryData::getInstance().getCurentTreasuryData()) << "a refusal changes nothing";
        EXPECT_EQ(game::TreasuryData::getInstance().getCurentTreasuryData()->idInvestment, 1);
    }
}

TEST_F(TreasuryPanelTest, ThePanelListsThePlansAndAsksForTheInvestment) {
    useAspect(citypanel::aspectOf("43"));  // tall enough for the three rows
    // The server must exist before the panel opens, because opening sends the query that is
    // checked at the end.
    nettest::LoopbackGameConnection server;
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto rows = panel->treasuryView()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id(), 1u);
    EXPECT_EQ(rows[0]->termText()->text(), "7Treasury.dayGetRata");
    EXPECT_EQ(rows[0]->rateText()->text(), "3%");
    EXPECT_EQ(rows[2]->rateText()->text(), "4.5%");
    EXPECT_EQ(rows[0]->icon()->url(), "bank/1.img");
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5123, 1}}));
    EXPECT_FALSE(panel->treasuryView()->dispBtn->enabled()) << "an idle treasury is not demolished here";
}

// Investment in plan 2 must leave row 1 idle throughout. The times lie on both sides of the
// expiry: at 599 seconds one second is left and the bar still runs, at 600 the row is matured and
// the bar is gone.
TEST_F(TreasuryPanelTest, RowsAndTheCountdownFollowTheInvestmentUntilItMatures) {
    auto panel = open();
    auto& skin = *panel->treasuryView();
    struct Case {
        std::vector<Investment> held;
        int64_t now;
        int state1, state2;
        bool bar;
    };
    const Case cases[] = {
        {{{2, NOW + 600, 12500}}, NOW, TreasuryItem::SHOW_IDLE, TreasuryItem::SHOW_RUNNING, true},
        {{{2, NOW + 600, 12500}}, NOW + 599, TreasuryItem::SHOW_IDLE, TreasuryItem::SHOW_RUNNING, true},
        {{{2, NOW + 600, 12500}}, NOW + 600, TreasuryItem::SHOW_IDLE, TreasuryItem::SHOW_MATURED, false},
        {{}, NOW, TreasuryItem::SHOW_IDLE, TreasuryItem::SHOW_IDLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - NOW);
        // The clock is set before the answer comes in, so that what the answer redraws is worked
        // out for the case's time.
        setNow(c.now);
        holds(c.held);
        EXPECT_EQ(row(panel, 1).state(), c.state1);
        EXPECT_EQ(row(panel, 2).state(), c.state2);
        EXPECT_EQ(row(panel, 2).getBtn()->visible(), c.state2 == TreasuryItem::SHOW_MATURED);
        EXPECT_EQ(skin.lineTime()->visible(), c.bar);
        EXPECT_EQ(skin.lineTime()->running(), c.bar);
        if (c.bar) {
            EXPECT_DOUBLE_EQ(skin.lineTime()->y(), row(panel, 2).y() + game::TreasurySkin::BAR_BELOW_ROW);
            // The bar counts the time left, not the plan's whole term: 600 seconds in the first
            // case, 1 in the second.
            EXPECT_EQ(skin.lineTime()->totalTime(), uint32_t(NOW + 600 - c.now));
        }
    }
}

// Plan 1's detail is opened with nothing invested, with its own investment running, with it
// matured, and with plan 2 invested instead. The recorded payout of 10400 differs on purpose from
// the computed 10000 * 1.035 = 10350, so the return text tells which of the two was used. In the
// last case the deposit controls are visible but the button is disabled, as another plan holds the
// investment.
TEST_F(TreasuryPanelTest, TheDetailShowsOneOfFourViewsByTheInvestment) {
    auto panel = open();
    struct Case {
        const char* name;
        std::vector<Investment> held;
        bool deposit, depositEnabled, early, getOut, payOut, bar, figures;
        std::string returnText;
    };
    const Case cases[] = {
        {"none", {}, true, true, false, false, false, false, true, "10350"},
        {"running", {{1, NOW + 600, 10400}}, false, false, true, false, false, true, true, "10400"},
        {"matured", {{1, NOW, 10400}}, false, false, false, true, true, false, false, "10350"},
        {"another plan", {{2, NOW + 600, 12500}}, true, false, false, false, false, false, true, "10350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holds(c.held);
        auto view = detail(panel, 1);
        ASSERT_TRUE(view);
        FundDefailSkin& skin = *view->fundView();
        EXPECT_EQ(skin.depositGroup()->visible(), c.deposit);
        EXPECT_EQ(skin.depositBtn()->enabled(), c.depositEnabled);
        EXPECT_EQ(skin.getOutEarlyBtn()->visible(), c.early);
        EXPECT_EQ(skin.getOutBtn()->visible(), c.getOut);
        EXPECT_EQ(skin.payOutText()->visible(), c.payOut);
        EXPECT_EQ(skin.lineTime()->visible(), c.bar);
        EXPECT_EQ(skin.figures()->visible(), c.figures);
        EXPECT_EQ(skin.ribbon()->visible(), c.figures);
        EXPECT_EQ(skin.value(FundDefailSkin::RETURN_ROW)->text(), c.returnText);
        EXPECT_EQ(skin.value(0)->text(), "7Treasury.fundDefailSkin.des4");
        EXPECT_EQ(skin.value(1)->text(), "3%");
        EXPECT_EQ(skin.value(2)->text(), "0.5%");
        EXPECT_EQ(skin.value(3)->text(), "10000");
        if (c.payOut) {
            // The ">" ties the number to the end of a markup tag, so 10400 must begin the tagged
            // text and can't match as the tail of a longer number.
            EXPECT_NE(skin.payOutText()->htmlText().find(">10400"), std::string::npos);
        }
        if (!c.bar) {
            EXPECT_LT(skin.ribbon()->y(), 40) << "the parts move up without the bar";
        }
        // Closes the detail by its panel class and lets a frame pass, so that the next case opens
        // it anew.
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::REMOVE_PANEL, false, game::PanelClass::named("game::FundDefailMediator"));
        frame();
    }
}

// The deposit's buttons stand inside the content area with room under them, under the figures, however short
// the stage.
TEST_F(TreasuryPanelTest, AtEverySizeTheDepositButtonsStandClearOfTheContentAreasFoot) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        // An empty answer brings up the deposit view, the one whose buttons are measured here.
        holds({});
        auto view = detail(panel, 1);
        ASSERT_TRUE(view);
        FundDefailSkin& skin = *view->fundView();
        const double foot = double(skin.containerViewHeight());
        // Figures and buttons are both measured in the container's coordinates; otherwise their
        // edges could not be compared with each other or with the view height.
        const rt::Rectangle figures = skin.figures()->getBounds(skin.container().get());
        for (const auto& button : {std::static_pointer_cast<engine::JButton>(skin.depositBtn()),
                                   std::static_pointer_cast<engine::JButton>(skin.otherBtn())}) {
            const rt::Rectangle box = button->getBounds(skin.container().get());
            EXPECT_LE(box.bottom(), foot - 6) << "against a foot at " << foot;
            EXPECT_GE(box.y, figures.bottom());
        }
        // Closes the panels before the stage changes, so that the next size lays them out from the
        // start.
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(TreasuryPanelTest, TheAmountStaysBetweenTheSmallestDepositAndTheLevelsLimit) {
    auto panel = open();  // no answer yet: the rows hold the treasury's record all the same
    auto view = detail(panel, 1);
    FundDefailSkin& skin = *view->fundView();
    EXPECT_EQ(skin.maximum(), MOST);
    // Setting the text is followed by the typing handler, called by hand in place of a key press.
    auto typed = [&](const std::string& text) {
        skin.input()->setText(text);
        skin.onTyped();
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        int32_t amount;
        std::string box;
    };
    // The steps build on each other, so their order matters. A number below 10000 stays in the
    // box, as the player may still be typing, but the amount keeps its last valid value: "9999"
    // leaves 250000. A number above the limit is cut and the box rewritten, so 600000 becomes
    // 500000 in both.
    const std::vector<Step> steps = {
        {"minus at the smallest", [&] { skin.onMinus(); }, 10000, "10000"},
        {"plus", [&] { skin.onPlus(); }, 10001, "10001"},
        {"minus", [&] { skin.onMinus(); }, 10000, "10000"},
        {"typed within", [&] { typed("250000"); }, 250000, "250000"},
        {"typed below the smallest", [&] { typed("9999"); }, 250000, "9999"},
        {"typed above the limit", [&] { typed("600000"); }, MOST, "500000"},
        {"plus at the limit", [&] { skin.onPlus(); }, MOST, "500000"},
        {"typed far too long", [&] { typed("99999999999999999999"); }, MOST, "500000"},
        {"typed 0", [&] { typed("0"); }, MOST, "0"},
        {"the slider", [&] { skin.slider()->setValue(12000); }, 12000, "12000"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(skin.amount(), step.amount);
        EXPECT_EQ(skin.input()->text(), step.box);
        // The return follows the accepted amount and not the text in the box: with "9999" typed it
        // is still 250000 * 1.035 = 258750.
        EXPECT_EQ(skin.value(FundDefailSkin::RETURN_ROW)->text(),
                  std::to_string(TreasuryRules::expectedReturn(step.amount, 300, BONUS)));
    }
}

TEST_F(TreasuryPanelTest, ADepositSendsTheSlidersAmountWithinTheGoldHeld) {
    holds({});
    nettest::LoopbackGameConnection server;
    auto panel = open();
    auto view = detail(panel, 2);
    FundDefailSkin& skin = *view->fundView();
    skin.slider()->setValue(15000);
    // A typed number below the smallest deposit must not replace the slider's 15000, which is the
    // amount the request has to carry.
    skin.input()->setText("9999");
    skin.onTyped();
    // One gold short: the deposit is answered with a hint. With exactly 15000 held it goes
    // through, so the limit includes the whole purse.
    game::CityData::player->cash = 14999;
    skin.onDeposit();
    EXPECT_EQ(toasts(), (std::vector<std::string>{"errorCode.protocol1.result1"}));
    game::CityData::player->cash = 15000;
    skin.onDeposit();
    // Action 2, result 0, plan 2, 15000 and count 0, before the frame's counter and check.
    const auto sent = body(server, 2, 1);
    ASSERT_GE(sent.size(), 16u);
    // Numbers go out low byte first: 0x98, 0x3A is 0x3A98, or 15000. The comparison stops after 16
    // bytes because the frame's counter and check follow.
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 16),
              (std::vector<uint8_t>{2, 0, 0, 0, 2, 0, 0, 0, 0x98, 0x3A, 0, 0, 0, 0, 0, 0}));
    // The accepted deposit closes the detail; the list shows the running investment.
    holds({{2, NOW + 2592000, 18750}}, 2);
    frame();
    EXPECT_FALSE(openPanel<game::FundDefailMediator>());
    EXPECT_EQ(row(panel, 2).state(), TreasuryItem::SHOW_RUNNING);
}

// The matured investment is taken out at once with action 3. The running one asks first:
// cancelling sends nothing, and only the confirmed second try sends action 4. So three requests
// are expected in all, counting the query sent on opening.
TEST_F(TreasuryPanelTest, BothTakeOutsSendTheirActionTheEarlyOneAfterItsConfirmation) {
    nettest::LoopbackGameConnection server;
    auto panel = open();
    holds({{1, NOW, 10400}});
    detail(panel, 1)->fundView()->onGetOut();
    holds({{1, NOW + 600, 10400}});
    auto view = detail(panel, 1);
    view->fundView()->onGetOutEarly();
    EXPECT_EQ(dialogTitle(), "Treasury.fundDefailSkin.des14");
    press(engine::JAlert::CANNEL);
    view->fundView()->onGetOutEarly();
    press(engine::JAlert::OK);
    EXPECT_EQ(requests(server, 3),
              (std::vector<std::pair<uint32_t, uint32_t>>{{5123, 1}, {5123, 3}, {5123, 4}}));
    // Action and result take two bytes each, so the plan's id starts at byte 4.
    EXPECT_EQ(body(server, 3, 2)[4], 1) << "the plan's id";
}

TEST_F(TreasuryPanelTest, ARowScrolledIntoViewShowsItsState) {
    auto panel = open();
    holds({{3, NOW, 15675}});
    EXPECT_EQ(panel->treasuryView()->rowState(3), TreasuryItem::SHOW_MATURED);
    EXPECT_FALSE(panel->treasuryView()->lineTime()->visible());
    // A row built outside the list asks for its state through the callback when it is given data,
    // as one scrolled into view would. It must not wait for the next bank answer.
    TreasuryItem fresh(400, [&](TreasuryItem& r) { r.ShowState(panel->treasuryView()->rowState(r.id())); });
    fresh.construct();
    fresh.setData(uint32_t{3});
    EXPECT_EQ(fresh.state(), TreasuryItem::SHOW_MATURED);
    EXPECT_TRUE(fresh.getBtn()->visible());
    // The same row object is given another plan, and the matured state of plan 3 must not stay on
    // it.
    fresh.setData(uint32_t{1});
    EXPECT_EQ(fresh.state(), TreasuryItem::SHOW_IDLE);
}

// The store is shared by the whole program, so without this the next account would see the
// previous one's investment.
TEST_F(TreasuryPanelTest, LogoutForgetsTheInvestment) {
    holds({{1, NOW + 600, 10400}});
    storetest::logout();
    EXPECT_FALSE(game::TreasuryData::getInstance().getCurentTreasuryData());
    EXPECT_EQ(game::TreasuryData::getInstance().state(), game::TreasuryData::STATE_NONE);
}

TEST_F(TreasuryPanelTest, AFingerDepositsThroughTheControls) {
    useAspect(citypanel::aspectOf("43"));  // the deposit group in view without scrolling
    holds({});
    nettest::LoopbackGameConnection server;
    auto panel = open();
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    // Lets the panel come to rest before a control is looked up by name and pressed; the same is
    // done after the press that opens the detail.
    finger.settle();
    ASSERT_TRUE(finger.press("treasuryPlan1"));
    finger.settle();
    ASSERT_TRUE(finger.press("depositPlus"));
    ASSERT_TRUE(finger.press("depositPlus"));
    ASSERT_TRUE(finger.press("depositMinus"));
    ASSERT_TRUE(finger.press("depositButton"));
    const auto sent = body(server, 2, 1);
    ASSERT_GE(sent.size(), 16u);
    EXPECT_EQ(sent[0], 2);
    // The amount follows action, result and plan, so it starts at byte 8. Two pluses and a minus
    // from 10000 give 10001, which fits in the two low bytes read here.
    EXPECT_EQ(sent[8] | sent[9] << 8, 10001);
}

TEST_F(TreasuryPanelTest, Pictures) {
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        useAspect(aspect);
        // The upright phone gets a name of its own, while the two wide stages share one and differ
        // in the aspect passed along with it.
        const std::string name = aspect.height > aspect.width ? "upright-treasury" : "treasury";
        holds({{2, NOW + 600, 12500}});
        auto panel = open();
        ASSERT_TRUE(panel);
        shoot(aspect, name);
        // Plan 2 is the one invested, so the detail of plan 1 is pictured with its deposit
        // controls disabled.
        auto view = detail(panel, 1);
        shoot(aspect, name + "-detail");
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
