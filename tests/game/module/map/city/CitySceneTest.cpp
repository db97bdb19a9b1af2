// The home city scene from the sample app's files: its layout, camera limits
// and layers; the building layer's taps, locks, slot updates, logout reset
// and tutorial moves; and the overlays over the buildings.

#include <gtest/gtest.h>

#include "CitySceneFixture.h"
#include "engine/core/GameConfig.h"
#include "engine/display/Mediator.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/map/city/view/CityBuildEffectLayer.h"
#include "game/module/map/city/view/CityBuildFlagIconLayer.h"
#include "game/module/map/city/view/CityBuildLevelLayer.h"
#include "game/module/map/city/view/CityBuildName.h"
#include "game/module/map/city/view/CityBuildNameLayer.h"
#include "game/module/map/city/view/CityBuildingLayer.h"
#include "game/module/map/city/view/CityLevel.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "support/UiPackSupport.h"

namespace citytest {
namespace {

using game::BuildType;
using game::EventType;

class CitySceneTest : public CitySceneFixture {
protected:
    std::shared_ptr<int> counter(const std::string& type) {
        auto count = std::make_shared<int>(0);
        _listeners.emplace_back(
            engine::Pools::eventDispatcher->addEventListener(type, [count](rt::Event&) { ++*count; }));
        return count;
    }
    // A touch on the stage that starts on the slot's picture and ends `travel` px to the right.
    void tapSlot(uint32_t index, double travel = 0) {
        game::CityBuild* sprite = layer().spriteOf(index);
        ASSERT_NE(sprite, nullptr);
        const rt::Rectangle b = sprite->floor()->getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        touchProcessor->enqueue(0, rt::TouchPhase::BEGAN, x, y);
        touchProcessor->advanceTime(0.016);
        touchProcessor->enqueue(0, rt::TouchPhase::ENDED, x + travel, y);
        touchProcessor->advanceTime(0.016);
    }
    // Puts the slot's sprite into view at the stage's centre.
    void lookAt(uint32_t index) {
        game::CityBuild* sprite = layer().spriteOf(index);
        city->camera()->setCameraPosition(sprite->x() + sprite->width() / 2,
                                          sprite->y() + sprite->height() / 2);
        frame();
    }

private:
    std::vector<rt::ScopedListener> _listeners;
};

TEST_F(CitySceneTest, TheWalledCityIsLaidOutFromTheLayoutFileAndTheTileMap) {
    auto starts = counter(EventType::CITY_LOAD_COMPLETE);
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 3), record(2, BuildType::CEMETERY, 1),
                                       record(3, BuildType::WATCHTOWER, 1), record(4, BuildType::TREASURY, 1),
                                       record(54, BuildType::WALL, 1)}));
    EXPECT_EQ(*starts, 1);
    EXPECT_TRUE(city->running());
    EXPECT_TRUE(game::CityTempData::getInstance().isMapLayed);
    ASSERT_TRUE(game::CityData::cityMapConfig);

    // 960 x 640: a viewport of 960 x 390, the clamp 50 px in from the sides.
    ASSERT_TRUE(city->dragRect());
    EXPECT_DOUBLE_EQ(city->dragRect()->left(), 530);
    EXPECT_DOUBLE_EQ(city->dragRect()->top(), 195);
    EXPECT_DOUBLE_EQ(city->dragRect()->right(), 11 * 256 - 530);
    EXPECT_DOUBLE_EQ(city->dragRect()->bottom(), 11 * 128 - 195);
    EXPECT_DOUBLE_EQ(city->camera()->x(), 1050);
    EXPECT_DOUBLE_EQ(city->camera()->y(), 275);

    // The 54 slots of the layout, the stream's city hall kept at its level.
    ASSERT_EQ(game::CityData::cityDataFull->buildData.size(), 54u);
    EXPECT_EQ(game::CityLogic::getBuildForIndex(1)->level, 3u);
    EXPECT_EQ(game::CityLogic::getBuildForIndex(30)->type, BuildType::CITY_OUTSIDE_BLANK);
    // The cemetery gets no sprite; the wall is drawn piece by piece, the gate in slot 54.
    EXPECT_EQ(layer().spriteOf(2), nullptr);
    EXPECT_EQ(layer().wallPieces().size(), 41u);
    ASSERT_NE(layer().spriteOf(54), nullptr);
    EXPECT_EQ(layer().spriteOf(54)->wallName, "19");
    for (uint32_t slot : {1u, 3u, 4u, 5u, 28u, 29u, 53u}) EXPECT_NE(layer().spriteOf(slot), nullptr) << slot;
    // The pools were filled once, at the tile map's tile height.
    EXPECT_EQ(game::CityBuildPool::tileHeight(), 128u);
    game::CityBuildPool::initialize(5, 32);
    EXPECT_EQ(game::CityBuildPool::tileHeight(), 128u);

    // Switching to the country map and back starts the scene again.
    city->stopMap();
    EXPECT_FALSE(city->running());
    city->startMap();
    EXPECT_EQ(*starts, 2);
}

TEST_F(CitySceneTest, OnlyTheBuildingsTheServerSentAndThePlotsAreDrawn) {
    // The server sends fewer buildings than the layout has: no watchtower, treasury or wall.
    ASSERT_NO_FATAL_FAILURE(
        buildCity({record(1, BuildType::FORTRESS, 3), record(5, BuildType::STONE_MILL, 2)}));
    for (uint32_t slot : {1u, 5u, 6u, 28u, 29u, 53u}) EXPECT_NE(layer().spriteOf(slot), nullptr) << slot;
    for (uint32_t slot : {3u, 4u, 54u}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(layer().spriteOf(slot), nullptr);
        EXPECT_FALSE(city->levelLayer()->badgeOf(slot) && city->levelLayer()->badgeOf(slot)->visible());
        EXPECT_FALSE(city->nameLayer()->plateOf(slot) && city->nameLayer()->plateOf(slot)->visible());
        EXPECT_EQ(city->effectLayer()->clipOf(slot), nullptr);
    }
    EXPECT_TRUE(layer().wallPieces().empty());
    EXPECT_TRUE(city->levelLayer()->badgeOf(1)->visible());

    // A treasury and a wall the server sends later are drawn as they arrive.
    for (auto [slot, type] : {std::pair{4u, BuildType::TREASURY}, std::pair{54u, BuildType::WALL}}) {
        game::BuildDataVo* held = game::CityLogic::getBuildForIndex(slot);
        ASSERT_NE(held, nullptr);
        held->id = game::UInt64(2000 + slot, 0);
        held->type = type;
        held->level = 2;
        update(slot);
    }
    ASSERT_NE(layer().spriteOf(4), nullptr);
    EXPECT_EQ(layer().spriteOf(4)->idBuild, game::UInt64(2004, 0).toString());
    EXPECT_TRUE(city->levelLayer()->badgeOf(4)->visible());
    EXPECT_EQ(layer().wallPieces().size(), 41u);
    EXPECT_EQ(layer().spriteOf(3), nullptr) << "the watchtower was never sent";

    // A logout keeps the city hall and the plots; the next city brings its own buildings.
    game::CityLogic::clearCityData();
    settle(3);
    EXPECT_NE(layer().spriteOf(1), nullptr);
    EXPECT_NE(layer().spriteOf(6), nullptr);
    EXPECT_EQ(layer().spriteOf(4), nullptr);
    EXPECT_TRUE(layer().wallPieces().empty());
    EXPECT_EQ(layer().spriteOf(54), nullptr);
}

TEST_F(CitySceneTest, ATapFlashesTheBuildingAndOpensItsPanel300MillisecondsLater) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::index = game::NoobData::OVER;
    lookAt(5);
    game::CityData::currentIndex = 0;
    ASSERT_NO_FATAL_FAILURE(tapSlot(5));
    EXPECT_TRUE(layer().tapPending());
    seconds(0.25);
    EXPECT_EQ(game::CityData::currentIndex, 0u) << "not before 300 ms";
    ASSERT_NO_FATAL_FAILURE(tapSlot(6));  // ignored while the first is pending
    seconds(0.1);
    EXPECT_FALSE(layer().tapPending());
    EXPECT_EQ(game::CityData::currentIndex, 5u);
    seconds(0.5);
    EXPECT_EQ(game::CityData::currentIndex, 5u);

    // 23 px of travel is still a tap, 24 px a drag.
    ASSERT_NO_FATAL_FAILURE(tapSlot(5, 24));
    EXPECT_FALSE(layer().tapPending());
    ASSERT_NO_FATAL_FAILURE(tapSlot(5, 23));
    EXPECT_TRUE(layer().tapPending());
    seconds(0.4);

    // While the tutorial forbids panels, taps open nothing.
    game::NoobData::index = 4;
    ASSERT_NO_FATAL_FAILURE(tapSlot(5));
    EXPECT_FALSE(layer().tapPending());
}

// The floor's tiles take no touches: a drag that starts on bare ground once
// reached nothing of the map and left the city where it was.
TEST_F(CitySceneTest, ADragFromBareGroundMovesTheCityEveryTime) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::index = game::NoobData::OVER;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double x = 700, y = 300, before = city->camera()->y();
        touchProcessor->enqueue(0, rt::TouchPhase::BEGAN, x, y);
        touchProcessor->advanceTime(0.016);
        for (int i = 1; i <= 10; ++i) {
            touchProcessor->enqueue(0, rt::TouchPhase::MOVED, x, y - 10 * i);
            touchProcessor->advanceTime(0.016);
        }
        touchProcessor->enqueue(0, rt::TouchPhase::ENDED, x, y - 100);
        touchProcessor->advanceTime(0.016);
        frame();
        EXPECT_DOUBLE_EQ(city->camera()->y(), before + 100);
    }
    EXPECT_FALSE(layer().tapPending()) << "a drag opens nothing";
}

TEST_F(CitySceneTest, ATapOpensTheCityPanelOfTheSlotsRecord) {
    engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
    ASSERT_TRUE(engine::Pools::swfAssetsManager);
    engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
    game::BuildingPanels::resetForTests();
    game::CityPanels::registerPanels();
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::index = game::NoobData::OVER;
    std::vector<std::shared_ptr<engine::Mediator>> opened;
    auto listener = engine::Pools::eventDispatcher->addEventListener("add_panel", [&opened](rt::Event& e) {
        if (const auto* panel = std::any_cast<std::shared_ptr<engine::Mediator>>(&e.data()))
            opened.push_back(*panel);
    });
    for (uint32_t index : {1u, 5u}) {
        lookAt(index);
        ASSERT_NO_FATAL_FAILURE(tapSlot(index));
        seconds(0.4);
    }
    ASSERT_EQ(opened.size(), 2u);
    auto hall = std::dynamic_pointer_cast<game::BuildingMediator>(opened[0]);
    ASSERT_TRUE(hall) << "the common building panel";
    EXPECT_EQ(hall->buildingData(), game::CityLogic::getBuildForIndex(1));
    auto plot = std::dynamic_pointer_cast<game::BuildBuildingMediator>(opened[1]);
    ASSERT_TRUE(plot) << "an empty plot offers the choice of a building";
    EXPECT_EQ(game::CityData::currentIndex, 5u);
    for (const auto& panel : opened) panel->dipsose();
    game::BuildingPanels::resetForTests();
    engine::GameConfig::resetForTests();
    engine::Pools::swfAssetsManager.reset();
}

TEST_F(CitySceneTest, ATaskPointerAtATypeLetsThatRowOfTheBuildingChoiceShine) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::index = game::NoobData::OVER;
    game::BuildBuildingMediator::SHINE = 0;
    ASSERT_FALSE(game::CityLogic::isHaveBuild(BuildType::BARRACKS));
    // The pointer goes to a plot; the choice that the plot opens is the panel's own class.
    engine::Pools::eventDispatcher->dispatchEventWith(EventType::SHOW_TASK_BUILD, false,
                                                      std::any(uint32_t(BuildType::BARRACKS)));
    EXPECT_EQ(game::BuildBuildingMediator::SHINE, BuildType::BARRACKS);
    game::BuildBuildingMediator::SHINE = 0;
}

TEST_F(CitySceneTest, LockedTypesWarnWithTheirCityHallLevelAndDoNotBlockTheNextTap) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 1), record(3, BuildType::WATCHTOWER, 1),
                                       record(4, BuildType::TREASURY, 1)}));
    game::NoobData::index = game::NoobData::OVER;
    // The watchtower and the treasury ask for city halls of levels 5 and 2.
    ASSERT_TRUE(layer().spriteOf(3)->isLock());
    EXPECT_EQ(layer().spriteOf(3)->preLevel, 5u);
    EXPECT_TRUE(layer().spriteOf(4)->isLock());
    EXPECT_FALSE(layer().spriteOf(1)->isLock());
    EXPECT_FALSE(layer().spriteOf(5)->isLock()) << "plots are never locked";

    lookAt(3);
    ASSERT_NO_FATAL_FAILURE(tapSlot(3));
    EXPECT_FALSE(layer().tapPending());
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    engine::JAlert::closeAll();

    // A city hall of level 2 unlocks the treasury, and its update fires the flag check four times.
    auto flags = counter(EventType::CITY_UPDATE_FLAG);
    game::CityLogic::getBuildForIndex(1)->level = 2;
    update(1);
    EXPECT_EQ(*flags, 4);
    EXPECT_FALSE(layer().spriteOf(4)->isLock());
    EXPECT_TRUE(layer().spriteOf(3)->isLock());
}

TEST_F(CitySceneTest, SlotUpdatesChangeTheSpriteBadgeAndPlateInPlace) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::CityBuild* plot = layer().spriteOf(7);
    game::CityLevel* badge = city->levelLayer()->badgeOf(7);
    game::CityBuildName* plate = city->nameLayer()->plateOf(7);
    ASSERT_TRUE(plot && badge && plate);
    EXPECT_FALSE(badge->visible()) << "an empty plot's badge is hidden";
    EXPECT_FALSE(plate->visible());
    const rt::Texture* plotPicture = plot->floor()->texture().get();

    game::BuildDataVo* slot = game::CityLogic::getBuildForIndex(7);
    slot->id = game::UInt64(1007, 0);
    slot->type = BuildType::BARRACKS;
    slot->level = 4;
    update(7);
    EXPECT_EQ(layer().spriteOf(7), plot) << "the same sprite, changed in place";
    EXPECT_EQ(plot->type, BuildType::BARRACKS);
    EXPECT_NE(plot->floor()->texture().get(), plotPicture);
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(plate->visible());
    EXPECT_NE(plate->text().find("4"), std::string::npos);

    // Plates show only while the map is dragged.
    EXPECT_FALSE(city->nameLayer()->visible());
    engine::Pools::eventDispatcher->dispatchEventWith(EventType::SHOW_NAME, false, std::any(true));
    EXPECT_TRUE(city->nameLayer()->visible());
    engine::Pools::eventDispatcher->dispatchEventWith(EventType::SHOW_NAME, false, std::any(false));
    EXPECT_FALSE(city->nameLayer()->visible());
}

TEST_F(CitySceneTest, ConstructionShowsScaffoldingAndAClipAndEndsWithABurstOnlyAfterBuilding) {
    ASSERT_NO_FATAL_FAILURE(
        buildCity({record(1, BuildType::FORTRESS, 5), record(8, BuildType::BARRACKS, 2, 2),
                   record(9, BuildType::FORGE, 2, 3)}));
    game::CityBuildingLayer& work = *city->buildingLayer();
    ASSERT_NE(work.constructionOf(8), nullptr);
    EXPECT_TRUE(work.constructionOf(8)->loop());
    ASSERT_NE(work.scaffoldingOf(8), nullptr);
    ASSERT_NE(work.constructionOf(9), nullptr);

    // The upgrade ends: clip and scaffolding go, the burst plays once.
    game::BuildDataVo* upgraded = game::CityLogic::getBuildForIndex(8);
    upgraded->oldStatus = 2;
    upgraded->status = 0;
    update(8);
    settle(3);
    EXPECT_EQ(work.constructionOf(8), nullptr);
    EXPECT_EQ(work.scaffoldingOf(8), nullptr);
    EXPECT_EQ(work.burstCount(), 1u);
    seconds(1);
    EXPECT_EQ(work.burstCount(), 0u) << "the burst removes itself when it ends";

    // A demolition ends without a burst.
    game::BuildDataVo* demolished = game::CityLogic::getBuildForIndex(9);
    demolished->oldStatus = 3;
    demolished->status = 0;
    update(9);
    settle(3);
    EXPECT_EQ(work.constructionOf(9), nullptr);
    EXPECT_EQ(work.burstCount(), 0u);
}

TEST_F(CitySceneTest, LevelEffectsFollowTheLevelRowAndStayOnAnUpgradeThatKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 2)}));
    rt::MovieClip* glow = city->effectLayer()->clipOf(1);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->name(), "30010");
    game::CityLogic::getBuildForIndex(1)->level = 3;
    update(1);
    settle(3);
    EXPECT_EQ(city->effectLayer()->clipOf(1), glow) << "the same effect keeps its clip";
    game::CityLogic::getBuildForIndex(1)->level = 1;
    update(1);
    EXPECT_EQ(city->effectLayer()->clipOf(1), nullptr);
}

TEST_F(CitySceneTest, LogoutResetsTheSlotsOnceAndEndsTheConstructions) {
    ASSERT_NO_FATAL_FAILURE(
        buildCity({record(1, BuildType::FORTRESS, 5), record(8, BuildType::BARRACKS, 3, 1)}));
    game::CityLogic::getBuildForIndex(8)->oldStatus = 1;
    auto resets = counter(EventType::CITY_BUILD_RESET);
    const rt::Texture* hall = layer().spriteOf(1)->floor()->texture().get();

    game::CityLogic::clearCityData();
    settle(3);
    EXPECT_EQ(*resets, 1);
    // Every sprite but the city hall shows the level-1 picture of its slot's layout type.
    EXPECT_EQ(layer().spriteOf(8)->type, BuildType::CITY_INSIDE_BLANK);
    EXPECT_EQ(layer().spriteOf(8)->floor()->texture(), game::CitySceneAssets::texture("plot_in"));
    EXPECT_EQ(layer().spriteOf(1)->floor()->texture().get(), hall);
    EXPECT_FALSE(city->levelLayer()->badgeOf(1)->visible());
    EXPECT_FALSE(city->nameLayer()->plateOf(1)->visible());
    EXPECT_EQ(city->effectLayer()->clipOf(1), nullptr);
    EXPECT_EQ(city->buildingLayer()->constructionOf(8), nullptr);
    EXPECT_EQ(city->buildingLayer()->burstCount(), 1u);
}

TEST_F(CitySceneTest, IdleBarracksFlagsFollowTheTrainingQueue) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5), record(8, BuildType::BARRACKS, 1),
                                       record(9, BuildType::BARRACKS, 1)}));
    EXPECT_EQ(city->flagLayer()->barracksFlags().size(), 2u);
    EXPECT_EQ(city->flagLayer()->forgeFlag(), nullptr) << "no forge, no forge flag";
    auto training = std::make_shared<game::TimeQueueVo>();
    training->type = game::TimeQueueType::ARMY;
    game::TimeQueueData::getInstance().setTimeList({training});
    engine::Pools::eventDispatcher->dispatchEventWith(EventType::CITY_UPDATE_FLAG);
    EXPECT_TRUE(city->flagLayer()->barracksFlags().empty());
}

TEST_F(CitySceneTest, ASlotWithoutItsConfigurationRowIsDrawnEmptyAndLogged) {
    rt::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5), record(8, 77, 1)}));
    ASSERT_NE(layer().spriteOf(8), nullptr);
    EXPECT_EQ(layer().spriteOf(8)->floor(), nullptr);
    EXPECT_FALSE(city->levelLayer()->badgeOf(8)->visible());
    bool logged = false;
    for (const std::string& line : log.lines()) logged |= line.find("slot 8") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(CitySceneTest, ATutorialPointerWithoutItsBuildingLeavesTheTapsFree) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::index = 101;  // points at a barracks the city lacks
    EXPECT_TRUE(layer().startStep(""));
    EXPECT_FALSE(game::NoobData::moveCamera);
    EXPECT_FALSE(game::NoobView::maskShown());

    // With a barracks the camera moves there, then frames it.
    game::BuildDataVo* slot = game::CityLogic::getBuildForIndex(10);
    slot->id = game::UInt64(1010, 0);
    slot->type = BuildType::BARRACKS;
    update(10);
    EXPECT_TRUE(layer().startStep(""));
    EXPECT_TRUE(game::NoobData::moveCamera);
    EXPECT_TRUE(game::NoobData::cheakNoPanel());
    seconds(3);
    EXPECT_FALSE(game::NoobData::moveCamera);
    // The move has ended: the mask is down for the tap on the framed building.
    EXPECT_FALSE(game::NoobView::maskShown());
}

TEST_F(CitySceneTest, TheReturnMarkMovesTheTutorialOnAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(buildCity({record(1, BuildType::FORTRESS, 5)}));
    game::NoobData::overIndex = game::NoobData::BACK_TO_CITY;
    rt::LogCapture log;
    city->startMap();
    EXPECT_EQ(game::NoobData::overIndex, 0u);
    // Step 514 is finished: its save goes out, and the server's answer moves the tutorial on.
    EXPECT_EQ(game::NoobData::index, 514u);
    EXPECT_TRUE(log.contains("arrData: [514,"));
}

}  // namespace
}  // namespace citytest
