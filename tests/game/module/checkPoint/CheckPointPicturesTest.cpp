// The campaign's views drawn offscreen as a headless run draws them, at a
// 16:9 and a 4:3 stage: the book, the stage detail, the troop chooser, the
// sweep, the chapter award and the chapter pass. Set SARNHOLT_TEST_SHOTS to
// a folder to keep the pictures.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JSlider.h"
#include "engine/display/RenderParams.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPassAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"
#include "runtime/display/Stage.h"

namespace checkpointtest {
namespace {

// Opens each campaign dialog in turn on made-up stage, march and reply data, waits five frames and
// draws the window and alert layers into one picture per dialog and aspect. The only check on a
// picture is that drawLayers returns more than 20. The stages set before the loop serve both
// aspects, while pending marches and replies are given again on each pass. Every picture ends by
// closing all alerts, so the next dialog is opened and drawn without the last one.
class CheckPointPicturesTest : public CheckPointFixture {
protected:
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_GT(testsupport::drawLayers({windows, alerts}, int(aspect.width), int(aspect.height), 0x101010,
                                          name + "-" + aspect.code),
                  20u)
            << name << " " << aspect.code;
        engine::JAlert::closeAll();
    }
    // A code missing from kAspects gives the last entry instead of a failure, so the codes in the
    // test's loop have to match the table exactly. The result refers into the table and is not a
    // copy.
    static const citypanel::Aspect& aspect(const char* code) {
        for (const auto& a : citypanel::kAspects)
            if (std::string(a.code) == code) return a;
        return citypanel::kAspects.back();
    }
};

TEST_F(CheckPointPicturesTest, TheCampaignViewsAtTwoAspectClasses) {
    game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 1000);
    // The arguments are stage id, passed, award collected and fights. Stages 1001 to 1003 are
    // passed, 1004 was fought once without a win, and the boss 2008 is passed with its award still
    // waiting.
    stage(1001, 1, 0, 1);
    stage(1002, 1, 0, 1);
    stage(1003, 1, 0, 2);
    stage(1004, 0, 0, 1);
    stage(2008, 1, 0, 2);
    game::CheckPointData::getInstance().initQuest = true;
    game::NoobData::outCmpl = false;  // the book stays on chapter 1
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        useAspect(aspect(code));
        engine::JAlert::showRender<game::MapCheckPointAlertRender>(
            engine::RenderParams{{"id", std::string("77")}});
        shoot(aspect(code), "checkpoint-book");

        engine::JAlert::showRender<game::CheckpointAlertRender>(
            engine::RenderParams{{"checkPointId", 2008u}, {"mapBuildId", std::string("77")}});
        shoot(aspect(code), "checkpoint-stage");

        // The march has type 9, the checkpoint march, and aims at 120, 400. It has to be pending
        // before the next line, which writes the stage id through mMarch.
        pending(9, 120, 400);
        game::CountryData::getInstance().mMarch->param = 2005;
        engine::JAlert::showRender<game::ChooseMilitaryAlertRender>(
            engine::RenderParams{{"checkPointId", 2005u}});
        auto chooser = dialog<game::ChooseMilitaryAlertRender>();
        ASSERT_TRUE(chooser);
        chooser->takeGeneral(101);
        chooser->row(0)->slider()->setValue(400);
        chooser->maxArmy();
        operateReply(6, 330, 0, 120, 400);
        shoot(aspect(code), "checkpoint-chooser");

        // The sweep is for passed stages, so 2005 gets a passed record with three fights only
        // after the chooser's picture is taken.
        stage(2005, 1, 0, 3);
        pending(9, 120, 400);
        game::CountryData::getInstance().mMarch->param = 2005;
        engine::JAlert::showRender<game::MapCheckPointSweepAlertRender>(
            engine::RenderParams{{"checkPointId", 2005u}});
        dialog<game::MapCheckPointSweepAlertRender>()->takeGeneral(102);
        operateReply(6, 75, 0, 120, 400);
        shoot(aspect(code), "checkpoint-sweep");

        engine::JAlert::showRender<game::MapCheckPointPassAwardAlertRender>(engine::RenderParams{
            {"renderWidth", 560}, {"renderHeight", 410}, {"infoType", 2u}, {"type", kType}});
        shoot(aspect(code), "checkpoint-award");

        engine::JAlert::showRender<game::MapCheckPointPassAlertRender>(
            engine::RenderParams{{"checkPointId", 2008u}});
        shoot(aspect(code), "checkpoint-pass");
    }
}

}  // namespace
}  // namespace checkpointtest
