// The hero screen and the skill trees driven as a finger would, against the
// local test peer: learning a skill from its pop-over until the tree's
// points run out, the tree's reset, the portrait choice (refused on the
// client in state 6), another player's read-only screen, and the power bar
// following the server's power push.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "game/configs/database/vo/HeroLevUpCfgVo.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/hero/view/HeroBarLine.h"
#include "game/module/hero/view/HeroBgPage.h"
#include "game/module/hero/view/HeroIconPage.h"
#include "game/module/hero/view/HeroLevProgree.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/HeroNormalView.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/hero/view/HeroProgress.h"
#include "game/module/hero/view/HeroSkin.h"
#include "game/module/hero/view/HeroUPLevelAlertRender.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/module/skill/view/HeroDeatialSuspend.h"
#include "game/module/skill/view/SkillDetailItem.h"
#include "game/module/skill/view/SkillMediator.h"
#include "game/module/skill/view/SkillPage.h"
#include "game/module/skill/view/SkillTreePage.h"
#include "game/module/support/HeroLoopback.h"
#include "game/module/support/PanelStage.h"
#include "game/module/support/PlayerTap.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Splits a word into four bytes, lowest first, so 3005, which is 0x0BBD, gives BD 0B 00 00. The
// expected bodies are built with it and compared byte for byte with what the peer received.
Bytes le32(uint32_t value) {
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The channel adapter that also counts the level reports.
class LevelRecordingPlatform : public featuretest::RecordingPlatform {
public:
    void setStepRoleData() override { ++levelReports; }
    int levelReports = 0;
};

// Each test runs on a client already logged in to the peer. It presses controls, lets the frames
// travel with pump or settle, then compares the client's record, the screen and the peer's last
// frame.
class HeroScreenAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    void SetUp() override {
        HeroLoopback::SetUp();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // GTEST_SKIP returns from SetUp here, so the login never happens and the test body does
        // not run. TearDown still runs, and therefore has to cope with a stage that did not open
        // and with levels and hints still null.
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        levels = std::make_shared<LevelRecordingPlatform>();
        // One object under two pointers: the inherited platform sees it by its base type, while
        // levels keeps the type that has the counter. It is installed before the login, so a
        // report made while logging in would show as a count above 0 in the level-up test.
        platform = levels;
        game::PlatformManager::resetForTests(levels);
        hints = std::make_shared<rt::Sprite>();
        game::Suspend::initilize(hints, 1136, 640);
        game::SkillMediator::registerPanel();
        loginAndSettleAll();
    }
    void TearDown() override {
        game::HeroPanels::resetForTests();
        stage.close();
        engine::Pools::resource.reset();
        HeroLoopback::TearDown();
    }
    // As a player presses it: a control no finger can press fails the test.
    template <typename T>
    static void tap(const std::shared_ptr<T>& control) {
        featuretest::tap(control);
    }
    static const game::HeroVo& own() { return game::CityData::player->hero; }
    template <typename T>
    static std::shared_ptr<T> panel() {
        return std::dynamic_pointer_cast<T>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<T>()));
    }
    std::shared_ptr<game::HeroSkin> openHero(std::optional<game::UInt64> player = std::nullopt) {
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<game::HeroMediator>(player)));
        stage.juggler->advanceTime(0.1);
        auto open = panel<game::HeroMediator>();
        return open ? open->heroView() : nullptr;
    }
    Bytes lastBody(uint16_t protocol) const {
        auto frames = peer->frames(testpeer::Role::Game, protocol);
        // An empty result stands for no frame at all, so a comparison with an expected body simply
        // fails, where back() on an empty list would be undefined.
        if (frames.empty()) return {};
        auto body = frames.back().body();
        return Bytes(body.begin(), body.end());
    }
    static std::shared_ptr<game::HeroDeatialSuspend> detail() {
        auto open = game::Suspend::getSuspendById(game::HeroDeatialSuspend::SUSPEND_ID);
        return open ? std::dynamic_pointer_cast<game::HeroDeatialSuspend>(open->itemRender()) : nullptr;
    }

    featuretest::PanelStage stage;
    std::shared_ptr<rt::Sprite> hints;
    std::shared_ptr<LevelRecordingPlatform> levels;
};

TEST_F(HeroScreenAgainstThePeerTest, ASkillIsLearnedFromItsPopOverUntilTheTreeHasNoPointLeft) {
    auto hero = openHero();
    ASSERT_TRUE(hero);
    tap(hero->powerBar()->skillButton());
    stage.juggler->advanceTime(0.1);
    auto skills = panel<game::SkillMediator>();
    ASSERT_TRUE(skills);
    auto tree = skills->skillView()->page(0)->tree();
    std::shared_ptr<game::SkillDetailItem> node;
    for (const auto& n : tree->nodes())
        if (n->id() == 3005) node = n;
    ASSERT_TRUE(node);
    // The tree starts with 2 points and skill 3005 at level 1. Round 1 leaves level 2 and 1 point
    // with the button still usable, round 2 leaves level 3 and 0 points with the button off.
    for (int learned = 1; learned <= 2; ++learned) {
        SCOPED_TRACE(learned);
        tap(node);
        auto pop = detail();
        ASSERT_TRUE(pop);
        ASSERT_TRUE(pop->learnButton()->enabled());
        // The peer keeps the frames of earlier rounds too, so the count is taken before the press
        // and exactly one more is expected after it.
        const size_t sent = peer->frameCount(testpeer::Role::Game, testpeer::PeerHero::SKILL_OPERATE);
        tap(pop->learnButton());
        // closeAll ends each round, so the next press on the node makes a new pop-over with its
        // own effect count; one kept from round 1 would go on to 2 here.
        ASSERT_TRUE(pump([&] { return pop->effectPlays() == 1; })) << "the reply plays the level-up effect";
        EXPECT_EQ(peer->frameCount(testpeer::Role::Game, testpeer::PeerHero::SKILL_OPERATE), sent + 1);
        EXPECT_EQ(lastBody(testpeer::PeerHero::SKILL_OPERATE), join({{1, 0, 0, 0}, le32(3005), le32(0)}));
        EXPECT_EQ(pop->node()->level(), uint32_t(learned + 1));
        // Points arrive by a push separate from the reply, so the round waits for them, 1 and then
        // 0, before it looks at the button.
        ASSERT_TRUE(pump([&] { return own().commonSkillPoint == uint32_t(2 - learned); }));
        settle();
        // The last point spent: the push of 0 points disables the button until it is opened again.
        EXPECT_EQ(pop->learnButton()->enabled(), learned == 1);
        game::Suspend::closeAll();
    }
    EXPECT_EQ(skills->skillView()->page(0)->ribbon()->text(), "0") << "the ribbon follows the push";
}

TEST_F(HeroScreenAgainstThePeerTest, TheHeroTreeResetsThroughItsPromptAndLeavesTheMonsterTree) {
    items->prices[{700030, 0}] = 50;
    // The reset item among the gold shop's goods, as the shop list brings it.
    game::GoodsVo offer;
    offer.nItemType = 700030;
    offer.sBuyAmount = 1;
    offer.sShopType = 1001;
    offer.index = game::GoodsVo::makeIndex(1001, 700030, 0, 0, 1);
    offer.setPrice(50);
    game::ShopInfoData::getInstance().addGoodsVo(offer);
    game::HeroPanels::openSkills();
    stage.juggler->advanceTime(0.1);
    auto skills = panel<game::SkillMediator>();
    ASSERT_TRUE(skills);
    tap(skills->skillView()->page(0)->tree()->resetButton());
    auto prompts = dialogs<game::UseItenPrompt>();
    ASSERT_EQ(prompts.size(), 1u);
    prompts.back()->onConfirm();
    // Null means the client has dropped the skill, which also shows the request has gone out, so
    // the frame and the monster tree are looked at only from here on. Checked earlier, 4001 would
    // still be there whatever the reset did.
    ASSERT_TRUE(pump([] { return game::SkillInfoData::getInstance().getSkillVoByType(3005) == nullptr; }));
    EXPECT_EQ(lastBody(testpeer::PeerHero::SKILL_OPERATE), join({{2, 0, 0, 0}, le32(0), le32(0)}));
    EXPECT_TRUE(game::SkillInfoData::getInstance().getSkillVoByType(4001))
        << "the monster tree keeps its skill";
}

TEST_F(HeroScreenAgainstThePeerTest, APortraitIsChosenAndStoredButNotInStateSix) {
    auto hero = openHero();
    ASSERT_TRUE(hero);
    // State 6 comes first, while the portrait is still unchanged; the pass in state 1 then shows
    // that the same presses do send and store.
    for (uint32_t state : {6u, 1u}) {
        SCOPED_TRACE(state);
        // Written straight into the client's record without telling the peer, so the refusal
        // counted below can only come from the client.
        game::CityData::player->hero.state = state;
        const size_t sent = peer->frameCount(testpeer::Role::Game, testpeer::PeerHero::HERO_ACT);
        tap(hero->bgPage()->changeButton());
        auto choosers = dialogs<game::IconSuspend>();
        ASSERT_EQ(choosers.size(), 1u);
        // Index 2 is the third portrait, whose id is 3: that id, not the index, is what the
        // request carries and what lookface becomes.
        choosers.back()->page()->choose(2);
        tap(choosers.back()->chooseButton());
        // Gives a frame sent by mistake the time to reach the peer; without it the unchanged count
        // would prove nothing.
        settle();
        if (state == 6) {
            EXPECT_EQ(peer->frameCount(testpeer::Role::Game, testpeer::PeerHero::HERO_ACT), sent)
                << "nothing goes out";
            // Closes any chooser still open after the refusal, since the next pass expects exactly
            // one.
            engine::JAlert::closeAll();
            continue;
        }
        ASSERT_TRUE(pump([] { return game::CityData::player->hero.lookface == 3; }));
        EXPECT_EQ(lastBody(testpeer::PeerHero::HERO_ACT), join({{4, 0, 0, 0}, le32(3), Bytes(32, 0)}));
    }
}

TEST_F(HeroScreenAgainstThePeerTest, AnotherPlayersScreenAsksForThatHeroAndShowsItReadOnly) {
    ASSERT_TRUE(game::CityData::cityDataFull);
    const std::string ownCity = game::CityData::cityDataFull->cityName;
    // An empty own name would equal a plate still waiting for its record, and the comparison below
    // would fail for the wrong reason.
    ASSERT_FALSE(ownCity.empty());
    auto hero = openHero(game::UInt64(42, 0));
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->own());
    // Before that player's record and after it, the plate never shows the own city's name.
    EXPECT_NE(hero->nameText()->text(), ownCity);
    ASSERT_TRUE(pump([&] { return hero->nameText()->text() == "Vesna"; }));
    EXPECT_EQ(lastBody(testpeer::PeerProfiles::USER_PROFILE), join({{3, 0, 0, 0}, le32(42), le32(0)}));
    EXPECT_EQ(hero->levelBar()->line()->labelText()->text().find("30") != std::string::npos, true);
    EXPECT_FALSE(hero->levelBar()->line()->plusButton());
    EXPECT_FALSE(hero->bgPage()->changeButton());
    EXPECT_EQ(hero->powerBar()->numChildren(), 0);
    for (const auto& slot : hero->slotView()->slots()) EXPECT_FALSE(slot->enabled());
    // The own hero's portrait change does not reach another player's screen.
    game::InterFaceManager::getInstance().update(&game::IHeroIconChange::changeHeroIcon, 4u);
    EXPECT_NE(game::CityData::player->hero.lookface, 4u);
}

TEST_F(HeroScreenAgainstThePeerTest, ThePowerBarFollowsThePowerPush) {
    auto hero = openHero();
    ASSERT_TRUE(hero);
    // The local hero, the screen, hides the inherited member of the same name, so this-> is needed
    // to reach the one whose values pushPower sends.
    this->hero->hero.power = 50;
    this->hero->hero.totalPower = 100;
    this->hero->hero.recoverSpeed = 20;
    this->hero->pushPower();
    const auto& power = hero->powerBar()->powerLine();
    ASSERT_TRUE(pump([&] { return power->numberText()->text() == "50/100"; }));
    // 50 points are missing at 20 an hour, which is 2.5 hours.
    EXPECT_EQ(power->timeText()->text(), "02:30:00");
    EXPECT_TRUE(hero->powerBar()->powerTicking());
    this->hero->hero.power = 100;
    this->hero->pushPower();
    ASSERT_TRUE(pump([&] { return power->numberText()->text() == "100/100"; }));
    EXPECT_FALSE(power->timeText()->visible());
    EXPECT_FALSE(hero->powerBar()->powerTicking());
}

TEST_F(HeroScreenAgainstThePeerTest, ALevelUpIsReportedAndCelebratedWithTheGainsOfEveryLevelReached) {
    // current() hands out the table as const; the cast lets the test add rows to the very table
    // the client reads.
    auto table = std::const_pointer_cast<game::MyStaticData>(game::MyStaticData::current());
    ASSERT_TRUE(table);
    // Levels 6 and 7 are the ones reached from level 5, so the pop-up has to add 22 and 24 to get
    // 46.
    for (auto [level, power] : {std::pair{6u, 22u}, std::pair{7u, 24u}}) {
        game::HeroLevUpCfgVo row;
        row.id = level;
        row.level = level;
        row.effecttype = 2218;
        row.effectvalue = power;
        table->herolvup.add(level, row);
    }
    // An experience-only push celebrates nothing.
    hero->hero.exp = 90;
    hero->pushLevel();
    // Waiting for the new experience first makes sure the push was handled, so the missing pop-up
    // and the 0 reports are a real answer and not just an early look.
    ASSERT_TRUE(pump([] { return game::CityData::player->hero.curLevExp == 90; }));
    EXPECT_FALSE(game::Suspend::getSuspendById(game::HeroUPLevelAlertRender::SUSPEND_ID));
    EXPECT_EQ(levels->levelReports, 0);

    hero->hero.level = 7;
    // The client holds 2 points before this push, so 4 makes a gain of 2.
    hero->hero.commonPoints = 4;
    hero->pushLevel();
    ASSERT_TRUE(pump([] { return game::CityData::player->hero.lev == 7; }));
    auto open = game::Suspend::getSuspendById(game::HeroUPLevelAlertRender::SUSPEND_ID);
    ASSERT_TRUE(open);
    auto popUp = std::dynamic_pointer_cast<game::HeroUPLevelAlertRender>(open->itemRender());
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->oldLev(), 5u);
    EXPECT_EQ(popUp->powerAdd(), 46u) << "levels 6 and 7";
    EXPECT_EQ(popUp->commonSkillPointAdd(), 2);
    EXPECT_EQ(levels->levelReports, 1);
    // Its skill button opens the skill trees and closes it.
    tap(popUp->skillButton());
    stage.juggler->advanceTime(0.1);
    EXPECT_TRUE(panel<game::SkillMediator>());
    EXPECT_FALSE(game::Suspend::getSuspendById(game::HeroUPLevelAlertRender::SUSPEND_ID));
}

}  // namespace
