// Monsters and rebel armies on the country map: their models (idle or
// attacking, loads cancelled, clears and restarts), the monster plates
// (name, countdown, blinking health bar), the floating health changes and
// the checkpoint outcome pictures.

#include <gtest/gtest.h>

#include "CountryOverlayFixture.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/module/map/country/view/CountryBloodLayer.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "game/module/map/country/view/CountryMonsterInfo.h"
#include "game/module/map/country/view/CountryMonsterInfoLayer.h"
#include "game/module/map/country/view/CountryMonsterLayer.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Quad.h"

namespace countrytest {
namespace {

using game::EventType;
using E = game::CountryBuildEvent;

// Kinds go into sObjType and models into nModeType. In these tests model 400101 leads to the
// atlases named 4001_… and model 800100 to those named 8001_….
constexpr uint32_t MONSTER = 2, CHECKPOINT = 7, REBEL = 8;
constexpr uint32_t MONSTER_MODEL = 400101, REBEL_MODEL = 800100;

// Each test builds the country, pushes objects through the fixture's add, change and leave, lets
// frames and loads run with settle() or run(), and then asks the layers what they hold for a cell.
// Models arrive after a load, while a plate in view can be asked for without one, so checks on
// models need frames in between.
class CountryMonstersTest : public CountryOverlayFixture {
protected:
    // The three accessors dereference the country's layers, so buildCountry() must have succeeded
    // first; that is why it is wrapped in ASSERT_NO_FATAL_FAILURE in each test.
    game::CountryMonsterLayer& models() const { return *country->monsterLayer(); }
    game::CountryMonsterInfoLayer& plates() const { return *country->monsterInfoLayer(); }
    game::CountryBloodLayer& blood() const { return *country->bloodLayer(); }
    // A monster of the sample's "monster" row 1203 (type 12, level 3).
    static BuildPtr monster(uint64_t id, uint32_t x = 121, uint32_t y = 402, uint64_t owner = 0) {
        auto build = object(id, MONSTER, MONSTER_MODEL, x, y);
        build->sType = 12;
        build->sLev = 3;
        // 300 of 1000 health gives a bar of 0.3 of its box; the health cases below also start from
        // this 300.
        build->nParam1 = 300;
        build->nParam2 = 1000;
        build->nParam7 = 1000 + 90;  // 90 s after the clock's start
        // Owner 0 stands for a monster nobody fights, which shows the idle model; a nonzero owner
        // switches it to the attack model.
        build->i64Owner = game::UInt64::fromValue(owner);
        return build;
    }
    // Actions are spelled as in the atlas names, so idle is "idel". For "attack" the result is
    // MODE_PATH followed by 4001/attack/4001_attack_1.
    static std::string modePath(const std::string& action) {
        return game::AssetsPathConfig::MODE_PATH + "4001/" + action + "/4001_" + action + "_1";
    }
    // Fires the once-a-second event without moving the clock. A test that reads the countdown has
    // to call at() first, or the plates work out the same remaining time again.
    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) fire(EventType::TIME_UP_ONE_SECOUND);
    }
};

// Model and plate are independent: a rebel army has a model but no plate, a monster without a mode
// row has a plate but no model, and a city has neither from these layers.
TEST_F(CountryMonstersTest, ModelsIdleWhileUnownedAndAttackOnceOwned) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    struct Case {
        const char* what;
        uint32_t kind;
        uint32_t model;
        uint64_t owner;
        const char* atlas;  // nullptr: no model
        bool plate;
    } const cases[] = {
        {"free monster", MONSTER, MONSTER_MODEL, 0, "4001_idel_1", true},
        {"monster fought", MONSTER, MONSTER_MODEL, 5, "4001_attack_1", true},
        {"rebel army", REBEL, REBEL_MODEL, 0, "8001_idel_1", false},
        {"rebel army fought", REBEL, REBEL_MODEL, 77, "8001_attack_1", false},
        {"city", 3, 300100, 0, nullptr, false},
        {"monster without a mode row", MONSTER, 500100, 0, nullptr, true},
    };
    uint32_t x = 110;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a cell of its own, the first at x = 111, and x also serves as the
        // object's id, so no case replaces the object of an earlier one.
        ++x;
        auto build = object(x, c.kind, c.model, x, 402);
        build->i64Owner = game::UInt64::fromValue(c.owner);
        country->setCameraIsoPos(x, 402);  // models are made for what is in view
        frame();
        add(build);
        settle(3);
        auto model = models().modelAt(key(build));
        ASSERT_EQ(model != nullptr, c.atlas != nullptr);
        EXPECT_EQ(plates().plateAt(key(build)) != nullptr, c.plate);
        if (!model) continue;
        // The leading slash makes the whole last path segment match, not just the tail of a longer
        // atlas name.
        EXPECT_TRUE(models().pathAt(key(build)).ends_with(std::string("/") + c.atlas));
        // No two cases share an atlas, so the count is 1 even while models of earlier cases are
        // still in view.
        EXPECT_EQ(uses(c.atlas), 1);
        EXPECT_EQ(model->x(), stagePos(build).x);
        EXPECT_EQ(model->y(), stagePos(build).y);
        EXPECT_DOUBLE_EQ(model->fps(), 6);
        EXPECT_TRUE(model->loop());
        EXPECT_TRUE(model->isPlaying());
    }
}

TEST_F(CountryMonstersTest, AnOwnerSwitchesTheModelOnceTheFirstHasLoaded) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto build = monster(1);
    add(build);
    // The repeated add must not leave a second model or plate behind; the counts of 1 below check
    // this.
    add(copy(build));  // a second add for the cell
    // Fought while the idle model still loads: once it has loaded, the
    // monster shows the attack, as it now stands, with no further update.
    auto fought = copy(build);
    fought->i64Owner = game::UInt64::fromValue(5);
    change(fought);
    settle(6);
    EXPECT_EQ(models().numModels(), 1u);
    EXPECT_EQ(plates().numPlates(), 1u);
    EXPECT_EQ(models().pathAt(key(build)), modePath("attack"));
    ASSERT_TRUE(models().modelAt(key(build)));
    // uses() returns 0 only when a use record exists, and -1 when there is none. So this shows
    // that the idle atlas was recorded and then given back, not that it was never asked for.
    EXPECT_EQ(uses("4001_idel_1"), 0);
    EXPECT_EQ(uses("4001_attack_1"), 1);

    // Freed again with the model there: the update loads the idle model at once.
    change(copy(build));
    // The copy still has owner 0, because the owner was set on the separate object `fought`.
    settle(3);
    EXPECT_EQ(models().pathAt(key(build)), modePath("idel"));
    ASSERT_TRUE(models().modelAt(key(build)));
    EXPECT_EQ(uses("4001_idel_1"), 1);
    EXPECT_EQ(uses("4001_attack_1"), 0);
}

TEST_F(CountryMonstersTest, ARemovalWhileLoadingCancelsTheLoad) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto first = monster(1, 121), second = monster(2, 122);
    add(first);   // its atlas loads
    add(second);  // waits behind it
    // The waiting load is dropped before the running one, so both kinds of cancelling are covered.
    // In the other order the second load might have started by the time it was removed.
    leave(second);
    leave(first);
    // pathAt() gives an empty string for a cell that has neither a model nor a load under way.
    EXPECT_EQ(models().pathAt(key(first)), "");
    // Frames go on after the removals so that a load finishing late would have the chance to put a
    // model back.
    settle(5);
    EXPECT_EQ(models().numModels(), 0u);
    EXPECT_EQ(models().numChildren(), 0);
    EXPECT_EQ(uses("4001_idel_1"), 0);
}

TEST_F(CountryMonstersTest, TheTutorialArrowWaitsForTheModelToLoad) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    game::NoobData::buildPos = rt::Point{121, 402};
    add(monster(1));
    // No settle() comes between the add and this event, so the step starts while the model is
    // still loading and the arrow has nothing to point at yet.
    fire(E::NOOB_START_PASS_MAP_BUILD);
    EXPECT_TRUE(models().arrowWaits());
    settle(3);
    ASSERT_TRUE(models().modelAt("121_402"));
    EXPECT_FALSE(models().arrowWaits()) << "pointed at once the model came";
}

// A checkpoint on the tutorial's cell has no model of this layer's: the
// object layer that draws it frames the cell's box for the step.
TEST_F(CountryMonstersTest, ACheckpointOnTheTutorialsCellIsFramedByTheObjectLayer) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto tutorial = std::make_shared<rt::Sprite>();
    // The tutorial view draws into this sprite, so its child count shows whether anything was
    // framed.
    game::NoobView::initLay(tutorial);
    game::NoobData::index = 503;
    game::NoobData::buildPos = rt::Point{121, 402};
    add(object(9, CHECKPOINT, MONSTER_MODEL, 121, 402));
    settle(3);
    fire(E::NOOB_START_PASS_MAP_BUILD);
    settle(3);
    EXPECT_FALSE(country->buildLayer()->tutorialFrameWaits());
    EXPECT_GT(tutorial->numChildren(), 0) << "the checkpoint was not framed";
    // The view is static and would keep the local sprite after the test. The checks above are
    // EXPECTs rather than ASSERTs, so these two lines run even when one of them fails.
    game::NoobView::hideAll();
    game::NoobView::initLay(nullptr);
}

TEST_F(CountryMonstersTest, AStopClearsTheModelsAndAStartBringsBackThoseStillPlaced) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    add(monster(1, 121));
    add(monster(2, 122));
    auto rebel = object(3, REBEL, REBEL_MODEL, 123, 402);
    add(rebel);
    settle(3);
    ASSERT_EQ(models().numModels(), 3u);
    // Uses are counted per model, not per atlas: two monsters on the same atlas make 2.
    EXPECT_EQ(uses("4001_idel_1"), 2);

    country->stopMap();
    EXPECT_EQ(models().numModels(), 0u);
    EXPECT_EQ(uses("4001_idel_1"), 0) << "the clear gives its uses back";
    EXPECT_EQ(uses("8001_idel_1"), 0);
    EXPECT_EQ(plates().numPlates(), 2u) << "plates stay while the scene is stopped";

    // No object is pushed again after the stop, so the models must be rebuilt from what the map
    // still holds. The use count returning to exactly 2 shows that the stop and the start balance.
    country->startMap();
    settle(3);
    EXPECT_EQ(models().numModels(), 3u);
    EXPECT_EQ(uses("4001_idel_1"), 2);
    EXPECT_EQ(plates().numPlates(), 2u);
}

TEST_F(CountryMonstersTest, ClearsTakeEveryModelAndPlateEvenWhenTheStoreIsEmptied) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // The first two clears arrive as events; "logout" is only a label here and goes through the
    // data-dispose interface instead.
    for (const std::string& type : {E::CLEAR_LAY_DATA, EventType::RECONNET, std::string("logout")}) {
        SCOPED_TRACE(type);
        add(monster(1, 121));
        add(monster(2, 122));
        settle(3);
        add(monster(3, 123));  // loading at the clear
        // All three plates are there although the third monster's model is still loading.
        ASSERT_EQ(plates().numPlates(), 3u);
        // Emptying the store first means the layers can't look up in it what to remove; they have
        // to clear from their own records.
        game::MapInfoData::getInstnace().dispose();
        if (type == "logout")
            logout();
        else
            fire(type);
        // Gives the third monster's interrupted load time to finish, which must not bring a model
        // back.
        settle(3);
        EXPECT_EQ(plates().numPlates(), 0u);
        EXPECT_EQ(plates().numChildren(), 0);
        EXPECT_EQ(models().numModels(), 0u);
        EXPECT_EQ(uses("4001_idel_1"), 0);
        // Clears layers that are already empty, so a repeated clear must do no harm, and the next
        // round starts from the same state.
        fire(E::CLEAR_LAY_DATA);
    }
}

TEST_F(CountryMonstersTest, PlatesCountDownAndTheirBarBlinksEveryThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    auto build = monster(1);
    add(build);
    auto plate = plates().plateAt(key(build));
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->nameField()->text(), "Wolves");
    // The end time is 1090 and the clock stands at 1000, so 90 s are left; showTime() takes
    // milliseconds.
    EXPECT_EQ(plate->timeField()->text(), engine::TimerUtils::showTime(90000));
    EXPECT_EQ(plate->nameBox()->width(), std::max(plate->nameField()->width(), plate->timeField()->width()));
    EXPECT_EQ(plate->barBox()->y(), plate->nameBox()->height());
    EXPECT_DOUBLE_EQ(plate->healthBar()->width(), plate->barBox()->width() * 0.3);
    // The plate is centred on the 256-wide cell and then moved 15 to the left. For cell 121,402
    // and a plate 100 wide: 121 * 256 = 30976, plus 78, less 15, gives 31039.
    EXPECT_DOUBLE_EQ(plate->x(), stagePos(build).x + (256 - plate->width()) / 2 - 15);
    EXPECT_DOUBLE_EQ(plate->y(), stagePos(build).y + 64);

    // Seconds: the time counts down; the bar is hidden at the 3rd, shown at the 6th.
    std::vector<bool> visible;
    for (int s = 1; s <= 7; ++s) {
        // The clock moves before the tick, because the tick works out the remaining time from it.
        at(1000 + s);
        tick();
        visible.push_back(plate->healthBar()->visible());
    }
    // Index 0 is second 1, so the hidden entries are seconds 3, 4 and 5. By second 7 the time left
    // is 1090 - 1007 = 83 s.
    EXPECT_EQ(visible, (std::vector<bool>{true, true, false, false, false, true, true}));
    EXPECT_EQ(plate->timeField()->text(), engine::TimerUtils::showTime(83000));
    // 1200 is 110 s past the end, so an unclamped difference would be negative.
    at(1200);
    tick();
    EXPECT_EQ(plate->timeField()->text(), engine::TimerUtils::showTime(0)) << "past its time: zero";

    // The bar: by the update, never beyond its box, empty for a full health of 0.
    struct Case {
        // 1500 of 1000 is held at a ratio of 1, and a full health of 0 gives 0 instead of a
        // division by zero. The same plate object is checked throughout, so updates must change it
        // in place.
        uint32_t now, full;
        double ratio;
    } const cases[] = {{500, 1000, 0.5}, {1500, 1000, 1}, {0, 1000, 0}, {100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + "/" + std::to_string(c.full));
        auto next = copy(build);
        next->nParam1 = c.now;
        next->nParam2 = c.full;
        change(next);
        EXPECT_DOUBLE_EQ(plate->healthBar()->width(), plate->barBox()->width() * c.ratio);
    }
    leave(build);
    EXPECT_EQ(plates().numPlates(), 0u);
}

// The second's tick touches only the plates in view, and a monster off view
// has no plate; one coming into view gets its plate then, up to date,
// blinking with the others; going out of view again drops it.
TEST_F(CountryMonstersTest, APlateComesAsItsMonsterComesIntoViewAndGoesAsItLeaves) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    at(1000);
    // Cell 40,100 lies far from the player's city, where the camera starts, so only the near
    // monster is in view.
    auto near = monster(1), far = monster(2, 40, 100);
    add(near);
    add(far);
    frame();
    auto nearPlate = plates().plateAt(key(near));
    ASSERT_TRUE(nearPlate);
    ASSERT_EQ(nearPlate->parent(), &plates());
    EXPECT_FALSE(plates().plateAt(key(far))) << "the far monster stands out of view";
    // Four seconds stop inside the hidden stretch of seconds 3 to 5. A new plate that started its
    // own blink count would show its bar, so a hidden bar on the far plate proves that the phase
    // is shared.
    for (int s = 1; s <= 4; ++s) {
        at(1000 + s);
        tick();
    }
    EXPECT_FALSE(nearPlate->healthBar()->visible()) << "blinked off at the 3rd second";

    country->setCameraIsoPos(40, 100);
    frame();
    auto farPlate = plates().plateAt(key(far));
    ASSERT_TRUE(farPlate);
    ASSERT_EQ(farPlate->parent(), &plates());
    // 86 s were left at 1004, less the frame's 16 ms.
    EXPECT_EQ(farPlate->timeField()->text(), engine::TimerUtils::showTime(85000));
    EXPECT_FALSE(farPlate->healthBar()->visible()) << "in step with the plates that were on view";
    EXPECT_FALSE(plates().plateAt(key(near))) << "the near monster has left the view";
    EXPECT_EQ(plates().numPlates(), 1u);
}

TEST_F(CountryMonstersTest, AModelIsMadeAndPlaysOnlyWhileItIsInView) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto near = monster(1), far = monster(2, 40, 100);
    add(near);
    add(far);
    run(0.5);
    auto nearModel = models().modelAt(key(near));
    ASSERT_TRUE(nearModel);
    EXPECT_TRUE(juggler->contains(nearModel));
    EXPECT_FALSE(models().modelAt(key(far))) << "the far monster stands out of view";
    EXPECT_EQ(models().pathAt(key(far)), "") << "nor is its model loading";
    EXPECT_EQ(uses("4001_idel_1"), 1);
    country->setCameraIsoPos(40, 100);
    run(0.5);
    // The local pointer keeps the near model alive after the layer has dropped it, so it can still
    // be looked up in the juggler.
    EXPECT_FALSE(juggler->contains(nearModel));
    EXPECT_FALSE(models().modelAt(key(near))) << "the near model is given up as it leaves";
    auto farModel = models().modelAt(key(far));
    ASSERT_TRUE(farModel);
    EXPECT_TRUE(juggler->contains(farModel));
    EXPECT_TRUE(farModel->isPlaying());
    // The near model's use has been given back and the far one's taken. A count of 2 would mean
    // that leaving the view leaks a use.
    EXPECT_EQ(uses("4001_idel_1"), 1);
    leave(far);
    EXPECT_FALSE(juggler->contains(farModel)) << "a removed model stops";
}

TEST_F(CountryMonstersTest, HealthChangesFloatUpAsSignedNumbers) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    auto build = monster(1);
    add(build);
    auto rebel = object(2, REBEL, REBEL_MODEL, 122, 402);
    add(rebel);
    // The order matters, as each change is measured against the health stored by the one before:
    // 300 to 350 shows +50, then 350 to 320 shows -30, not +20 from the start. A rebel army's
    // changes show nothing.
    struct Case {
        const char* what;
        BuildPtr target;
        uint32_t health;
        const char* shown;  // nullptr: nothing floats
    } const cases[] = {
        {"unchanged", build, 300, nullptr},
        {"heal", build, 350, "+50"},
        {"loss", build, 320, "-30"},
        {"rebel army", rebel, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto next = copy(c.target);
        next->nParam1 = c.health;
        change(next);
        auto floating = blood().floating();
        ASSERT_EQ(floating.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        auto number = std::dynamic_pointer_cast<game::NumbClip>(floating[0]);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->numb(), c.shown);
        EXPECT_EQ(number->x(), stagePos(build).x + 30);
        EXPECT_EQ(number->y(), stagePos(build).y - 30);
        EXPECT_DOUBLE_EQ(number->alpha(), 0.4);
        // Four frames of 0.25 s take the number from 30 above the cell's position to 150 above it,
        // while it grows and turns opaque; then it leaves the layer.
        run(1.0, 0.25);
        EXPECT_TRUE(blood().floating().empty());
        EXPECT_EQ(number->parent(), nullptr);
        EXPECT_DOUBLE_EQ(number->y(), stagePos(build).y - 150);
        EXPECT_DOUBLE_EQ(number->alpha(), 1);
        EXPECT_DOUBLE_EQ(number->scaleX(), 1.5);
    }
}

TEST_F(CountryMonstersTest, ACheckpointOutcomeRisesAtItsCellThenFliesToTheCorner) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    country->setCameraIsoPos(120, 400);
    // Results 0 and 2 show the success picture, 1 and 3 the failure one.
    for (uint32_t result : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(result);
        auto war = std::make_shared<game::CheckPointWarReceiveVo>();
        war->sResult = result;
        war->nPosX = 121;
        war->nPosY = 403;
        engine::Pools::eventDispatcher->dispatchEventWith(E::SHOW_CHECKPOINT_RESULT, false, war);
        auto floating = blood().floating();
        ASSERT_EQ(floating.size(), 1u);
        auto picture = floating[0];
        EXPECT_EQ(picture->name(), result == 0 || result == 2 ? game::CountryBloodLayer::SUCCESS
                                                              : game::CountryBloodLayer::FAIL);
        // Row 403 is odd and so shifted by half a cell: x = 121 * 256 + 128 = 31104, y = 403 * 64
        // = 25792.
        const rt::Point cell{121 * 256.0 + 128, 403 * 64.0};
        EXPECT_EQ(picture->x(), cell.x + 30);
        EXPECT_EQ(picture->y(), cell.y - 30);
        EXPECT_DOUBLE_EQ(picture->alpha(), 0.4);
        run(1.0, 0.25);
        EXPECT_DOUBLE_EQ(picture->y(), cell.y - 150);
        EXPECT_DOUBLE_EQ(picture->scaleX(), 1.2);
        ASSERT_EQ(picture->parent(), &blood()) << "the flight follows the rise";
        // The second second is the flight, which ends with the picture taken off the layer.
        run(1.0, 0.25);
        EXPECT_EQ(picture->parent(), nullptr);
        // The picture has no parent any more, but its position is still in the layer's
        // coordinates, so the layer converts it. The target is fixed on the stage, 85 from the
        // right edge and 400 from the bottom, wherever the camera stands.
        const rt::Point corner = blood().localToGlobal({picture->x(), picture->y()});
        EXPECT_NEAR(corner.x, stageWidth - 85, 1e-6);
        EXPECT_NEAR(corner.y, stageHeight - 400, 1e-6);
        EXPECT_DOUBLE_EQ(picture->alpha(), 0.5);
        EXPECT_DOUBLE_EQ(picture->scaleX(), 0.5);
    }
}

}  // namespace
}  // namespace countrytest
