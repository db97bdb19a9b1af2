// The march set-up drawn offscreen as a headless run draws it: the
// send-troops panel at a 4:3, a 16:10 and a 16:9 stage with a general in
// its slot and troops chosen, the general picker, and the scout, rally and
// reinforce dialogs at two of them. Set SARNHOLT_TEST_SHOTS to a folder to
// keep the pictures.

#include <gtest/gtest.h>

#include "MarchSetUpFixture.h"
#include "engine/display/RenderParams.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "runtime/display/Stage.h"

namespace {

class MarchSetUpPicturesTest : public marchsetup::MarchSetUpFixture {
protected:
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 20u) << name << " " << aspect.code;
    }
    static const citypanel::Aspect& aspect(const char* code) {
        // The code has to match an entry exactly. An unknown one yields the last entry of the
        // table without a failure.
        for (const auto& a : citypanel::kAspects)
            if (std::string(a.code) == code) return a;
        return citypanel::kAspects.back();
    }
    static void object(uint32_t id, uint32_t x, uint32_t y) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        vo->i64MapDataID = game::UInt64(id, 0);
        vo->sServerGroup = 2;
        vo->sPosX = x;
        vo->sPosY = y;
        game::MapInfoData::getInstance().add(vo);
    }
};

TEST_F(MarchSetUpPicturesTest, TheSendTroopsPanelAtThreeAspectClasses) {
    for (const char* code : {"43", "1610", "169"}) {
        SCOPED_TRACE(code);
        useAspect(aspect(code));
        // The waiting march goes in before the panel opens, and its cell (120, 400) is the one the
        // reply below names.
        pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
        auto skin = openSendTroops();
        ASSERT_TRUE(skin);
        skin->generalItem()->updateInfo(101);
        // Together 75 troops, which fits the capacity of 100 even without the general's bonus.
        drag(*skin, 0, 30);
        drag(*skin, 1, 45);
        // Action 6 carries the march time in seconds: 3725 is 1 hour, 2 minutes and 5 seconds, so
        // the picture shows all three parts in use.
        operateReply(6, 3725, 0, 120, 400);
        frame();
        shoot(aspect(code), "send-troops");
        // Without this the next pass would find the panel of the previous aspect still open. The
        // extra frame lets the removal take effect before the stage changes.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(MarchSetUpPicturesTest, ThePickerAndTheDialogsAtTwoAspectClasses) {
    // Added once for both passes. The scout, rally and reinforce dialogs below are given its id as
    // the text "77".
    object(77, 120, 400);
    for (const char* code : {"43", "169"}) {
        SCOPED_TRACE(code);
        useAspect(aspect(code));
        std::function<void(uint32_t)> fun = [](uint32_t) {};
        engine::JAlert::showRender<game::ChooseMilitaryDetailInfoAlertRender>(engine::RenderParams{
            {"renderHeight", 920}, {"renderWidth", 600}, {"fun", fun}, {"generalsId", 101u}});
        frame();
        shoot(aspect(code), "general-picker");
        // Each dialog is closed before the next one opens, so a picture holds one dialog only.
        engine::JAlert::closeAll();

        engine::JAlert::showRender<game::MapScoutAlertRender>(std::string("77"));
        // The reply comes after the dialog is open and names the cell of object 77, with 75
        // seconds as the march time.
        operateReply(6, 75, 12500, 120, 400);
        frame();
        shoot(aspect(code), "scout-dialog");
        engine::JAlert::closeAll();

        game::CityData::player->userAtts.set(62, 1500);
        engine::JAlert::showRender<game::MapRallyAlertRender>(std::string("77"));
        frame();
        shoot(aspect(code), "rally-dialog");
        engine::JAlert::closeAll();

        engine::JAlert::showRender<game::MapReinforceAlertRender>(
            engine::RenderParams{{"id64", std::string("77")}, {"embassy", 5000}, {"reachEmbassy", 3000}});
        frame();
        shoot(aspect(code), "reinforce-dialog");
        engine::JAlert::closeAll();
    }
}

}  // namespace
