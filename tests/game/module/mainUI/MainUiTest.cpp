// The main HUD built from the sample pack over a stage of its own: the badge
// counters, the mode switch, the chest buttons and the campaign reports.

#include <gtest/gtest.h>

#include <set>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/data/vo/tips/GameTipsVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IGamesTips.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/interfaces/IWatchTower.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/net/AllianceListRespond.h"
#include "game/module/checkPoint/net/CheckPointWar.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/city/panel/MainUiTimeQueue.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/view/FreeMoneyAlert.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/mainUI/MainUi.h"
#include "game/module/mainUI/logic/CheckPointWarLogic.h"
#include "game/module/mainUI/view/ActivityButton.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/CountryButton.h"
#include "game/module/mainUI/view/FreeCashButton.h"
#include "game/module/mainUI/view/HotButton.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/mainUI/view/MainUiHeroHead.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/mainUI/view/OpenServiceButton.h"
#include "game/module/mainUI/view/RecommendTask.h"
#include "game/module/mainUI/view/StationButton.h"
#include "game/module/mainUI/view/WatchTowerButton.h"
#include "game/module/mainUI/view/chest/CompensateButton.h"
#include "game/module/mainUI/view/chest/GiftButton.h"
#include "game/module/mainUI/view/report/WarButton.h"
#include "game/module/mainUI/view/report/WarResultAlertListItem.h"
#include "game/module/mainUI/view/report/WarResultAlertListPage.h"
#include "game/module/map/city/view/Weather.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/PusherConfig.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileIo.h"
#include "runtime/render/Texture.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/UiPackSupport.h"

namespace mainuitest {
namespace {

// Tests the HUD the way data reaches it in the game: a store is filled, an announcement goes out
// through `InterFaceManager` or the event dispatcher, and the buttons are then read. Server
// replies are first encoded to bytes and passed through their reply readers. Time stands at this
// value until `seconds` moves it. Stores, pools and settings belong to the whole process, so the
// fixture sets them before it makes the HUD and resets them after the HUD is gone.
// `ActivityButtonTest` adds activity rows and real icon files to this.
constexpr int64_t NOW = 1767225600;

// Each test has its own HUD, stage, juggler and dialog root. The dialog root is not placed on the
// stage, so tests find dialogs through `JAlert` by their id, not by a position on the stage.
class MainUiTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The frames' running count starts again, whatever an earlier test in this process sent.
        game::SendActionManager::resetForTests();
        // Made afresh, so it is registered with this test's observers.
        game::freeLogic::resetForTests();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip leaves SetUp before a HUD or stage exists. TearDown still runs after it, which
        // is why it checks both pointers.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        // The aspect code and the stage size describe the same screen and are set before the HUD
        // is made, because it lays itself out for them. Tests of other sizes follow the same
        // order.
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        engine::StageConstants::juggler = juggler;
        engine::Pools::juggler = juggler;
        // A new dispatcher carries no listener from an earlier test. It has to be in the pool
        // before the HUD is made, or the HUD would listen somewhere else than where the tests
        // send.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
        engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // Outside the tutorial buttons open their dialogs on a tap; during it the hot-sale button,
        // for one, does nothing.
        game::NoobData::isInNoob = false;
        game::NoobData::index = game::NoobData::OVER;
        setNow(NOW);
        alertRoot = std::make_shared<rt::Sprite>();
        // Both factories make a plain quad anew on each call, so two dialogs open at once never
        // share one display object.
        engine::JAlert::initilize(
            alertRoot, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        stage = std::make_shared<rt::Stage>(1136, 640, 0x000000);
        hud = std::make_shared<game::MainUi>();
        stage->addChild(hud);
        hud->initialize();
    }
    void TearDown() override {
        // The HUD goes first, while the pools, settings and stores it was built on are still in
        // place. The resets follow.
        if (hud) hud->dispose();
        hud.reset();
        if (stage) stage->dispose();
        engine::JAlert::resetForTests();
        engine::MovieClipManager::resetForTests();
        engine::AutoRelease::resetForTests();
        engine::StageConstants::resetForTests();
        game::AssetsPathConfig::resetForTests();
        game::NoobData::resetForTests();
        game::CheckPointWarData::getInstance().dataDispose();  // the campaign reports a test kept
        StoreTest::TearDown();
    }
    std::string languageXml() const override {
        // Some tests compare these words: a ready chest shows `Open`, and the activity button
        // shows `Running` or `Over`. A change here has to be made in those expectations too.
        return "<language><activity><clickGetAward>Open</clickGetAward><awardGift>Gift</awardGift>"
               "<activityTime>Running</activityTime><activityOver>Over</activityOver></activity>"
               "<resource><score>Score</score></resource></language>";
    }
    void tips(std::initializer_list<std::pair<uint32_t, uint32_t>> counts) {
        // A count replaces the stored one for its type and is not added to it. The announcement
        // goes out once, after all pairs are stored, so the badges never show a half-filled state.
        for (auto [type, count] : counts) {
            auto vo = std::make_shared<game::GameTipsVo>();
            vo->sType = type;
            vo->sCount = count;
            game::GameTipsInfoData::getInstance().update(vo);
        }
        game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
    }
    static std::string badge(const game::JTips& tips) {
        // Folds visibility and text into one string. A hidden badge reads `hidden` whatever text
        // it still holds.
        return tips.visible() ? tips.txt()->text() : "hidden";
    }
    void seconds(int n) {
        // Time moves in single seconds, not in one jump of n, so code that counts ticks sees each
        // of them. Within a second the clocks move first and the tick is sent last, so listeners
        // read the new time. `elapsed` runs on between calls: after `seconds(1)` and `seconds(3)`
        // the time is NOW + 4.
        for (int i = 0; i < n; ++i) {
            rt::Clock::advanceMs(1000);
            juggler->advanceTime(1.0);
            setNow(NOW + ++elapsed);
            engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
        }
    }
    // A 5232 body: the player's and the defenders' lines as (type, before, dead).
    static void report(uint16_t result, uint32_t stage, uint32_t time, std::array<uint32_t, 3> own,
                       std::array<uint32_t, 3> boss, uint32_t awards = 0) {
        // The report is written to bytes and read back by the reply reader, so storing and
        // announcing it are the reader's work, as for a real reply. Only the first line of each
        // army is filled.
        game::CheckPointWarReceiveVo war;
        war.sAction = 1;
        war.sResult = result;
        war.nPassType = stage;
        war.nFightTime = time;
        war.nPosX = 3;
        war.nPosY = 4;
        war.stUserArmy[0] = {.nArmyID = own[0], .nOldNum = own[1], .nDeadNum = own[2]};
        war.stBossArmy[0] = {.nArmyID = boss[0], .nOldNum = boss[1], .nDeadNum = boss[2]};
        // Item ids count up from 30001, with an amount of 10 each. `nNum` below is set to the same
        // count, so it agrees with the length of the list.
        for (uint32_t i = 0; i < awards; ++i)
            war.stItemInfo.push_back({.idItemType = 30001 + i, .nAmount = 10});
        war.nNum = awards;
        rt::ByteArray bytes(game::FieldsWrite::bytesOf(war), rt::Endian::Little);
        game::CheckPointWarReceive reader;
        reader.processor(bytes);
    }

    // Mark 1 with these free-gold bits set, as one mark frame brings it.
    static void freeGoldMark(uint64_t bits) {
        game::MarkInfoItemVo mark;
        mark.idMask = game::MarkInfoLogic::FREE_GOLD_MARK;
        // The mask replaces the one before it and is not joined to it, so a later call with fewer
        // bits takes awards back.
        mark.i64MaskData = game::UInt64::fromValue(bits);
        game::MarkInfoLogic::getStance().setUpdataNum();
        game::MarkInfoLogic::getStance().AddListMarkItem(mark);
    }
    // A 5108 frame of alliances 1..count.
    static void allianceList(int16_t flag, int16_t count) {
        game::AllianceListRespondReceiveVo frame;
        // The flag marks the end of the list: 0 says that more frames follow, 1 that this is the
        // last one.
        frame.sFlag = static_cast<uint32_t>(flag);
        frame.sCount = static_cast<uint32_t>(count);
        frame.nTotalCount = static_cast<uint32_t>(count);
        for (int16_t i = 1; i <= count; ++i) {
            game::AllianceListRespondInfoVo& alliance = frame.stInfo.emplace_back();
            alliance.idAlliance = i;
            alliance.sMemberCount = alliance.sGiftLev = alliance.sLanguage = alliance.sRecuit = 1;
            alliance.sIcon = 1;
            // The letter comes from the id, so alliance 1 is `B` and alliance 3 is `D`. Up to 25
            // alliances it stays within the capital letters.
            const std::string letter(1, static_cast<char>('A' + i));
            alliance.szInitials = alliance.szAllianceName = alliance.szLeaderName = alliance.szHeadLine =
                letter;
        }
        rt::ByteArray bytes(game::FieldsWrite::bytesOf(frame), rt::Endian::Little);
        game::AllianceListRespondReceive().processor(bytes);
    }
    static void schedule(uint32_t type, int64_t start, int64_t end) {
        // A second schedule of the same type takes the place of the first, which is how a test
        // shortens a running activity. The button learns of it only later, through the
        // announcement or a tick.
        auto vo = std::make_shared<game::ActivityTimeVo>();
        vo->nType = type;
        vo->nStartTime = uint32_t(start);
        vo->nEndTime = uint32_t(end);
        game::ActivityData::getInstance().addTimeVo(vo);
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::Sprite> alertRoot;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<game::MainUi> hud;
    int elapsed = 0;
};

TEST_F(MainUiTest, BadgesSumTheirTipTypesAndShowNinetyNinePlusFromAHundred) {
    game::MainUiBottom& bottom = *hud->bottom();
    tips({{101, 1}, {104, 2}, {106, 3}});
    EXPECT_EQ(badge(*bottom.allianceTips()), "6");
    EXPECT_TRUE(bottom.giftMark()->visible());
    EXPECT_EQ(badge(*bottom.mailTips()), "hidden");
    // The mail badge adds types 3, 4 and 5: 40 + 50 + 10 = 100, the first sum shown as `99+`. Type
    // 8 counts for the chat, where 99 is still written out.
    tips({{3, 40}, {4, 50}, {5, 10}, {101, 0}, {8, 99}});
    EXPECT_EQ(badge(*bottom.mailTips()), "99+");
    EXPECT_EQ(badge(*bottom.chatTips()), "99");
    // Type 101 fell from 1 to 0 while 104 and 106 keep their 2 and 3, which leaves 5. The gift
    // mark went with type 101.
    EXPECT_EQ(badge(*bottom.allianceTips()), "5");
    EXPECT_FALSE(bottom.giftMark()->visible());
    // Only the types a reply lists change.
    tips({{3, 0}});
    // Types 4 and 5 keep 50 and 10 from the call before.
    EXPECT_EQ(badge(*bottom.mailTips()), "60");
}

TEST_F(MainUiTest, TheLogoutHidesTheHelpButtonOfTheAccountThatLeft) {
    game::CommButton& column = *hud->commButton();
    game::CityData::player->allianceId = 41;
    game::CityData::cityDataFull->cityId = 7;
    game::AllianceHelpInfo request;
    request.i64HelpID = game::UInt64(9101, 0);
    request.idUser = 8002;
    game::AllianceHelpData::getInstance().pushOne(request);
    game::InterFaceManager::getInstance().update(&game::IAllianceHelp::update, 0);
    ASSERT_TRUE(column.helpButton()->visible()) << "another member's request is open";

    // The broadcast may reach the view before the stores: nothing of the account is read again.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_FALSE(column.helpButton()->visible()) << "the next account would press the Wolves' help";
    EXPECT_FALSE(column.helpTips()->visible());
}

TEST_F(MainUiTest, TheLogoutHidesTheMarchQueueOfTheAccountThatLeft) {
    game::CountryButton& column = *hud->countryButton();
    auto march = std::make_shared<game::MapMarchDataReceiveVo>();
    march->i64MarchID = game::UInt64(9500, 0);
    game::MarchOwnerData::getInstance().add(march);
    game::InterFaceManager::getInstance().update(&game::ICountryMarchOwnerAdd::addOwnerMarch, *march);
    ASSERT_TRUE(column.marchQueueButton()->visible());

    // The test does not empty the march store itself, so the button has to hide on the
    // announcement alone, whatever order the receivers are called in.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_FALSE(column.marchQueueButton()->visible()) << "the next account would see the march out";
    EXPECT_EQ(badge(*column.marchTips()), "hidden");
}

TEST_F(MainUiTest, ThePortraitShowsTheStoredLevelWhenBuiltAndOnEachHeroReply) {
    game::CityData::player->hero.lev = 7;
    // A second portrait, made after the level was stored, shows what construction alone displays.
    // The HUD's own portrait was made in SetUp, before the level was set, and can only show it
    // after the event.
    auto head = std::make_shared<game::MainUiHeroHead>();
    EXPECT_EQ(head->levelText()->text(), game::HudSupport::word("Z_LV") + "7");
    // A hero reply that announces no level of its own still shows the stored one.
    game::CityData::player->hero.lev = 12;
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::HERO_INFO_MESSAGE);
    EXPECT_EQ(head->levelText()->text(), game::HudSupport::word("Z_LV") + "12");
    EXPECT_EQ(hud->top()->heroHead()->levelText()->text(), game::HudSupport::word("Z_LV") + "12");
    // This portrait is on no stage and TearDown does not know it, so the test disposes of it.
    head->dispose();
}

TEST_F(MainUiTest, TheHudGoesWhileTheVipButtonsTutorialStepWaitsForItsTap) {
    // Step 516 arms the VIP button's one tap; the HUD may go (a logout) before the tap comes.
    game::NoobData::index = 516;
    ASSERT_TRUE(hud->top()->startStep(""));
    // Disposing while the tap is still armed is the whole check; no expectation follows. The
    // pointer is cleared as well, so that TearDown does not dispose of the HUD a second time.
    hud->dispose();
    hud.reset();
    game::NoobData::index = game::NoobData::OVER;
}

TEST_F(MainUiTest, TheCountryColumnCountsOwnMarchesAndShowsServerWarWhileItRuns) {
    game::CountryButton& column = *hud->countryButton();
    EXPECT_FALSE(column.marchQueueButton()->visible());
    EXPECT_FALSE(column.serverWarButton()->visible());
    // Keeps the marches alive outside the store, because one of them is passed with the update
    // after the store has been emptied.
    std::vector<std::shared_ptr<game::MapMarchDataReceiveVo>> marches;
    for (uint32_t id : {41u, 42u}) {
        auto march = std::make_shared<game::MapMarchDataReceiveVo>();
        march->i64MarchID = game::UInt64(id, 0);
        game::MarchOwnerData::getInstance().add(march);
        game::InterFaceManager::getInstance().update(&game::ICountryMarchOwnerAdd::addOwnerMarch, *march);
        marches.push_back(march);
    }
    EXPECT_TRUE(column.marchQueueButton()->visible());
    EXPECT_EQ(badge(*column.marchTips()), "2");
    // The store is emptied before the update goes out. The button counts what the store holds, so
    // the march passed along with the update does not bring it back.
    game::MarchOwnerData::getInstance().clear();
    game::InterFaceManager::getInstance().update(&game::ICountryMarchOwnerUpdate::updateOwnerMarch,
                                                 *marches[0]);
    EXPECT_FALSE(column.marchQueueButton()->visible());
    EXPECT_EQ(badge(*column.marchTips()), "hidden");

    // The order matters: the closing 0 follows the 2 that showed the button, so it also checks
    // that the button hides again.
    for (auto [state, shown] : {std::pair{1u, false}, {2u, true}, {0u, false}}) {
        game::ServerListData::getInstance().state = state;
        game::InterFaceManager::getInstance().update(&game::IServerList::updateServerList, 1u);
        EXPECT_EQ(column.serverWarButton()->visible(), shown) << "state " << state;
    }
}

TEST_F(MainUiTest, TheBuffIconFollowsTheRunningBuffsLaterRulesWinning) {
    // Increment rows of icon types 1 to 3, each met by a buff item of its class and effect.
    for (uint32_t typeIcon : {1u, 2u, 3u}) {
        game::IncrementCfgVo row;
        row.id = typeIcon;
        row.sort = 300 + typeIcon;
        row.effecttype = 10 + typeIcon;
        row.typeIcon = typeIcon;
        store->increment.add(row.id, row);
        addItem(itemRow(400000 + typeIcon, row.sort, row.effecttype));
    }
    // Has no increment row of its own. When its buff runs, the icon is the item's own picture
    // instead of one from the increment folder.
    addItem(itemRow(game::IncrementData::TOP_INCREMENT[0]));
    struct Case {
        std::vector<uint32_t> buffItems;
        std::string url;
        double scale;
    };
    // Without a buff the icon keeps its full size; with one it is drawn at 0.75. Buff 400001 alone
    // gives picture 2001, but an added 400002 or 400003 overrides it, and the top item in the last
    // case overrides 400003.
    const Case cases[] = {
        {{}, "increment/upIcon.img", 1},
        {{400001}, "increment/2001.img", 0.75},
        {{400001, 400002}, "increment/2010.img", 0.75},
        {{400001, 400003}, "increment/2002.img", 0.75},
        {{400003, game::IncrementData::TOP_INCREMENT[0]},
         "item/" + std::to_string(game::IncrementData::TOP_INCREMENT[0]) + ".img",
         0.75},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or the buffs of the earlier cases would still be running and take
        // part in the choice.
        game::IncrementData::getInstance().dataDispose();
        for (uint32_t item : c.buffItems) {
            game::ItemAddEffectVo vo;
            vo.nItemType = item;
            vo.nEndTime = NOW + 3600;
            game::IncrementData::getInstance().update(vo);
        }
        const game::CityButton::BuffIcon icon = game::CityButton::chooseBuffIcon();
        EXPECT_EQ(icon.url, c.url) << c.buffItems.size() << " buffs";
        EXPECT_EQ(icon.scale, c.scale) << c.url;
    }
    // The cases above changed the store and called the static chooser, but sent no event, so the
    // button itself is still hidden. The dispatch below is what shows it.
    EXPECT_FALSE(hud->cityButton()->buffButton()->visible());
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::INCREMENT_CHANGE);
    EXPECT_TRUE(hud->cityButton()->buffButton()->visible());
}

TEST_F(MainUiTest, TheHotSaleButtonShowsOnceAPackIsListedWhileChargingIsOn) {
    game::HotButton& hot = *hud->cityButton()->hotButton();
    // Only announces. Whether a pack is listed is decided by what the store holds at that moment,
    // so each step below changes the store first.
    auto gifts = [] { game::InterFaceManager::getInstance().update(&game::IPayGift::updateGift); };
    game::PusherConfig::CLIENT_CHARGE = true;
    gifts();
    EXPECT_FALSE(hot.visible()) << "no pack listed";
    auto pack = std::make_shared<game::PayGiftReceiveVo>();
    pack->idData = 7;
    pack->nEndTime = NOW + 3600;
    game::PayGiftData::getInstance().updateGift(pack);
    gifts();
    EXPECT_TRUE(hot.visible());
    EXPECT_TRUE(hot.isPlaying());
    game::PayGiftData::getInstance().removeGift(*pack);
    gifts();
    EXPECT_TRUE(hot.visible()) << "an emptied list keeps it";
    // During the tutorial a tap opens nothing.
    game::NoobData::isInNoob = true;
    hot.onTap();
    EXPECT_FALSE(engine::JAlert::hasOne());
    game::NoobData::isInNoob = false;
    // Turning the flag off changes nothing on the screen by itself; the announcement that follows
    // makes the button hide and stop its animation.
    game::PusherConfig::CLIENT_CHARGE = false;
    game::InterFaceManager::getInstance().update(&game::IPusherCharge::pusherCharge);
    EXPECT_FALSE(hot.visible());
    EXPECT_FALSE(hot.isPlaying());
    game::PusherConfig::CLIENT_CHARGE = true;
}

TEST_F(MainUiTest, AnIdleMinuteInTheCityMakesTheQuestBarGlowUntilTheReminderStops) {
    game::RecommendTask& bar = *hud->bottom()->recommendTask();
    // The reminder runs on the juggler and is due after 60 seconds: at 59 nothing has happened,
    // and another 1.5 seconds take it past the minute.
    juggler->advanceTime(59);
    EXPECT_FALSE(bar.isShining());
    juggler->advanceTime(1.5);
    EXPECT_TRUE(bar.isShining());
    // Logout stops the reminder and the glow.
    game::NoobManager::getInstance().noobCheak(0);
    EXPECT_FALSE(bar.isShining());
    // Two more whole minutes would be enough for any timer that was left to fire.
    juggler->advanceTime(120);
    EXPECT_FALSE(bar.isShining()) << "no timer left after the stop";

    // A minute with a dialog open only starts the next minute.
    game::NoobManager::getInstance().noobCheak(1);
    engine::JAlert::show("t", "c");
    // The minute ends while the dialog is open, so the bar does not glow and the wait starts over.
    // Closing the dialog does not light it either: a further full minute has to pass, hence the
    // second 61 seconds.
    juggler->advanceTime(61);
    EXPECT_FALSE(bar.isShining());
    engine::JAlert::closeAll();
    juggler->advanceTime(61);
    EXPECT_TRUE(bar.isShining());
}

TEST_F(MainUiTest, TheWatchtowerAlarmShowsTheMostThreateningIncomingMarch) {
    game::WatchTowerButton& tower = *hud->commButton()->watchTowerButton();
    EXPECT_FALSE(tower.visible());
    struct Case {
        std::vector<uint32_t> types;
        bool shown;
        std::string url;
    };
    // The first three cases hold two marches each, and the icon follows just one of them. A march
    // of type 5 alone still raises the alarm, but with no picture, and an empty tower hides the
    // button.
    const Case cases[] = {
        {{4, 1}, true, "army/attack.img"},
        {{2, 6}, true, "army/reinforcing.img"},
        {{1, 2}, true, "army/scout.img"},
        {{5}, true, ""},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty tower, so marches of earlier cases cannot outrank its
        // own.
        game::MarchTowerData::getInstance().clear();
        game::MapMarchDataReceiveVo last;
        uint32_t id = 100;
        for (uint32_t type : c.types) {
            auto march = std::make_shared<game::MapMarchDataReceiveVo>();
            march->i64MarchID = game::UInt64(++id, 0);
            march->sMarchType = type;
            game::MarchTowerData::getInstance().add(march);
            last = *march;
        }
        // In the last case `last` is an empty march and the store holds none. The button has to
        // hide by looking at the store, not at the march handed to it.
        game::InterFaceManager::getInstance().update(&game::IWatchTower::updateTime, last);
        EXPECT_EQ(tower.visible(), c.shown) << c.types.size() << " marches";
        if (c.shown) {
            EXPECT_EQ(tower.icon()->url(), c.url);
        }
    }
    // At the right edge while the help button is hidden.
    EXPECT_EQ(tower.x() + game::WatchTowerButton::SIZE, 1136);
}

TEST_F(MainUiTest, TheGarrisonButtonShowsTheStationedGeneralOnlyWithATrainingGround) {
    game::StationButton& station = *hud->cityButton()->stationButton();
    game::GeneralCfgVo general;
    general.id = 1;
    general.generalType = 30;
    general.calog = "military";
    general.icon = "g30";
    store->generals.add(general.id, general);
    // The number given is the general's type, 30, and not the row's id, which is 1. The button
    // finds the row by that type.
    game::GeneralsListData::getInstance().setStationGeneralId(30);
    game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
    EXPECT_FALSE(station.visible()) << "no training ground";

    game::BuildDataVo ground;
    ground.type = game::StationButton::TRAINING_GROUND;
    ground.level = 2;
    game::CityData::cityDataFull->buildData.push_back(ground);
    game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
    EXPECT_TRUE(station.visible());
    // The address is made of the row's `calog` and `icon`, here `military` and `g30`.
    EXPECT_EQ(station.icon()->url(), "military/g30.img");
    // No row has the type 31, so the button falls back to the default icon.
    game::GeneralsListData::getInstance().setStationGeneralId(31);
    game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
    EXPECT_EQ(station.icon()->url(), game::StationButton::DEFAULT_ICON);
}

TEST_F(MainUiTest, EachResourceCounterHasItsOwnIcon) {
    const auto& counters = hud->top()->counters();
    ASSERT_EQ(counters.size(), 5u);
    // The icon's place in its texture tells the pictures apart. The set drops equal places, so
    // five entries mean five different icons, and two counters that shared one would leave four.
    std::set<std::pair<double, double>> regions;
    for (const auto& counter : counters) {
        // Asserted before the next line reads through both pointers.
        ASSERT_TRUE(counter->icon() && counter->icon()->texture());
        const rt::Rectangle& region = counter->icon()->texture()->region();
        regions.insert({region.x, region.y});
    }
    EXPECT_EQ(regions.size(), 5u);
}

// Each aspect class of the sample pack, lying and upright: every piece of both
// bars that shows stands inside the stage.
TEST_F(MainUiTest, BothBarsFitTheStageOfEveryAspectClassEitherWayUp) {
    struct Aspect {
        const char* code;
        double longSide, shortSide;
    };
    const Aspect aspects[] = {
        {"43", 1024, 768}, {"32", 960, 640}, {"1610", 1024, 640}, {"159", 1066, 640}, {"169", 1136, 640}};
    for (const Aspect& aspect : aspects) {
        for (bool upright : {false, true}) {
            // Upright swaps the two sides and keeps the aspect code: `43` is tried as 1024 by 768
            // and as 768 by 1024.
            const double w = upright ? aspect.shortSide : aspect.longSide;
            const double h = upright ? aspect.longSide : aspect.shortSide;
            SCOPED_TRACE(std::string(aspect.code) + (upright ? " upright" : " lying"));
            engine::GameConfig::WIDTH_HEIGHT_RATIO = aspect.code;
            engine::StageConstants::stageWidth = w;
            engine::StageConstants::stageHeight = h;
            // A stage and HUD of its own for each size, made after the size is set. The fixture's
            // HUD stays as SetUp laid it out and is not measured.
            auto upStage = std::make_shared<rt::Stage>(w, h, 0x000000);
            auto upHud = std::make_shared<game::MainUi>();
            upStage->addChild(upHud);
            upHud->initialize();
            std::vector<rt::DisplayObjectPtr> pieces;
            // The children are taken one by one instead of measuring whole bars, so a failure
            // names the piece. Hidden or fully transparent children are left out, since they may
            // stand anywhere.
            for (const auto& bar : std::initializer_list<std::shared_ptr<rt::DisplayObjectContainer>>{
                     upHud->top(), upHud->bottom(), upHud->top()->layout()})
                for (int i = 0; i < bar->numChildren(); ++i)
                    if (bar->getChildAt(i)->visible() && bar->getChildAt(i)->alpha() > 0)
                        pieces.push_back(bar->getChildAt(i));
            for (const auto& piece : pieces) {
                // Measured in the stage's coordinates, because the pieces have different parents.
                // The left and right edges are compared with half a unit of room for rounding: at
                // a width of 640 a piece may reach from -0.5 to 640.5.
                rt::Rectangle bounds = piece->getBounds(*upStage);
                EXPECT_GE(bounds.x, -0.5) << piece->name();
                EXPECT_LE(bounds.x + bounds.width, w + 0.5) << piece->name();
            }
            // Disposed in each round, so that the HUDs of earlier sizes do not pile up as
            // listeners on the shared dispatcher.
            upHud->dispose();
            upStage->dispose();
        }
    }
}

// With a job on the queue strip, at every size lying and upright: in the city the strip leaves the
// hero's portrait free, on the country map the row of the map's buttons (home, bookmarks,
// search...).
TEST_F(MainUiTest, AtEverySizeTheQueueStripCoversNeitherThePortraitNorTheMapsButtons) {
    // The job is stored before any HUD of the loop is made. Each strip picks it up on the queue
    // update event sent below.
    auto job = std::make_shared<game::TimeQueueVo>();
    job->id = game::UInt64(7, 0);
    job->type = 1;
    job->subType = 12;
    job->startTime = 1000;
    job->endTime = 5000;
    game::TimeQueueData::getInstance().setTimeList({job});
    // The comparisons are strict, so rectangles that only touch do not overlap: one that ends at x
    // 100 leaves free another that starts at 100.
    const auto overlap = [](const rt::Rectangle& a, const rt::Rectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    struct Size {
        const char* code;
        double width, height;
    };
    std::vector<Size> sizes;
    // Each of the five sizes is added lying and then with its sides swapped, ten in all.
    for (const Size& lying : {Size{"43", 1024, 768}, Size{"32", 960, 640}, Size{"1610", 1024, 640},
                              Size{"159", 1066, 640}, Size{"169", 1136, 640}}) {
        sizes.push_back(lying);
        sizes.push_back({lying.code, lying.height, lying.width});
    }
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::string(size.code) + " " + std::to_string(int(size.width)) + "x" +
                     std::to_string(int(size.height)));
        engine::GameConfig::WIDTH_HEIGHT_RATIO = size.code;
        engine::StageConstants::stageWidth = size.width;
        engine::StageConstants::stageHeight = size.height;
        auto upStage = std::make_shared<rt::Stage>(size.width, size.height, 0x000000);
        auto upHud = std::make_shared<game::MainUi>();
        upStage->addChild(upHud);
        upHud->initialize();
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
        const auto& strip = *upHud->timeQueue();
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
        const rt::Rectangle inCity = strip.getBounds(upStage.get());
        // An empty strip overlaps nothing, so the checks below would pass without testing
        // anything. This makes sure there is something to measure.
        ASSERT_GT(inCity.width * inCity.height, 0) << "the strip shows the job";
        EXPECT_FALSE(overlap(inCity, upHud->top()->heroHead()->getBounds(upStage.get())))
            << "over the portrait";
        // The strip is measured again after the switch, because it has one place over the city and
        // another over the country map. The first rectangle is a copy and still holds the city's
        // place.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_LOAD_COMPLETE);
        const rt::Rectangle onMap = strip.getBounds(upStage.get());
        for (const auto& button : upHud->top()->countryButtons())
            EXPECT_FALSE(overlap(onMap, button->getBounds(upStage.get()))) << "over " << button->name();
        EXPECT_LE(onMap.y + onMap.height, size.height);
        upHud->dispose();
        upStage->dispose();
    }
    // The job store is shared by the process and outlives these HUDs, so the test takes its job
    // out again.
    game::TimeQueueData::getInstance().dataDispose();
}

TEST_F(MainUiTest, EachMapStartSwitchesTheHudParts) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_LOAD_COMPLETE);
    EXPECT_TRUE(game::CountryData::getInstance().countrying);
    EXPECT_FALSE(hud->cityButton()->visible());
    EXPECT_TRUE(hud->countryButton()->visible());
    EXPECT_FALSE(hud->top()->heroHead()->visible());
    EXPECT_TRUE(hud->top()->countryButtons().front()->visible());
    EXPECT_FALSE(hud->bottom()->recommendTask()->visible());
    // Collapsed and restored over the country map.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_MAP_ZOOM, false, false);
    EXPECT_FALSE(hud->bottom()->visible());
    EXPECT_TRUE(hud->top()->zoomIn()->visible());
    // The last argument is the event's payload: true restores the bars that the false before it
    // collapsed.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_MAP_ZOOM, false, true);
    EXPECT_TRUE(hud->bottom()->visible());

    // Going back checks the same parts with the opposite result, so a part that switches only one
    // way is noticed.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
    EXPECT_FALSE(game::CountryData::getInstance().countrying);
    EXPECT_TRUE(hud->cityButton()->visible());
    EXPECT_FALSE(hud->countryButton()->visible());
    EXPECT_TRUE(hud->top()->heroHead()->visible());
    EXPECT_FALSE(hud->top()->countryButtons().front()->visible());
    EXPECT_TRUE(hud->bottom()->recommendTask()->visible());
}

TEST_F(MainUiTest, TheWeatherOfACityHallFromLevelFourGoesWithTheAccount) {
    game::BuildDataVo hall;
    hall.index = 1;
    // Exactly at the limit, so the test also fixes that the weather starts at this level and not
    // above it.
    hall.level = game::MainUi::WEATHER_FROM_LEVEL;
    game::CityData::cityDataFull->buildData.push_back(hall);
    // The hall's level is looked at when the city has loaded. Changing the level in the store does
    // not bring or remove the weather by itself.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
    ASSERT_TRUE(hud->weather());
    EXPECT_EQ(hud->weather()->parent(), hud.get());

    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_FALSE(hud->weather());
    // The next account's hall is at level 1.
    game::CityData::cityDataFull->buildData.front().level = 1;
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
    EXPECT_FALSE(hud->weather()) << "rain over a city whose hall has none";
    // The pointer alone would not show a weather that was let go but left among the HUD's
    // children, where it would still be drawn. So the children are searched too.
    for (int i = 0; i < hud->numChildren(); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<game::Weather>(hud->getChildAt(i)));
}

TEST_F(MainUiTest, TheHudStaysHiddenUntilTheTutorialFirstPresentsAStep) {
    // The fixture does not send the event, so the other tests work inside a hidden HUD. They can,
    // because `visible()` tells an object's own flag and not that of its parents.
    EXPECT_FALSE(hud->visible());
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::SHOW_INIT_NOOB_VIEW);
    EXPECT_TRUE(hud->visible());
}

TEST_F(MainUiTest, TheTimedChestCountsDownInMinutesAndSecondsThenIsReady) {
    game::CityData::player->chestCDEndTime = double(NOW + 3600 + 5 * 60 + 30);
    game::GiftButton& gift = *hud->cityButton()->giftButton();
    // Brings the new end time to the text at once. It lies 3600 + 330 seconds ahead, and the text
    // gives the minutes and seconds, 05:30, without the hour.
    gift.update();
    EXPECT_EQ(gift.text(), "05:30");
    EXPECT_FALSE(gift.ready());
    seconds(1);
    EXPECT_EQ(gift.text(), "05:29");
    // One second after the present time of the test, so the next tick lands exactly on the end.
    // The chest is ready at its end second, not one later.
    game::CityData::player->chestCDEndTime = double(NOW + elapsed + 1);
    seconds(1);
    EXPECT_TRUE(gift.ready());
    EXPECT_EQ(gift.text(), "Open");
}

TEST_F(MainUiTest, TheActivityChestButtonFollowsTheEarliestEndingChest) {
    auto chest = [](uint32_t id, uint32_t end) {
        auto vo = std::make_shared<game::ChestCDInfoReceiveVo>();
        vo->nData = id;
        // Already open, so that only the end times decide between the two chests.
        vo->nStartTime = NOW - 10;
        vo->nEndTime = end;
        game::ChestCDData::getInstance().updateActChest(vo);
    };
    game::CompensateButton& button = *hud->cityButton()->compensateButton();
    EXPECT_FALSE(button.visible());
    chest(1, NOW + 100);
    chest(2, NOW + 3);
    // Stored silently: the button waits for the notification.
    EXPECT_FALSE(button.visible());
    game::InterFaceManager::getInstance().update(&game::IChestAct::update);
    EXPECT_TRUE(button.visible());
    // Brings the time to NOW + 3, the end of chest 2. Chest 1 runs until NOW + 100, but the button
    // goes by the one that ends first.
    seconds(3);
    EXPECT_FALSE(button.visible()) << "the earliest chest ended, though the other is open";
}

TEST_F(MainUiTest, CampaignReportsCountOnTheReportButtonUntilLookedAtOrCleared) {
    game::WarButton& button = *hud->countryButton()->warButton();
    EXPECT_FALSE(button.visible());
    // Declared before the listener that writes to it by reference, so it outlives the listener.
    std::vector<std::string> shown;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::CountryBuildEvent::SHOW_CHECKPOINT_RESULT, [&](rt::Event& e) {
            if (auto vo = std::any_cast<std::shared_ptr<game::CheckPointWarReceiveVo>>(&e.data()))
                shown.push_back((*vo)->key());
        });
    report(0, 101, 5000, {1, 50, 20}, {2, 30, 30}, 4);
    report(1, 102, 5001, {1, 10, 12}, {2, 30, 1});
    report(1, 102, 5001, {1, 10, 9}, {2, 30, 1});  // the same battle again: one report
    // A report's key is its stage and fight time joined by `&`. The third report repeats the key
    // `102&5001`: it is announced again, which makes three events, but it takes the place of the
    // second in the store, and the badge stays at 2.
    EXPECT_EQ(shown, (std::vector<std::string>{"101&5000", "102&5001", "102&5001"}));
    EXPECT_TRUE(button.visible());
    EXPECT_EQ(badge(*button.tips()), "2");
    auto held = game::CheckPointWarData::getInstance().getOneVo("101&5000");
    ASSERT_TRUE(held);
    // The loss is taken from the player's own line, 20 dead of 50, and not from the defenders' 30.
    EXPECT_EQ(held->totalUserHurtArmy, 20u);
    EXPECT_EQ(held->stItemInfo.size(), 4u);

    // Dead beyond the count before the fight leave none, not a wrapped count.
    game::CheckPointWarArmyVo line{1, 10, 12};
    // With unsigned numbers 10 - 12 would come out as 4294967294, so the remaining count is held
    // at 0. The other three lines are empty and only fill the places the call expects.
    auto pairs = game::CheckPointWarLogic::getInstance().changeWarArmyVec({line, {}, {}, {}});
    EXPECT_EQ(pairs[0], (game::CheckPointWarLogic::Pair{1, 0}));

    // The top-right close keeps the reports; the green close empties them.
    button.onTap();
    auto list = std::dynamic_pointer_cast<game::WarResultAlertListPage>(
        engine::JAlert::getAlertById(game::WarResultAlertListPage::ID)->itemRender());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rows().size(), 2u);
    list->close();
    EXPECT_EQ(badge(*button.tips()), "2");
    button.onTap();
    // The second tap opened a new dialog. The earlier `list` belongs to the closed one, so the
    // page is looked up again.
    list = std::dynamic_pointer_cast<game::WarResultAlertListPage>(
        engine::JAlert::getAlertById(game::WarResultAlertListPage::ID)->itemRender());
    ASSERT_TRUE(list);
    list->clearAll();
    EXPECT_TRUE(game::CheckPointWarData::getInstance().warList().empty());
    EXPECT_FALSE(button.visible());
}

TEST_F(MainUiTest, OpeningAReportFromTheListRemovesIt) {
    game::WarButton& button = *hud->countryButton()->warButton();
    report(0, 101, 5000, {1, 50, 20}, {2, 30, 30});
    // A report without armies, only two awards. It stays behind to show that opening one report
    // leaves the others alone.
    report(2, 103, 5002, {0, 0, 0}, {0, 0, 0}, 2);
    button.onTap();
    auto list = std::dynamic_pointer_cast<game::WarResultAlertListPage>(
        engine::JAlert::getAlertById(game::WarResultAlertListPage::ID)->itemRender());
    ASSERT_TRUE(list);
    // The rows keep the order in which the reports came, so the first is `101&5000`. Its result is
    // 0, which opens the success dialog expected at the end.
    list->rows().front()->onTap();
    EXPECT_EQ(game::CheckPointWarData::getInstance().warList(), (std::vector<std::string>{"103&5002"}));
    EXPECT_EQ(badge(*button.tips()), "1");
    // The page is still the one opened above: it drops the row in place, without being opened
    // again.
    EXPECT_EQ(list->rows().size(), 1u);
    EXPECT_TRUE(engine::JAlert::getAlertById("WarResultSuccessAlertRender"));
}

}  // namespace
}  // namespace mainuitest

namespace mainuitest {
namespace {

using nettest::WireBytes;

TEST_F(MainUiTest, TheFreeGoldButtonHidesOnlyOnceEveryFreeGoldAwardIsTaken) {
    game::CityButton& column = *hud->cityButton();
    game::FreeCashButton& button = *column.freeCashButton();
    EXPECT_FALSE(button.visible()) << "before mark 1";
    struct Case {
        uint64_t bits;
        bool shown;
    };
    // Bits 0, 5, 6 and 7 are the four awards; others do not count.
    const Case cases[] = {{0x00, true},  {0x01, true},  {0xE0, true}, {0x61, true},
                          {0xE1, false}, {0xFF, false}, {0x1E, true}};
    // Taken before the marks move anything. The buttons stand 110 apart, so the opening gifts are
    // two places from the chest while the free gold shows, and one place once it is hidden.
    const double giftX = column.giftButton()->x();
    // The button hides only when all bits of 0xE1 are set. 0x61 lacks bit 7 and still shows it,
    // 0xFF has the four and others besides and hides it, and 0x1E has none of the four. As each
    // mark replaces the last one, that final case also shows the button again.
    for (const Case& c : cases) {
        freeGoldMark(c.bits);
        EXPECT_EQ(button.visible(), c.shown) << std::hex << c.bits;
        // The opening gifts take the free gold's place once it hides.
        EXPECT_DOUBLE_EQ(column.openServiceButton()->x(), giftX + (c.shown ? 220 : 110))
            << std::hex << c.bits;
    }
}

TEST_F(MainUiTest, OnlyALaterMarkWithTheJoinAwardTakenClosesTheJoinDialog) {
    int closes = 0;
    auto listener = engine::Pools::eventDispatcher->addEventListener(game::EventType::CLOSE_FREEMONEY,
                                                                     [&](rt::Event&) { ++closes; });
    freeGoldMark(0x01);
    EXPECT_EQ(closes, 0) << "the first mark of the run";
    freeGoldMark(0x00);
    EXPECT_EQ(closes, 0);
    // The same bits as the first mark, which closed nothing. A mark counts here only when another
    // came before it, so an award taken in an earlier run does not send the close event at the
    // start.
    freeGoldMark(0x01);
    EXPECT_EQ(closes, 1);
}

TEST_F(MainUiTest, TheFreeGoldTapAsksForTenAlliancesOnceAndOpensTheJoinDialogWhenTheListEnds) {
    // Connected before the first tap, so that every frame the taps send is caught and can be
    // compared at the end.
    nettest::LoopbackGameConnection server;
    game::FreeCashButton& button = *hud->cityButton()->freeCashButton();
    freeGoldMark(0);
    button.onTap();
    button.onTap();  // while the list is on its way: nothing more
    EXPECT_TRUE(game::freeLogic::getInstance().NeedShowAlert);
    allianceList(0, 3);
    EXPECT_FALSE(engine::JAlert::hasOne()) << "the list has not ended";
    allianceList(1, 3);
    // Opens on the frame with the end flag, not on the tap. The request flag falls at the same
    // moment, which is why the next list opens nothing.
    ASSERT_TRUE(engine::JAlert::getAlertById(game::FreeMoneyAlert::RENDER_ID));
    EXPECT_FALSE(game::freeLogic::getInstance().NeedShowAlert);
    allianceList(1, 3);
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u) << "a list another view asked for opens nothing";
    // The award taken: the dialog closes and the list goes with it.
    freeGoldMark(0x01);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::FreeMoneyAlert::RENDER_ID));
    // Alliance 1 was in the lists above, so a null here shows that the close emptied the store.
    EXPECT_EQ(game::AllianceListRespondInfoData::getInstance().getListRespondInfoVo(1), nullptr);
    // With the join award taken the tap shows the goals instead.
    button.onTap();
    // Three taps, two frames: the first tap asked for the list, the second sent nothing, and the
    // last asked for the goals. The final argument of each expected frame is its running number, 0
    // and then 1, which holds because SetUp starts the count again.
    auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[0]),
              nettest::hex(nettest::clientFrame(5107, WireBytes().u32(10).u16(0).u16(0), 0)));
    EXPECT_EQ(nettest::hex(frames[1]),
              nettest::hex(nettest::clientFrame(5119, WireBytes().u16(1).zeros(10), 1)));
    EXPECT_TRUE(engine::JAlert::hasOne());
}

TEST_F(MainUiTest, ARefusedAllianceListLetsTheNextFreeGoldTapAskAgain) {
    game::FreeCashButton& button = *hud->cityButton()->freeCashButton();
    freeGoldMark(0);
    button.onTap();
    rt::ByteArray refusal(rt::Endian::Little);
    refusal.writeUnsignedInt(0);
    refusal.writeShort(3);
    // Writing leaves the position at the end of the six bytes, and the reader starts from the
    // position, so it is moved back to the start.
    refusal.setPosition(0);
    game::AllianceListReceive().processor(refusal);
    EXPECT_FALSE(game::freeLogic::getInstance().NeedShowAlert);
    // A complete list that arrives after the refusal opens nothing, since no request is waiting
    // any more.
    allianceList(1, 2);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::FreeMoneyAlert::RENDER_ID));
    button.onTap();
    EXPECT_TRUE(game::freeLogic::getInstance().NeedShowAlert);
}

TEST_F(MainUiTest, AShortOrNegativeAllianceListIsRefusedWithoutTouchingTheStore) {
    // The first body announces two alliances but breaks off after the first number of an entry.
    // The second has the count 0xFFFF, which is -1 as a signed 16-bit number. Both have to throw.
    for (const nettest::Bytes& body : std::vector<nettest::Bytes>{WireBytes().u16(1).u16(2).u32(2).u32(1),
                                                                  WireBytes().u16(1).u16(0xFFFF).u32(2)}) {
        rt::ByteArray bytes(rt::Endian::Little);
        for (uint8_t b : body) bytes.writeByte(b);
        bytes.setPosition(0);
        EXPECT_THROW(game::AllianceListRespondReceive().processor(bytes), rt::DecodeError);
    }
    // Checked after both bodies: neither left part of a list behind.
    EXPECT_EQ(game::AllianceListRespondInfoData::getInstance().totalIndex, 0);
}

// Adds three activity rows and the folder of their pictures. A test goes through fixed steps:
// `schedule` stores the times, `announce` tells the button, a tick of `seconds` makes it choose,
// and `iconLoads` waits for the picture, since the texts are laid out when it arrives.
class ActivityButtonTest : public MainUiTest {
protected:
    game::ActivityButton& button() { return *hud->cityButton()->activityButton(); }
    void announce() {
        game::InterFaceManager::getInstance().update(&game::IactivityTime::updateActivityTime);
    }
    void SetUp() override {
        MainUiTest::SetUp();
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        // Id, type and icon share one number, so the address of a row's picture names its
        // activity: 1003 is shown as `activity/1003.img`.
        for (int32_t type : {1002, 1003, 1004}) {
            game::activitiesvo row;
            row.id = type;
            row.type = type;
            row.icon = type;
            row.catalog = "activity";
            store->activities.add(type, row);
        }
    }
    // The loader runs until the shown icon's picture has arrived (the layout step runs then).
    void iconLoads() {
        // Moves the juggler by a fiftieth of a second in each round but leaves the game's time
        // alone, so waiting for a picture uses up none of an activity's seconds. Returns at once
        // when the picture is already there.
        for (int frame = 0; frame < 50 && !button().icon()->image(); ++frame) {
            juggler->advanceTime(0.02);
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
        }
        // Ends this helper only. The calling test is marked as failed but runs on.
        ASSERT_TRUE(button().icon()->image()) << button().iconUrl();
    }
    std::string shown() const {
        // The countdown is added only while it is shown, so one comparison also covers its
        // absence: `activity/1002.img Over` has no third part.
        auto& b = *hud->cityButton()->activityButton();
        return b.iconUrl() + " " + b.titleText()->text() +
               (b.countdownShown() ? " " + b.countdownText()->text() : "");
    }
};

TEST_F(ActivityButtonTest, AnActivityShowsFromItsStartSecondUntilItsEndSecond) {
    EXPECT_FALSE(button().visible());
    schedule(1003, NOW + 2, NOW + 4);
    announce();
    EXPECT_FALSE(button().visible()) << "until the first tick";
    seconds(1);
    EXPECT_TRUE(button().visible());
    // At NOW + 1 nothing has begun. The button then shows the picture 1002 and `Over`, although no
    // activity of type 1002 is scheduled.
    EXPECT_EQ(shown(), "activity/1002.img Over");
    seconds(1);
    EXPECT_EQ(button().runningTypes(), (std::vector<uint32_t>{1003}));
    iconLoads();
    // The time is NOW + 2, the start second, and the end is NOW + 4, which leaves two seconds.
    EXPECT_EQ(shown(), "activity/1003.img Running 00:00:02");
    seconds(2);
    EXPECT_EQ(shown(), "activity/1002.img Over") << "dropped at its end second";
}

TEST_F(ActivityButtonTest, TheTimeLeftShowsDaysFromOneDayUp) {
    // The end is 90062 seconds after NOW. The two ticks below leave 90060, which is 86400 + 3600 +
    // 60, so one day, one hour, one minute and no seconds.
    schedule(1003, NOW, NOW + 1 + 86400 + 3600 + 60 + 1);
    announce();
    seconds(1);
    iconLoads();
    seconds(1);
    EXPECT_EQ(button().countdownText()->text(), "1d 01:01:00");
}

TEST_F(ActivityButtonTest, RunningActivitiesTakeTurnsEveryTwentySecondsInTheOrderTheyStarted) {
    schedule(1003, NOW, NOW + 1000);
    schedule(1004, NOW, NOW + 1000);
    announce();
    seconds(1);
    EXPECT_EQ(button().runningTypes(), (std::vector<uint32_t>{1003, 1004}));
    iconLoads();
    std::vector<std::string> icons;
    // 65 seconds hold three changes of 20 seconds each, so four pictures are seen. A picture is
    // noted only when it differs from the last one noted, so the list tells the order of the
    // turns.
    for (int s = 0; s < 65; ++s) {
        seconds(1);
        iconLoads();
        if (icons.empty() || icons.back() != button().iconUrl()) icons.push_back(button().iconUrl());
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"activity/1003.img", "activity/1004.img", "activity/1003.img",
                                               "activity/1004.img"}));
}

TEST_F(ActivityButtonTest, WhenTheShownActivityEndsTheTurnStepsBackAndGoesOn) {
    schedule(1002, NOW, NOW + 1000);
    schedule(1003, NOW, NOW + 1000);
    schedule(1004, NOW, NOW + 1000);
    announce();
    seconds(1);
    iconLoads();
    // Past the 20 seconds of the first turn and short of the second change, so the middle
    // activity, 1003, is shown.
    for (int s = 0; s < 22; ++s) {
        seconds(1);
        iconLoads();
    }
    ASSERT_EQ(button().shownIndex(), 1u);
    EXPECT_EQ(button().iconUrl(), "activity/1003.img");
    // 1003 ends: back to 1002's place, and the turns go on from there.
    schedule(1003, NOW, NOW + elapsed + 1);
    // 23 seconds have passed, so the new end is NOW + 24 and this tick reaches it. The place goes
    // from 1 back to 0, where 1002 stands. From there the next turn comes to 1004, which has moved
    // up to place 1, so it is not passed over.
    seconds(1);
    EXPECT_EQ(button().runningTypes(), (std::vector<uint32_t>{1002, 1004}));
    EXPECT_EQ(button().shownIndex(), 0u);
}

}  // namespace
}  // namespace mainuitest

namespace mainuitest {
namespace {

TEST_F(MainUiTest, TheBuffButtonOpensTheBuffsPanelAndFinishesTutorialStepTwentySixOnItsNextTap) {
    game::CityButton& column = *hud->cityButton();
    std::vector<std::string> panels;
    auto listener =
        engine::Pools::eventDispatcher->addEventListener(game::ViewManager::ADD_PANEL, [&](rt::Event& e) {
            if (const auto* panel = std::any_cast<game::PanelClass>(&e.data()))
                panels.push_back(panel->name());
        });
    EXPECT_EQ(column.noobId(), "step_26");
    // A hidden button cannot be tapped, so the step is refused instead of waiting for a tap that
    // cannot come.
    EXPECT_FALSE(column.startStep("")) << "the buff button is hidden until the first buff change";
    // Called directly; in play a buff change brings the column here. Only now can the step start.
    column.updateBuff();
    game::NoobData::isInNoob = true;
    game::NoobData::index = 26;
    ASSERT_TRUE(column.startStep(""));
    // The event a button sends when tapped. This one tap has to do both things: open the panel
    // once and finish the tutorial step.
    column.buffButton()->dispatchEventWith(rt::PackButton::TRIGGERED);
    EXPECT_TRUE(game::NoobNetLogic::saving()) << "step 26 done: the next step is saved";
    EXPECT_EQ(panels, (std::vector<std::string>{engine::Mediator::classNameOf<game::IncrementMediator>()}));
    // No answer to the save arrives in this test. The saving state is kept outside the HUD, so it
    // is cleared by hand, or the next test would find a save still pending.
    game::NoobNetLogic::reset();
}

}  // namespace
}  // namespace mainuitest
