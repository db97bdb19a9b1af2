// The cemetery over the sample UI pack: the requests on opening (the own
// graveyard, another player's through the profile question), the rows in
// the answer's order across two frames, the revival from the button
// through the card prompt to its answer, the read-only rows of another
// player, the dark red line after the countdown (none without a training
// ground), a finger's road, and the pictures at a wide and a 4:3 stage.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "../general/GeneralSamples.h"
#include "engine/display/JOpenList.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/logic/CemeteryStaic.h"
#include "game/module/cemetery/view/CemeteryBg.h"
#include "game/module/cemetery/view/CemeteryListItem.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/cemetery/view/CemeterySkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/Wire.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using game::CemeteryListItem;
using game::CemeteryMediator;

// The slot where `SetUp` puts the cemetery; both ways of opening the panel use it.
constexpr uint32_t CEMETERY_SLOT = 14;
// Cut to 32 bits because the times in a grave's frame are u32.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// One grave as the peer would list it. By default it was executed 600 seconds ago and has 3000
// left, so its countdown is 3600 long. Tests override fields by designated initializers, which
// must follow the order of declaration, so moving a field here breaks them.
struct Grave {
    uint64_t id = 41;
    uint32_t type = 201;
    uint32_t executed = NOW - 600, death = NOW + 3000;
    std::string owner = "Orin";
};

// Drives the panel from outside: `graveFrame` builds an answer, `receive` feeds it to the client's
// reader, and `rows` and `names` read back what the list shows. A test that checks requests holds
// a loopback connection, made before the step whose request it wants to see.
class CemeteryPanelTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts off the closing tag so that more keys can follow. This needs the text to end
        // exactly in `</language>`, with nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"shopBag.useItem", "ChangeNameView.have",
                                         "alliance.hasJoinAlliance.allianceComment.min"};
        // The text of each key is the key itself, which is why the tests expect strings such as
        // "Cemetery.reviveDes".
        for (const char* key : {"reviveDes", "killName", "deathTime", "revive", "reviveCard", "exp"})
            keys.push_back(std::string("Cemetery.") + key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        // The same cut as in `languageXml`, with the same need for the closing tag to come last.
        // Types 201 and 202 get names here, and "keeps3" is the name that the training ground's
        // level-3 row points to.
        xml.resize(xml.size() - std::string("</names>").size());
        return xml +
               "<generalName201>Aldric</generalName201><generalName202>Brenna</generalName202>"
               "<keeps3>keeps three</keeps3></names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base `SetUp` returns from that function alone, so without this check the
        // lines below would run on a fixture that isn't set up.
        if (IsSkipped()) return;
        game::CemeteryData::resetForTests();
        CemeteryMediator::registerPanel();
        generaltest::addGeneral(*store, 201, 2);
        generaltest::addGeneral(*store, 202, 3);
        record(CEMETERY_SLOT, 21, 1, 1021);
        reviveCardOffer(30);
        // The training ground's detail page: its level-3 row keeps "keeps3".
        game::BuildDetailsCfgVo page;
        page.id = 11;
        page.typeId = 11;
        store->buildDetails.add(page.id, page);
        // Rows 1101 to 1103, one for each level. Their `rank1` differs by level, so a lookup at
        // the wrong level can't give "keeps three".
        for (uint32_t level = 1; level <= 3; ++level) {
            game::BuildDetailLevAddCfgVo row;
            row.id = 1100 + level;
            row.typeId = 11;
            row.lev = level;
            row.rank0 = "troops" + std::to_string(level);
            row.rank1 = "keeps" + std::to_string(level);
            row.rank2 = "0";
            row.rank3 = "0";
            store->buildLevDetail.add(row.id, row);
        }
    }
    void TearDown() override {
        // The grave data and the "revive" lock belong to the process, not to the fixture. Some
        // tests end with a revival sent but not answered, and the lock would then disable the
        // buttons of the next test.
        game::CemeteryData::resetForTests();
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown("revive");
        CityPanelFixture::TearDown();
    }
    // The revive card and its goods in the gold shop at `price` gold.
    void reviveCardOffer(uint32_t price) {
        game::ItemCfgVo row;
        row.id = game::CemeteryStaic::GENERAL_REVIVE;
        row.name = "itemName700057";
        store->item.add(row.id, row);
        game::GoodsVo vo;
        vo.nItemType = row.id;
        vo.sBuyAmount = 1;
        vo.sShopType = game::CemeteryStaic::REVIVE_SHOP;
        // Reads `sShopType`, so it has to come after that is set. Its values must agree with the
        // fields of the offer: no item data and a bundle of 1.
        vo.index = game::GoodsVo::makeIndex(vo.sShopType, row.id, 0, 0, 1);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    static void receive(const std::vector<uint8_t>& frame) {
        // Leaves out the two length bytes, so reading starts at the protocol number. A frame must
        // hold at least those two bytes.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // A 5121 answer of that action and result.
    static std::vector<uint8_t> graveFrame(uint16_t action, uint16_t result, uint64_t target,
                                           const std::vector<Grave>& list) {
        // The head is the action, the result, a 64-bit target, six zero bytes and a 16-bit count;
        // each grave then takes 64 bytes, 32 of them the owner's name. For a list (action 1),
        // result 2 means that more frames follow, 3 ends such a series and 0 is a whole list in
        // one frame. For a revival (action 2), the target is the general's id.
        testpeer::FrameWriter f(5121);
        f.u16(action).u16(result).u64(target).u32(0).u16(0).u16(uint32_t(list.size()));
        for (const Grave& g : list)
            f.u64(g.id)
                .u32(g.type)
                .u32(8)
                .u16(12)
                .u16(2)
                .u16(1)
                .u16(0)
                .u32(g.executed)
                .u32(g.death)
                .fixedStr(g.owner, 32);
        return f.bytes();
    }
    std::shared_ptr<CemeteryMediator> openOwn() {
        // Goes through the city's own entry for a building, so the test also covers the way from
        // building type 21 to this panel. The frame must run before the panel is looked up.
        game::CityLogic::showBuildUi(21, CEMETERY_SLOT);
        frame();
        return openPanel<CemeteryMediator>();
    }
    std::shared_ptr<CemeteryMediator> openOther(uint32_t player) {
        // The player's id, given at creation, makes this the graveyard of another. The building
        // data is set before the panel is added, since opening it may already need them.
        auto panel = engine::Mediator::create<CemeteryMediator>(game::UInt64(player, 0));
        panel->setBuildingData(slot(CEMETERY_SLOT));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        return openPanel<CemeteryMediator>();
    }
    static std::vector<std::shared_ptr<CemeteryListItem>> rows(
        const std::shared_ptr<CemeteryMediator>& panel) {
        std::vector<std::shared_ptr<CemeteryListItem>> out;
        for (const auto& row : panel->cemeteryView()->list()->items())
            out.push_back(std::dynamic_pointer_cast<CemeteryListItem>(row));
        return out;
    }
    static std::vector<std::string> names(const std::shared_ptr<CemeteryMediator>& panel) {
        std::vector<std::string> out;
        for (const auto& row : rows(panel)) {
            const std::string& text = row->infoText()->text();
            // The name is the first line of the text. Without a line break `find` gives `npos` and
            // the whole text is taken, so an empty row yields an empty name.
            out.push_back(text.substr(0, text.find('\n')));
        }
        return out;
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // Draws windows and alerts together, so an open prompt would be in the picture too. The
        // aspect's code in the name keeps the wide and the 4:3 picture apart.
        EXPECT_GT(testsupport::drawLayers({windows, alerts}, int(aspect.width), int(aspect.height), 0x101010,
                                          name + "-" + aspect.code),
                  20u)
            << name;
    }
};

TEST_F(CemeteryPanelTest, OpeningTheOwnCemeteryAsksForTheOwnCityAndHidesTheBuildingButtons) {
    // Must exist before the panel opens, because opening it is what sends the request.
    nettest::LoopbackGameConnection server;
    auto panel = openOwn();
    ASSERT_TRUE(panel);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5121: action 1, result 0, the city id 7 as 64 bits, then 8 zero bytes.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 24),
              (std::vector<uint8_t>{0x01, 0x14, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto& skin = *panel->cemeteryView();
    EXPECT_FALSE(skin.dispBtn->visible());
    EXPECT_FALSE(skin.upBtn->visible());
    EXPECT_FALSE(skin.upBg->visible());
    ASSERT_TRUE(skin.header());
    EXPECT_EQ(skin.note()->text(), "Cemetery.reviveDes");
}

TEST_F(CemeteryPanelTest, AnotherPlayersGraveyardIsAskedOfItsProfileAndIsReadOnly) {
    nettest::LoopbackGameConnection server;
    auto panel = openOther(42);
    ASSERT_TRUE(panel);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5114: action 2, result 0, the player 42 as 64 bits.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 16),
              (std::vector<uint8_t>{0xFA, 0x13, 2, 0, 0, 0, 42, 0, 0, 0, 0, 0, 0, 0}));
    // The peer's answer has the same form as for the own graveyard. The time of death is a minute
    // past, a state in which an own row still shows its revive button, so the hidden button here
    // comes from the grave being another player's.
    receive(graveFrame(1, 0, 0, {{.id = 51, .death = NOW - 60}}));
    const auto list = rows(panel);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->reviveBtn()->visible());
    EXPECT_FALSE(list[0]->timeBar()->visible());
    EXPECT_FALSE(list[0]->expiredText()->visible()) << "no line for another player's grave";
}

TEST_F(CemeteryPanelTest, RowsFollowTheAnswersOrderAcrossTwoFramesAndAListReplacesTheLast) {
    auto panel = openOwn();
    // The ids arrive as 43, 41, 42, which is no sorted order, so sorting anywhere on the way to
    // the list would show.
    receive(graveFrame(1, 2, 0, {{.id = 43, .type = 202}, {.id = 41}}));
    EXPECT_TRUE(rows(panel).empty()) << "told after the last frame";
    receive(graveFrame(1, 3, 0, {{.id = 42, .type = 202}}));
    EXPECT_EQ(game::CemeteryData::getInstance().listdate(), (std::vector<std::string>{"43", "41", "42"}));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Brenna", "Aldric", "Brenna"}));
    const auto first = rows(panel)[1];
    // Executed at `NOW - 600`, and 600 seconds are the 10 minutes in the text.
    EXPECT_EQ(
        first->infoText()->text(),
        "Aldric\nCemetery.killNameOrin\nCemetery.deathTime10alliance.hasJoinAlliance.allianceComment.min\n");
    EXPECT_EQ(first->tile()->state(), CemeteryListItem::EXECUTED);
    EXPECT_TRUE(first->reviveBtn()->visible());
    ASSERT_TRUE(first->timeBar()->visible());
    // From execution to death: 600 seconds gone and 3000 left.
    EXPECT_EQ(first->timeBar()->totalTime(), 3600u);
    EXPECT_NEAR(first->timeBar()->passTime(), 600, 1) << "then one frame";
    // A whole list in one frame replaces the three rows instead of adding a fourth.
    receive(graveFrame(1, 0, 0, {{.id = 44}}));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Aldric"}));
}

TEST_F(CemeteryPanelTest, ReviveAsksForTheCardThenSendsAndItsAnswerDropsTheRow) {
    auto panel = openOwn();
    receive(graveFrame(1, 0, 0, {{.id = 41}, {.id = 42, .type = 202}}));
    auto row = rows(panel)[0];
    row->onRevive();
    const auto& open = engine::JAlert::openAlerts();
    ASSERT_EQ(open.size(), 1u);
    auto prompt = std::dynamic_pointer_cast<game::UseItenPrompt>(open.back()->itemRender());
    ASSERT_TRUE(prompt);
    // Made after the panel has opened, so the one frame expected is the revival and not the
    // question for the list.
    nettest::LoopbackGameConnection server;
    prompt->onConfirm();
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5121: action 2, result 0, the general's id 41 as 64 bits.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 16),
              (std::vector<uint8_t>{0x01, 0x14, 2, 0, 0, 0, 41, 0, 0, 0, 0, 0, 0, 0}));
    for (const auto& each : rows(panel))
        EXPECT_FALSE(each->reviveBtn()->enabled()) << "one lock for every row";
    // The target 41 names the row to drop. The empty list in this answer doesn't clear the
    // graveyard: 42 stays, and its button is free again.
    receive(graveFrame(2, 0, 41, {}));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Brenna"}));
    EXPECT_TRUE(rows(panel)[0]->reviveBtn()->enabled());
}

TEST_F(CemeteryPanelTest, ARefusedReviveKeepsTheRowAndFreesTheButtons) {
    auto panel = openOwn();
    receive(graveFrame(1, 0, 0, {{.id = 41}}));
    // Stands in for the lock that confirming the prompt would set, so that the refusal has
    // something to release.
    engine::ButtonCoolDownManager::getInstatnce().coolDown("revive");
    receive(graveFrame(2, 5, 0, {}));
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Aldric"}));
    EXPECT_TRUE(rows(panel)[0]->reviveBtn()->enabled());
}

// A grave whose general type has no row shows an empty row in the row that
// showed the grave before: no name, portrait, countdown or revive button of
// that grave stays, and the row asks for no card.
TEST_F(CemeteryPanelTest, AGraveWhoseGeneralHasNoRowShowsAnEmptyRowNotTheGraveBefore) {
    auto panel = openOwn();
    receive(graveFrame(1, 0, 0, {{.id = 41}}));
    ASSERT_EQ(names(panel), (std::vector<std::string>{"Aldric"}));
    // Kept to compare by pointer later: the list reuses this very object, so whatever it doesn't
    // clear would show under the next grave.
    const auto row = rows(panel).at(0);
    ASSERT_TRUE(row->reviveBtn()->visible());

    // `SetUp` adds generals 201 and 202, so type 299 finds no row.
    receive(graveFrame(1, 0, 0, {{.id = 45, .type = 299, .owner = "Vesna"}}));
    ASSERT_EQ(rows(panel).size(), 1u);
    EXPECT_EQ(rows(panel)[0], row) << "the list gives its row the new grave";
    EXPECT_EQ(row->infoText()->text(), "");
    EXPECT_FALSE(row->tile()->visible());
    EXPECT_FALSE(row->timeBar()->visible());
    EXPECT_FALSE(row->reviveBtn()->visible());
    // Called directly, past the hidden button, to prove that the row itself has let go of grave
    // 41.
    row->onRevive();
    EXPECT_TRUE(engine::JAlert::openAlerts().empty()) << "no revive card asked for the grave before";
}

TEST_F(CemeteryPanelTest, AfterTheCountdownTheButtonStaysAndTheLineNamesTheTrainingGroundsKeep) {
    struct Case {
        const char* name;
        uint32_t trainingGround;  // 0: none
        std::string line;
    };
    for (const Case& c : {Case{"without a training ground", 0, ""},
                          Case{"a level-3 training ground", 3, "Cemetery.expkeeps three"}}) {
        SCOPED_TRACE(c.name);
        // The record stays for the rest of the test, so the case without a training ground has to
        // run first.
        if (c.trainingGround) record(20, 11, c.trainingGround, 1020);
        auto panel = openOwn();
        // Covers both ways to the end: 41 runs out while it is shown, 42 was over 30 seconds
        // before the list came.
        receive(graveFrame(1, 0, 0, {{.id = 41, .death = NOW + 30}, {.id = 42, .death = NOW - 30}}));
        auto list = rows(panel);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(list[0]->timeBar()->visible());
        EXPECT_FALSE(list[1]->timeBar()->visible()) << "over already";
        // One more than the 30 seconds that grave 41 has left.
        frame(31);
        frame();
        for (const auto& row : list) {
            EXPECT_FALSE(row->timeBar()->visible());
            EXPECT_TRUE(row->reviveBtn()->visible());
            EXPECT_EQ(row->expiredText()->visible(), !c.line.empty());
            // The text of the key "Cemetery.exp" followed by the name of "keeps3", the `rank1` of
            // the level-3 row.
            EXPECT_EQ(row->expiredText()->text(), c.line);
            EXPECT_EQ(row->expiredText()->color(), CemeteryListItem::EXPIRED_COLOUR);
        }
        // The next round opens its own panel, and `openPanel` must not find this one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(CemeteryPanelTest, LogoutEmptiesTheGraveyard) {
    // No panel is open: the data takes in the answer by itself.
    receive(graveFrame(1, 0, 0, {{.id = 41}}));
    ASSERT_EQ(game::CemeteryData::getInstance().listdate().size(), 1u);
    game::CemeteryData::getInstance().dataDispose();
    EXPECT_TRUE(game::CemeteryData::getInstance().listdate().empty());
}

// The road a player's finger takes: the cemetery on the city, a grave's
// revive button, and the card prompt's button.
TEST_F(CemeteryPanelTest, AFingerGoesFromTheCemeteryToARevival) {
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    ASSERT_TRUE(openOwn());
    receive(graveFrame(1, 0, 0, {{.id = 41}}));
    // Lets the panel come to rest before the finger looks for the button.
    finger.settle();
    ASSERT_TRUE(finger.press("cemeteryReviveButton"));
    const auto& open = engine::JAlert::openAlerts();
    ASSERT_EQ(open.size(), 1u);
    auto prompt = std::dynamic_pointer_cast<game::UseItenPrompt>(open.back()->itemRender());
    ASSERT_TRUE(prompt && prompt->confirmButton());
    // Opened between the two presses, so it sees the request of the second one alone.
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(finger.press("useItemConfirm"));
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Checks just the protocol 5121 (0x1401, low byte first) and action 2; the id is compared in
    // the test of the prompt above.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 6),
              (std::vector<uint8_t>{0x01, 0x14, 2, 0}));
}

TEST_F(CemeteryPanelTest, ThePanelDrawsAtTheWideAndTheTabletAspects) {
    // Real sample texts replace the keys for the pictures. This has to come before the panels open
    // and read their texts.
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    // With a level-3 training ground, grave 42, a minute past its time, also gets its dark red
    // line into the picture.
    record(20, 11, 3, 1020);
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        // Set before opening, so that the panel is laid out for this stage.
        useAspect(aspect);
        ASSERT_TRUE(openOwn());
        receive(
            graveFrame(1, 0, 0, {{.id = 41}, {.id = 42, .type = 202, .death = NOW - 60, .owner = "Vesna"}}));
        frame();
        shoot(aspect, "cemetery-panel");
        // Removed first, so that the second picture holds the other player's graveyard alone.
        engine::PanelManager::instance().removeAllPanel();
        ASSERT_TRUE(openOther(42));
        receive(graveFrame(1, 0, 0, {{.id = 51, .type = 202}}));
        frame();
        shoot(aspect, "cemetery-of-another");
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
