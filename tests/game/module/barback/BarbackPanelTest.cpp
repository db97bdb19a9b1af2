// The barracks panel over the sample UI pack: its two troop tabs with their
// rows, counts, labels and locks, the training bars, the training pop-up's
// recompute, train, train now and locked view, and the attribute pop-up's
// values, bonus list and disband.

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/ArmyPanelFixture.h"
#include "engine/display/JIcon.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTrunText.h"
#include "engine/display/RenderParams.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/ArmyInfoVo.h"
#include "game/data/vo/SkillVo.h"
#include "game/data/vo/TechItemVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IBarback.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/barback/view/BarbackSkin.h"
#include "game/module/barback/view/BarbackSummonAttDeatilPage.h"
#include "game/module/barback/view/BarbackSummonAttPage.h"
#include "game/module/barback/view/BarbackSummonPage.h"
#include "game/module/barback/view/BarbackTabPage.h"
#include "game/module/barback/view/BarbackTacticalTabPage.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/utils/NumbUtils.h"
#include "support/TouchDriver.h"

namespace {

// Drives the barracks panel, its training pop-up and its attribute pop-up with sample rows,
// simulated taps and a loopback connection, and checks texts, counts, layout and sent messages.
// The fixture fills seven troop types, the barracks limit and one running research before each
// test; a test then changes stock, research, jobs or levels and opens the view. Player data, time
// queues, pop-ups and panels are shared state, so tests that loop over cases close or reset them
// between rounds. Changes to the job list reach an open panel through an event, which the tests
// send themselves.
constexpr uint32_t BARRACKS_SLOT = 5, BARRACKS_LEVEL = 2, LIMIT = 50;
// Normal troops 1 to 3 (3 is a trap), tactical 4 (no research yet), a normal
// row 5 after it, tactical 6 (its research runs), a gap at 7, tactical 8.
constexpr uint32_t INFANTRY = 1, CAVALRY = 2, TRAP = 3, TACTICAL = 4, AFTER_TACTICAL = 5, RESEARCHING = 6,
                   AFTER_GAP = 8;
// SetUp gives the first research a record and leaves the second without one. A test that needs the
// tactical type unlocked adds that record itself.
constexpr uint32_t RUNNING_RESEARCH = 61, MISSING_RESEARCH = 62;

// Extends the army panel fixture with the barracks' texts, rows and shortcuts for finding the
// panel and its pop-ups. The helpers return live objects, so a test can change a row or a job
// after creating it.
class BarbackPanelTest : public armypanel::ArmyPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off so that more groups can be appended; the return puts it back.
        // This needs the base text to end in exactly that tag.
        xml.resize(xml.size() - std::string("</language>").size());
        xml +=
            "<buildCommonname009><tabBtnName1>Normal</tabBtnName1><tabBtnName2>Tactical</tabBtnName2>"
            "</buildCommonname009>";
        xml += "<barBackSkin>";
        // Each key's text is its own name, so an expected value such as "barBackSkin.cost2" shows
        // both the label that was used and the number after it.
        for (const char* key : {"cost",    "train",
                                "trainIm", "info",
                                "des1",    "cannel",
                                "has",     "hurt",
                                "score",   "carry",
                                "att",     "def",
                                "hp",      "speed",
                                "del",     "aType",
                                "add",     "storeAdd",
                                "heroAdd", "techAdd",
                                "vipAdd",  "buildAdd",
                                "armyDef", "armyAtt",
                                "warAtt",  "restrainStrongTypeDes"})
            xml += std::string("<") + key + ">barBackSkin." + key + "</" + key + ">";
        // These three are readable prefixes, because the tests compare whole sentences such as
        // "Beats: cavalry、ranged".
        xml +=
            "<restrainType>Beats: </restrainType><restrainStrongType>Strong on: </restrainStrongType>"
            "<berestrainType>Beaten by: </berestrainType></barBackSkin>";
        const std::string hint = "<hint>alert.title.hint</hint>";
        // Puts the warning title beside the existing hint title, inside the same group. The hint
        // entry must be present: replace throws when find returns npos.
        xml.replace(xml.find(hint), hint.size(), hint + "<warning>alert.title.warning</warning>");
        xml +=
            "<vip><vipAdd1>vip.vipAdd1</vipAdd1><vipAdd2>vip.vipAdd2</vipAdd2><vipAdd3>vip.vipAdd3</vipAdd3>"
            "<vipAdd4>vip.vipAdd4</vipAdd4></vip>";
        xml += "<tech><goTech>tech.goTech</goTech><goTechDev>tech.goTechDev</goTechDev></tech>";
        xml +=
            "<no>none</no><tempWord25>infantry</tempWord25><tempWord26>cavalry</tempWord26>"
            "<tempWord27>ranged</tempWord27><tempWord28>traps</tempWord28><tempWord347>tempWord347</"
            "tempWord347>";
        return xml + "</language>";
    }
    // The names of the bonus list's skill and research.
    std::string namesXml() const override {
        std::string xml = ArmyPanelFixture::namesXml();
        // Inserts before the last closing tag, so the names of the base fixture stay in place.
        return xml.insert(xml.rfind("</names>"),
                          "<skillName3003>Shield Wall</skillName3003><tech11>Iron Drill</tech11>");
    }
    void SetUp() override {
        ArmyPanelFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // as well before it touches the store.
        if (IsSkipped()) return;
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::BarbackMediator::registerPanel();
        levelRow(4, BARRACKS_LEVEL).effecttype1 = 2054;
        // This value becomes the pop-up's maximum of 50 at level 2. Another barracks level needs
        // its own row, as the drawing test adds for level 5.
        levelRow(4, BARRACKS_LEVEL).effectvalue1 = LIMIT;
        army(INFANTRY, 1, 1);
        army(CAVALRY, 2, 1);
        army(TRAP, 4, 1);
        army(TACTICAL, 1, 2, MISSING_RESEARCH);
        army(AFTER_TACTICAL, 3, 1);
        army(RESEARCHING, 2, 2, RUNNING_RESEARCH);
        army(AFTER_GAP, 1, 2);
        research(RUNNING_RESEARCH, 1, 1);
    }
    void TearDown() override {
        // The flag sits in a singleton that outlives the test. Left set, it would make a later
        // bonus list fill at once instead of waiting for the equipment.
        game::EquipInfoData::getInstance().isGetListBo = false;
        ArmyPanelFixture::TearDown();
    }
    // Every barracks row costs 10 stone and 20 food a unit and takes 30 s, with its eight values.
    game::ArmyTypeCfgVo& army(uint32_t id, uint32_t original, uint32_t function, uint32_t research = 0) {
        // The reference points at the row the views read, so a caller may still change its costs.
        // Calling this again for the same id puts the standard values back first.
        auto& row = ArmyPanelFixture::army(id, original, function, research);
        row.level = 1;
        row.spendstone = 10;
        row.spendfood = 20;
        row.training_speed = 30;
        row.attack = 11;
        row.def = 12;
        row.life = 13;
        row.speed = 14;
        row.score = 15;
        row.carry = 16;
        // The two bonus effects of the unit, joined by an underscore. The bonus list test gives
        // its skill the first and its research level the second.
        row.showrate = "200001_200002";
        // Strong against categories 2 and 3, beaten by category 1: "cavalry、ranged" and "infantry"
        // in the attribute pop-up.
        restrain(id, 2, 3, 1);
        return row;
    }
    // Opens the building of type 4 in the barracks slot, then runs a frame before looking the
    // panel up. Callers set levels and stock beforehand when the first view has to show them.
    std::shared_ptr<game::BarbackMediator> open() {
        game::CityLogic::showBuildUi(4, BARRACKS_SLOT);
        frame();
        return openPanel<game::BarbackMediator>();
    }
    static game::BarbackSkin& view(const std::shared_ptr<game::BarbackMediator>& panel) {
        return *panel->barbackView();
    }
    // Returns null both when no pop-up with this id is open and when its content is of another
    // type, so a false result serves as the check that it has closed.
    template <typename T = game::BarbackSummonPage>
    static std::shared_ptr<T> popUp(const char* id = "BarbackSummonPage") {
        auto suspend = game::Suspend::getSuspendById(id);
        return suspend ? std::dynamic_pointer_cast<T>(suspend->itemRender()) : nullptr;
    }
    static std::shared_ptr<game::BarbackSummonAttPage> infoPopUp() {
        return popUp<game::BarbackSummonAttPage>("BarbackSummonAttPage");
    }
    static std::vector<uint32_t> ids(const game::ArmyTileGrid& page) {
        std::vector<uint32_t> out;
        for (const auto& tile : page.list()) out.push_back(tile->id());
        return out;
    }
    // Subtype 7 marks the barracks' own queue, data1 the troop type and data2 the count. The
    // caller keeps the pointer to remove the job later or to move it to another subtype.
    static std::shared_ptr<game::TimeQueueVo> trainingJob(uint32_t id, uint32_t type, uint32_t count) {
        auto vo = job(id, 100, 60, 4);
        vo->subType = 7;
        vo->data1 = type;
        vo->data2 = count;
        return vo;
    }
    // The tests edit the job list directly, which tells the panel nothing; this event makes it
    // read the list again.
    static void queuesChanged() {
        engine::Pools::eventDispatcher->dispatchEventWith("main_time_queue_update");
    }
    // Checks only that drawPanels returns more than 20. No picture is compared here.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
    }
};

// Reads a bar's words through three links, each of which may be null; a bar without text gives an
// empty list instead of a crash.
std::vector<std::string> barWords(const game::ButtonProgress& bar) {
    const auto& progress = bar.timeProgress();
    return progress && progress->wordText() && progress->wordText()->trunText()
               ? *progress->wordText()->trunText()
               : std::vector<std::string>{};
}

// A tile without a count text reads as an empty string, so it differs from one that shows a
// number.
std::string badge(const game::BarbackItem& tile) {
    return tile.countText() ? tile.countText()->text() : std::string();
}

// Troops held are 100, 20 and 50 on the normal tab. The page total takes in the traps and reaches
// 170, while the label leaves them out and says 120.
TEST_F(BarbackPanelTest, TheTabsTakeTheirRowsAndTheirLabelsCountTroopsOnly) {
    held(INFANTRY, 100);
    held(CAVALRY, 20);
    held(TRAP, 50);
    held(TACTICAL, 7);
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& skin = view(panel);
    // The normal tab stops at the first tactical row, though a normal row follows it; traps stay.
    EXPECT_EQ(ids(*skin.normalPage()), (std::vector<uint32_t>{INFANTRY, CAVALRY, TRAP}));
    EXPECT_EQ(skin.normalPage()->totalNum(), 170u);
    // The second page is not built until its tab is selected, yet its label already says 7. That
    // count therefore can't depend on the page's tiles.
    EXPECT_FALSE(skin.tacticalPage()->isInited());
    EXPECT_EQ(skin.tabButtons()[0]->text(), "Normal:120");
    EXPECT_EQ(skin.tabButtons()[1]->text(), "Tactical:7");
    skin.tabs()->setSelectedIndex(1);
    // From id 2 to the gap: never row 1, a wall unit or a normal row.
    EXPECT_EQ(ids(*skin.tacticalPage()), (std::vector<uint32_t>{TACTICAL, RESEARCHING}));
    EXPECT_EQ(skin.tacticalPage()->totalNum(), 7u);
    // A reply's count reaches the badge and the label.
    held(RESEARCHING, 5);
    EXPECT_EQ(badge(*skin.tacticalPage()->list()[1]), "5");
    EXPECT_EQ(skin.tabButtons()[1]->text(), "Tactical:12");
    // Ten more traps change the trap tile's badge but not the label, which still counts 100 and
    // 20.
    held(TRAP, 60);
    EXPECT_EQ(skin.tabButtons()[0]->text(), "Normal:120");
    EXPECT_EQ(badge(*skin.normalPage()->list()[2]), "60");
}

// A tile and its pop-up judge the lock differently: a running research locks the tile, but the
// pop-up is locked only when the research has no record.
TEST_F(BarbackPanelTest, TilesAreLockedWhileTheirResearchIsMissingOrRunningAndStillOpenThePopUp) {
    auto panel = open();
    auto& skin = view(panel);
    // Builds the tactical page; before this it has no tiles to read.
    skin.tabs()->setSelectedIndex(1);
    const auto& tiles = skin.tacticalPage()->list();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(skin.normalPage()->list()[0]->locked());
    struct Case {
        size_t tile;
        bool popUpLocked;  // the pop-up waits only for a research without a record
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.tile);
        EXPECT_TRUE(tiles[c.tile]->locked());
        skin.onTileTap(tiles[c.tile]->id());
        auto page = popUp();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->armyId(), tiles[c.tile]->id());
        EXPECT_EQ(page->locked(), c.popUpLocked);
        // Closes the pop-up so that the next round can't find this one under the same id.
        game::Suspend::closeAll();
    }
}

// Follows one training order from the tile to the sent message, with the tutorial standing at the
// step that this order finishes.
TEST_F(BarbackPanelTest, ATileTapOpensTheTrainingPopUpAtTheLimitLoweredByTheStockAndTrainFinishesStep104) {
    game::CityData::player->food = 600;  // 30 units at 20 food
    auto panel = open();
    auto& skin = view(panel);
    // Set before the tap, so the tutorial is already at this step when the pop-up opens and when
    // training is ordered.
    game::NoobData::index = 104;
    skin.onTileTap(CAVALRY);
    auto page = popUp();
    ASSERT_TRUE(page);
    // The type's picture stands centred over the info button.
    const auto& picture = page->picture();
    ASSERT_TRUE(picture);
    // Compares the two horizontal centres, so the check holds for a picture of any width.
    EXPECT_DOUBLE_EQ(picture->x() + picture->width() / 2, page->infoBtn->x() + page->infoBtn->width() / 2);
    EXPECT_LE(picture->y() + picture->height(), page->infoBtn->y());
    // The limit stays at 50 although the stock lowers the count to 30: 600 food at 20 each. The
    // time is then 30 times 30 s, 900 s or 15 minutes.
    EXPECT_EQ(page->maxNum(), LIMIT);
    EXPECT_EQ(page->count(), 30u);
    EXPECT_EQ(page->costTexts()[3]->text(), "600");
    EXPECT_EQ(page->timeText()->text(), "00:15:00");
    EXPECT_TRUE(game::NoobManager::getInstance().has(page.get()));
    nettest::LoopbackGameConnection server;
    tap(page->upBtn);
    const auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // 5086 action 2, one entry: the type and 30.
    const std::vector<uint8_t> body = {2, 0, 0, 0, 1, 0, 0, 0, CAVALRY, 0, 0, 0, 30, 0, 0, 0};
    // Bytes 2 and 3 of a frame hold the command number, low byte first.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5086);
    // Searches for the body anywhere in the frame, so the test does not depend on the length of
    // the header before it.
    EXPECT_NE(std::search(frames[0].begin(), frames[0].end(), body.begin(), body.end()), frames[0].end());
    // The tutorial saves its next step.
    EXPECT_EQ(frames[1][2] | frames[1][3] << 8, 5007);
    EXPECT_FALSE(popUp());
    // Its close button closes it too.
    skin.onTileTap(INFANTRY);
    ASSERT_TRUE(popUp() && popUp()->closeBtn);
    tap(popUp()->closeBtn);
    frame();
    EXPECT_FALSE(popUp());
}

// The count starts at the limit and is lowered by each resource that can't pay for it. Needs are
// rounded up after the cut, and the count has to be the largest whose rounded need still fits the
// stock.
TEST_F(BarbackPanelTest, TheRecomputeKeepsEveryNeedWithinItsStockExactlyInIntegers) {
    struct Case {
        const char* name;
        uint32_t limit;
        uint32_t stone, food;            // stock
        uint32_t spendstone, spendfood;  // per unit
        uint32_t cut;                    // attribute 50 (cavalry level 1), basis points
        // Shortens the time by division: 7 units of 30 s are 210 s, and a bonus of 2000 divides
        // that by 1.2, giving 175 s or 00:02:55. Taking 20 % off would give 168 s.
        uint32_t speedBonus;             // trainArmyAdd
        uint32_t trainingSpeed;
        uint32_t count;
        std::string time;
        std::string stoneNeed;
        std::string foodNeed;
    };
    // In the rounding case three units at 101 stone cost 303; less 5 % that is 287.85, shown as
    // 288. In the unpaid case 5 stone can't buy one unit at 10, so the count is 0 however much
    // food there is.
    const Case cases[] = {
        {"no limit", 0, 1000, 1000, 10, 20, 0, 0, 30, 0, "00:00:00", "0", "0"},
        {"one unit unpaid", 50, 5, 1000, 10, 20, 0, 0, 30, 0, "00:00:00", "0", "0"},
        {"a whole cut frees every need", 50, 0, 0, 10, 20, 10000, 0, 30, 50, "00:25:00", "0", "0"},
        {"the speed bonus", 7, 1000, 1000, 10, 20, 0, 2000, 30, 7, "00:02:55", "70", "140"},
        {"a cut rounds the need up", 3, 1000, 1000, 101, 0, 500, 0, 30, 3, "00:01:30", "288", "0"},
        // 7 stone less 30 %: 4.9 each; 49 stone pays exactly 10.
        {"an exact lowering", 50, 49, 1000, 7, 0, 3000, 0, 30, 10, "00:05:00", "49", "0"},
        // Stone lowers 50 to 40, then food lowers 40 to 30.
        {"a second resource lowers again", 50, 400, 600, 10, 20, 0, 0, 30, 30, "00:15:00", "300", "600"},
        // 3000 units of 30 s: a day and an hour, the days before the clock.
        {"a day or more", 3000, 0, 0, 0, 0, 0, 0, 30, 3000, "1" + engine::TimerUtils::D_Str() + " 01:00:00",
         "0", "0"},
        // Needs of a thousand and more are shown short, as the stocks are.
        {"needs in thousands", 200, 100000, 100000, 10, 20, 0, 0, 30, 200, "01:40:00",
         game::NumbUtils::numbToString(2000), game::NumbUtils::numbToString(4000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the standard row again before the case's own costs, so nothing carries over from
        // the round before.
        auto& row = army(CAVALRY, 2, 1);
        row.spendstone = c.spendstone;
        row.spendfood = c.spendfood;
        row.training_speed = c.trainingSpeed;
        auto& player = *game::CityData::player;
        player.stone = c.stone;
        player.food = c.food;
        // Stock, cut and speed bonus are set in every round, zeros included, because the player
        // object is shared by all the cases.
        player.userAtts.set(50, c.cut);
        player.trainArmyAdd = c.speedBonus;
        // Opens the pop-up straight from its parameters, without the panel, so each case can
        // choose its own limit, even 0 or 3000.
        engine::RenderParams params{{"width", 900.0},
                                    {"height", 400.0},
                                    {"armyId", double(CAVALRY)},
                                    {"maxNum", double(c.limit)},
                                    {"isTreat", false},
                                    {"layout", std::string("bottom")}};
        game::Suspend::showRender<game::BarbackSummonPage>(params);
        auto page = popUp();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->count(), c.count);
        EXPECT_EQ(page->timeText()->text(), c.time);
        EXPECT_EQ(page->costTexts()[0]->text(), c.stoneNeed);
        EXPECT_EQ(page->costTexts()[3]->text(), c.foodNeed);
        // With nothing to train, both buttons are off and the price is zero.
        EXPECT_EQ(page->upBtn->enabled(), c.count != 0);
        EXPECT_EQ(page->dispBtn->enabled(), c.count != 0);
        if (c.count == 0) {
            EXPECT_EQ(page->gold(), 0u);
        }
        // Asking for more than the stocks pay settles at the same count.
        page->setCount(c.limit);
        EXPECT_EQ(page->count(), c.count);
        game::Suspend::closeAll();
    }
}

// Typed text, count and slider have to agree after every entry, whichever bound applies.
TEST_F(BarbackPanelTest, TheCountBoxTakesTypedDigitsWithinTheLimitAndTheStock) {
    game::CityData::player->food = 600;  // 30 units at 20 food
    auto panel = open();
    view(panel).onTileTap(CAVALRY);
    auto page = popUp();
    ASSERT_TRUE(page && page->numberInput());
    struct Case {
        const char* typed;
        uint32_t count;
    };
    // "45" is within the limit of 50, but the food pays for only 30. The long number does not fit
    // 32 bits and must end at 30 too instead of wrapping to a small value. Empty text counts as 0.
    for (const Case& c :
         {Case{"12", 12}, Case{"", 0}, Case{"45", 30}, Case{"99999999999999", 30}, Case{"7", 7}}) {
        SCOPED_TRACE(c.typed);
        page->numberInput()->setText(c.typed);
        EXPECT_EQ(page->count(), c.count);
        // The box is rewritten with the accepted count: "45" turns into "30", and empty text into
        // "0".
        EXPECT_EQ(page->numberInput()->text(), std::to_string(c.count));
        EXPECT_EQ(page->slider->value(), double(c.count));
    }
}

TEST_F(BarbackPanelTest, TrainNowIsRefusedBelowItsGoldAndOtherwiseSendsActionThree) {
    speedUpOffer(3600, 20);
    // One below the price of 20, so the first tap meets the refusal; the later change to 20 shows
    // that cash equal to the price is enough.
    game::CityData::player->cash = 19;
    auto panel = open();
    view(panel).onTileTap(INFANTRY);
    auto page = popUp();
    ASSERT_TRUE(page);
    page->setCount(10);
    EXPECT_EQ(page->gold(), 20u);
    nettest::LoopbackGameConnection server;
    tap(page->dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord347");
    // The refusal leaves the training pop-up open, which is why the same page can be tapped again
    // below.
    EXPECT_TRUE(popUp());
    press(engine::JAlert::OK);
    game::CityData::player->cash = 20;
    tap(page->dispBtn);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5086u, 3u));
    EXPECT_FALSE(popUp());
}

// Covers a tactical type without and with an academy, then a normal type. The normal type leads to
// tree 2 and the tactical one to tree 6.
TEST_F(BarbackPanelTest, ATypeWithoutItsResearchShowsOnlyTheLockAndLeadsToItsResearchTree) {
    struct Case {
        uint32_t army;
        bool academy;
        uint32_t category;
    };
    for (const Case& c : {Case{TACTICAL, false, 6}, Case{TACTICAL, true, 6}, Case{INFANTRY, true, 2}}) {
        SCOPED_TRACE(c.army);
        // The normal type needs no research by default, so its row is written again with one that
        // has no record.
        if (c.army == INFANTRY) army(INFANTRY, 1, 1, MISSING_RESEARCH);
        // Adds the academy once. The third round finds the slot taken and keeps the building from
        // the second.
        if (c.academy && !slot(9)) record(9, 3, 1, 1009);
        auto panel = open();
        view(panel).onTileTap(c.army);
        auto page = popUp();
        ASSERT_TRUE(page && page->locked() && page->goBtn);
        // The training controls are not created at all in the locked view, so code that handles
        // this page must expect null buttons and a null slider.
        EXPECT_FALSE(page->slider);
        EXPECT_FALSE(page->upBtn);
        EXPECT_FALSE(page->dispBtn);
        EXPECT_TRUE(page->stockTexts().empty());
        EXPECT_TRUE(page->infoBtn);
        EXPECT_EQ(page->upkeepText()->text(), "barBackSkin.cost-2");
        EXPECT_EQ(page->lockNameText()->text(), "Name" + std::to_string(c.army));
        // The way to the research works only when an academy stands; the lock itself shows in both
        // cases.
        EXPECT_EQ(page->goBtn->enabled(), c.academy);
        if (c.academy) {
            tap(page->goBtn);
            frame();
            auto tree = openPanel<game::AcdemyDeatilMediator>();
            ASSERT_TRUE(tree);
            EXPECT_EQ(tree->treeView()->type(), c.category);
            EXPECT_FALSE(popUp());
        }
        game::Suspend::closeAll();
        // Removes the barracks and the research tree, so the next round looks up newly opened
        // panels.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(BarbackPanelTest, TheJobBarsShowTwoJobsThenOneAndNeverAThird) {
    // 4:3 stacks the strips over the tabs; the short 16:9 room sets both bars on one strip beside the tabs.
    for (const char* code : {"43", "169"}) {
        SCOPED_TRACE(code);
        const auto& aspect = citypanel::aspectOf(code);
        useAspect(aspect);
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        // Clears the jobs of the previous aspect from the shared queue; without this the new panel
        // would not start with no bars.
        game::TimeQueueData::getInstance().setTimeList({});
        auto panel = open();
        ASSERT_TRUE(panel);
        auto& skin = view(panel);
        const bool compact = std::string(code) == "169";
        EXPECT_EQ(skin.compact(), compact);
        EXPECT_EQ(skin.barsShown(), 0u);
        // Measured while no bar is shown. All later heights are expected as this one less the
        // strips in use.
        const double full = skin.fullPageHeight(), strip = skin.stripHeight();
        EXPECT_EQ(skin.normalPage()->viewRect().height, full);
        // Two bars take one strip in the compact layout and two in the stacked one. Even then the
        // list must keep its minimum height.
        EXPECT_GE(full - (compact ? strip : 2 * strip), game::BarbackSkin::MIN_PAGE_HEIGHT);
        auto first = trainingJob(71, CAVALRY, 30);
        auto second = trainingJob(72, INFANTRY, 12);
        // The third job is never shown. No pointer to it is kept, so it is later found by its
        // count of 5.
        trainingJob(73, INFANTRY, 5);
        queuesChanged();
        ASSERT_EQ(skin.barsShown(), 2u);
        ASSERT_TRUE(skin.bars()[0] && skin.bars()[1]);
        EXPECT_EQ(barWords(*skin.bars()[0]), (std::vector<std::string>{"Name2 x 30", "barBackSkin.des1"}));
        EXPECT_EQ(barWords(*skin.bars()[1]), (std::vector<std::string>{"Name1 x 12", "barBackSkin.des1"}));
        EXPECT_EQ(skin.normalPage()->viewRect().height, full - (compact ? strip : 2 * strip));
        // Stacked, the tabs move below both strips, less the overlap between them. Compact, they
        // stay at the top because the bars sit beside them.
        EXPECT_EQ(skin.tabs()->y(), compact ? 0 : 2 * strip - game::BarbackSkin::STRIP_OVERLAP);
        // The first ends: the second job moves to the first bar, the second bar goes.
        auto& list = *game::TimeQueueData::getInstance().timeList();
        list.erase(std::remove(list.begin(), list.end(), first), list.end());
        // The hidden third job goes as well. Otherwise it would move up into the second bar, and
        // the check for a single bar would fail.
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& q) { return q->data2 == 5; }),
                   list.end());
        queuesChanged();
        ASSERT_EQ(skin.barsShown(), 1u);
        EXPECT_FALSE(skin.bars()[1]);
        EXPECT_EQ(barWords(*skin.bars()[0]), (std::vector<std::string>{"Name1 x 12", "barBackSkin.des1"}));
        EXPECT_EQ(skin.normalPage()->viewRect().height, full - strip);
        // A single strip has nothing to overlap, so the tabs start right below it.
        EXPECT_EQ(skin.tabs()->y(), compact ? 0 : strip);
        // The trap training queue is not the barracks'.
        list.erase(std::remove(list.begin(), list.end(), second), list.end());
        auto trap = trainingJob(74, TRAP, 3);
        // With the subtype changed, the job is still in the list but belongs to another queue, so
        // the panel has to leave it out and give the page its full height back.
        trap->subType = 8;
        queuesChanged();
        EXPECT_EQ(skin.barsShown(), 0u);
        EXPECT_FALSE(skin.bars()[0]);
        EXPECT_EQ(skin.normalPage()->viewRect().height, full);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(BarbackPanelTest, ABarsCancelAsksFirstAndItsSpeedUpOpensTheItemsForThatJob) {
    auto panel = open();
    auto& skin = view(panel);
    trainingJob(71, CAVALRY, 30);
    queuesChanged();
    ASSERT_EQ(skin.barsShown(), 1u);
    nettest::LoopbackGameConnection server;
    // Cancelling is tried twice, once for each answer, since the question closes after either of
    // them.
    tap(skin.bars()[0]->cannelBtn());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogTitle(), "alert.title.warning");
    EXPECT_EQ(dialog()->content()->text(), "barBackSkin.cannel");
    // The warning's buttons are OK and cancel; only OK sends.
    press(engine::JAlert::CANNEL);
    // No frame may have been sent after the question was declined.
    EXPECT_TRUE(server.frames(0).empty());
    tap(skin.bars()[0]->cannelBtn());
    press(engine::JAlert::OK);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 5082u);
    // A bar without a job does nothing.
    skin.onCancel(1);
    skin.onSpeedUp(1);
    EXPECT_FALSE(dialog());
}

TEST_F(BarbackPanelTest, ADragThatStartsOnATileOpensNothingAndATapDoesEvenOnALockedTile) {
    // Normal rows 1 to 20, the first locked by its running research, four rows of tiles.
    for (uint32_t id = 4; id <= 20; ++id) army(id, 1, 1);
    army(INFANTRY, 1, 1, RUNNING_RESEARCH);
    testsupport::TouchDriver driver(600, 400);
    // The page is only 200 high, less than its rows of tiles, so the drag really scrolls it.
    auto page = std::make_shared<game::BarbackTabPage>(580, 200);
    driver.stage()->addChild(page);
    page->initView();
    std::vector<uint32_t> tapped;
    auto listener = page->addEventListener(game::JNameItem::CILCK, [&](rt::Event& e) {
        // The pointer form of any_cast gives null for another payload, so events without a tile
        // tap in them are passed over.
        if (const auto* tap = std::any_cast<game::BarbackItem::Tap>(&e.data())) tapped.push_back(tap->id);
    });
    const auto& tile = page->list()[0];
    EXPECT_TRUE(tile->locked());
    const double x = tile->x() + tile->width() / 2, y = tile->y() + tile->height() / 2;
    // Moves 100 upwards across the tiles, which must be taken as scrolling and not as a tap.
    driver.drag(x, y + 60, y - 40);
    // Waits until the scrolling has run out, for at most 600 frames, so a page that never settles
    // can't hang the test.
    for (int i = 0; i < 600 && page->isScrolling(); ++i) driver.frame();
    EXPECT_TRUE(tapped.empty());
    // Brings the first tile back under the coordinates computed before the drag.
    page->setVerticalScrollPosition(0);
    driver.frames(5);
    driver.tap(x, y);
    // Exactly one id is expected, so this also shows that the drag delivered no late tap. The tile
    // is locked and still reports its tap.
    EXPECT_EQ(tapped, (std::vector<uint32_t>{1}));
    page->dispose();
}

TEST_F(BarbackPanelTest, TheNormalTabServesStep103AtItsFirstTileAndATapFinishesIt) {
    testsupport::TouchDriver driver(600, 400);
    // The page is used alone, without the panel: it registers itself with the tutorial when its
    // view is built and leaves when disposed.
    auto page = std::make_shared<game::BarbackTabPage>(580, 300);
    driver.stage()->addChild(page);
    page->initView();
    EXPECT_TRUE(game::NoobManager::getInstance().has(page.get()));
    EXPECT_EQ(page->noobId(), "step_103");
    EXPECT_TRUE(page->isPanel());
    // The arrow points at the first tile, and the page stops scrolling under it.
    EXPECT_TRUE(page->startStep(""));
    EXPECT_EQ(page->verticalScrollPolicy(), rt::ScrollPolicy::OFF);
    // Moves the tutorial to the step this page serves before the tap, so the tap counts as
    // finishing it.
    game::NoobData::index = 103;
    nettest::LoopbackGameConnection server;
    const auto& tile = page->list()[0];
    driver.tap(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2);
    // The tutorial saves its next step (5007 action 3).
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5007u, 3u));
    page->dispose();
    // After disposal the tutorial must no longer hold the page, or it could point at a view that
    // is gone.
    EXPECT_FALSE(game::NoobManager::getInstance().has(page.get()));
}

TEST_F(BarbackPanelTest, TheAttributePopUpShowsTheTypeAndDisbandsOwnedTroopsClosingEveryPopUp) {
    held(TACTICAL, 9);
    // Adds the finished research that the tactical type lacks, so its pop-up opens unlocked.
    research(MISSING_RESEARCH, 1, 0);
    auto panel = open();
    view(panel).onTileTap(TACTICAL);
    auto page = popUp();
    ASSERT_TRUE(page && !page->locked());
    nettest::LoopbackGameConnection server;
    tap(page->infoBtn);
    // The worn equipment is asked for first (5032 action 1).
    auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5032u, 1u));
    auto info = infoPopUp();
    ASSERT_TRUE(info);
    std::vector<std::string> des;
    for (const auto& text : info->desTexts()) des.push_back(text->text());
    EXPECT_EQ(des, (std::vector<std::string>{"barBackSkin.aTypeinfantry", "Strong on: cavalry、ranged",
                                             "Beaten by: infantry", "barBackSkin.restrainStrongTypeDes"}));
    // A tactical type's last line is plain.
    EXPECT_EQ(info->desTexts()[3]->color(), 0xFEE9BCu);
    std::vector<std::string> values;
    for (const auto& text : info->valueTexts()) values.push_back(text->text());
    EXPECT_EQ(values,
              (std::vector<std::string>{"barBackSkin.has9", "barBackSkin.cost2", "barBackSkin.score15",
                                        "barBackSkin.carry16", "barBackSkin.att11", "barBackSkin.def12",
                                        "barBackSkin.hp13", "barBackSkin.speed14"}));
    EXPECT_EQ(info->count(), 0u);
    EXPECT_FALSE(info->disbandBtn->enabled());
    // Asks for more than the nine held, and the count stops at 9. Disbanding becomes possible only
    // above zero.
    info->setCount(20);
    EXPECT_EQ(info->count(), 9u);
    info->setCount(4);
    EXPECT_TRUE(info->disbandBtn->enabled());
    tap(info->disbandBtn);
    // The equipment request from the opening is still first in the list, so two are read and the
    // disband order is the second.
    sent = requests(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(5086u, 5u));
    // Disbanding closes the attribute pop-up and also the training pop-up beneath it.
    EXPECT_FALSE(game::Suspend::hasOne());
}

TEST_F(BarbackPanelTest, TheAttributePopUpOfATypeNotHeldCannotDisbandAndAnOrdinaryTypesRuleIsRed) {
    auto panel = open();
    view(panel).onTileTap(INFANTRY);
    // Marks the equipment list as received before the attribute pop-up opens.
    game::EquipInfoData::getInstance().isGetListBo = true;
    tap(popUp()->infoBtn);
    auto info = infoPopUp();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->desTexts()[1]->text(), "Beats: cavalry、ranged");
    EXPECT_EQ(info->desTexts()[3]->color(), 0xFF0000u);
    // With no troops held the slider's range is empty, so asking for 3 leaves the count at 0 and
    // the button off.
    EXPECT_EQ(info->slider->slider->maximum(), 0.0);
    info->setCount(3);
    EXPECT_EQ(info->count(), 0u);
    EXPECT_FALSE(info->disbandBtn->enabled());
}

// Each case builds the list alone for the infantry type and compares all its texts in order,
// headings included.
TEST_F(BarbackPanelTest, TheBonusListShowsVipWhileActiveAndBuildingsFromBarracksLevelFive) {
    game::VipCfgVo vip;
    vip.id = 1;
    vip.lev = 1;
    store->vip.add(1, vip);
    struct Case {
        const char* name;
        bool vipActive;
        uint32_t attack;  // the VIP level's troop attack bonus
        uint32_t barracks;
        uint32_t walls;
        std::vector<std::string> texts;
    };
    // The first case puts the barracks one level below the threshold with walls at 21 and expects
    // nothing; at level 5 the building heading appears. The walls add no line, because infantry is
    // not a wall unit. An active VIP shows its heading even when the bonus is 0.
    const std::vector<Case> cases = {
        {"nothing", false, 0, 4, 21, {}},
        {"vip heading alone", true, 0, 2, 1, {"barBackSkin.vipAdd"}},
        {"vip bonus", true, 5, 2, 1, {"barBackSkin.vipAdd", "vip.vipAdd2"}},
        {"barracks 5, walls high, not a wall unit",
         false,
         0,
         5,
         21,
         {"barBackSkin.buildAdd", "Name4 barBackSkin.armyDef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy of the row and stores it again under the same key, so only the attack
        // bonus changes.
        auto row = *store->vip.get(1);
        row.addarmyattack = c.attack;
        store->vip.add(1, row);
        // An end time 1000 past the fixture's clock counts as active, and 0 as no VIP.
        game::CityData::player->vipEndTime = c.vipActive ? uint32_t(citypanel::kNow + 1000) : 0;
        slot(BARRACKS_SLOT)->level = c.barracks;
        record(40, 2, c.walls, 1040);
        auto& list = game::CityData::cityDataFull->buildData;
        game::EquipInfoData::getInstance().isGetListBo = true;
        auto detail =
            std::make_shared<game::BarbackSummonAttDeatilPage>(500, 300, store->armyType.get(INFANTRY));
        EXPECT_TRUE(detail->filled());
        EXPECT_EQ(detail->texts(), c.texts);
        detail->dispose();
        // Takes off the building added for this round. If it stayed, the next case would find the
        // walls of two rounds.
        list.pop_back();
    }
}

TEST_F(BarbackPanelTest, TheBonusListNamesTheSkillAndTheResearchByTheirNamesNotTheirKeys) {
    // A learned skill and a finished research, each of one of the unit's bonus effects.
    game::SkillCfgVo skill;
    skill.id = 3003;
    // Matches the first of the infantry's two bonus effects; a skill with an effect outside that
    // pair would not belong in this list.
    skill.effecttype = 200001;
    skill.name = "skillName3003";
    store->skilltype.add(skill.id, skill);
    game::SkillVo learned;
    learned.type = skill.id;
    learned.level = 1;
    game::SkillInfoData::getInstance().addSkillVo(learned);
    game::TechTreeCommCfgVo tech;
    tech.id = 11;
    tech.name = "tech11";
    store->techTreeComm.add(tech.id, tech);
    game::TechTreeUplevCfgVo level;
    // The level row's id is the research id times 100 plus the level: 11 at level 1 gives 1101.
    level.id = 11 * 100 + 1;
    level.techId = 11;
    level.level = 1;
    level.effecttype = 200002;
    level.effectvalue = 50;
    store->techTreeUplev.add(level.id, level);
    research(11, 1);
    game::EquipInfoData::getInstance().isGetListBo = true;
    auto detail = std::make_shared<game::BarbackSummonAttDeatilPage>(500, 300, store->armyType.get(INFANTRY));
    // Copies the texts, because the detail page is disposed before they are examined.
    const std::vector<std::string> texts = detail->texts();
    detail->dispose();
    // Gives the line right after a heading, or an empty string when the heading is absent or last.
    // The test thus stays independent of the other groups in the list.
    auto at = [&texts](const std::string& heading) {
        const auto found = std::find(texts.begin(), texts.end(), heading);
        return found != texts.end() && found + 1 != texts.end() ? *(found + 1) : std::string();
    };
    EXPECT_EQ(at("barBackSkin.heroAdd"), "Shield Wall");
    EXPECT_EQ(at("barBackSkin.techAdd"), "Iron Drill");
}

TEST_F(BarbackPanelTest, TheBonusListFillsOnceWhenTheEquipmentListArrivesLater) {
    // An active VIP whose row has no attack bonus adds just the heading, which gives the filled
    // list one known line.
    game::CityData::player->vipEndTime = uint32_t(citypanel::kNow + 1000);
    game::VipCfgVo vip;
    vip.id = 1;
    vip.lev = 1;
    store->vip.add(1, vip);
    auto detail = std::make_shared<game::BarbackSummonAttDeatilPage>(500, 300, store->armyType.get(INFANTRY));
    // The equipment has not arrived yet, so the page exists but stays empty instead of showing
    // part of the bonuses.
    EXPECT_FALSE(detail->filled());
    EXPECT_TRUE(detail->texts().empty());
    // Sends the notice that the equipment list is there, and the waiting page fills.
    game::InterFaceManager::getInstance().update(&game::IHeroEquip::update);
    EXPECT_TRUE(detail->filled());
    EXPECT_EQ(detail->texts(), (std::vector<std::string>{"barBackSkin.vipAdd"}));
    game::InterFaceManager::getInstance().update(&game::IHeroEquip::update);
    // A second notice must not append the lines again, so there is still one text.
    EXPECT_EQ(detail->texts().size(), 1u);
    detail->dispose();
}

// Walks through five views for each screen shape. Troops, jobs and levels are set once before the
// loop, while panels and pop-ups are rebuilt for each shape.
TEST_F(BarbackPanelTest, ThePanelAndItsPopUpsDrawAtTwoAspectClassesAndTheUprightPhone) {
    held(INFANTRY, 400);
    held(CAVALRY, 300);
    held(TACTICAL, 12);
    trainingJob(71, CAVALRY, 30);
    trainingJob(72, INFANTRY, 12);
    game::EquipInfoData::getInstance().isGetListBo = true;
    slot(BARRACKS_SLOT)->level = 5;
    // SetUp gave a limit only to level 2, so level 5 needs its own row before the barracks can
    // train there.
    levelRow(4, 5).effecttype1 = 2054;
    levelRow(4, 5).effectvalue1 = LIMIT;
    const citypanel::Aspect aspects[] = {citypanel::kAspects[0], citypanel::kAspects.back(),
                                         citypanel::kUprightPhone};
    for (const auto& aspect : aspects) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        // Gives the pop-ups the size of the current shape; SetUp had set them to the default
        // stage.
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        auto panel = open();
        ASSERT_TRUE(panel);
        frame();
        // Keeps the names of the upright drawings apart from those of the wide ones.
        const std::string tag = aspect.height > aspect.width ? "-upright" : "";
        shoot(aspect, "barback-panel" + tag);
        view(panel).tabs()->setSelectedIndex(1);
        frame();
        shoot(aspect, "barback-tactical" + tag);
        // The tap handler works from the id, so the cavalry pop-up opens although the tactical tab
        // is in front.
        view(panel).onTileTap(CAVALRY);
        frame();
        shoot(aspect, "barback-training" + tag);
        tap(popUp()->infoBtn);
        frame();
        shoot(aspect, "barback-attributes" + tag);
        game::Suspend::closeAll();
        // This type's research has no record here, so the drawing shows the locked form of the
        // training pop-up.
        view(panel).onTileTap(TACTICAL);
        frame();
        shoot(aspect, "barback-locked" + tag);
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
