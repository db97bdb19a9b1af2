// The alliance panel's pictures over the sample pack and its words, at two
// aspect classes and the upright phone: the join tab (first and last page,
// a search), the other two tabs, and the member's main page with its
// headline dialog. SARNHOLT_TEST_SHOTS keeps them as PNGs.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AlliancePanelFixture.h"
#include "AllianceSamples.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/loading/Resource.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/controls/TextInput.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace alliancepanel {
namespace {

class AlliancePicturesTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        if (IsSkipped()) return;
        useSampleItemPictures();
        auto rows = std::make_shared<game::MyStaticData>();
        alliancesamples::addEmblems(*rows);
        engine::Pools::staticData = rows;
    }
    void TearDown() override {
        engine::Pools::staticData = nullptr;
        AlliancePanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override {
        std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        settleLoads();
        const std::string shown = name + (aspect.height > aspect.width ? "-upright" : "");
        EXPECT_GT(drawPanels(aspect, "alliance-" + shown), 20u) << shown;
        EXPECT_EQ(testsupport::missingPieces(*windows), 0) << shown;
    }
};

TEST_F(AlliancePicturesTest, BothFacesAndTheTabsAtTwoAspectsAndUpright) {
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        member(0);
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT, 2);
        auto panel = openAlliance();
        ASSERT_TRUE(panel);
        engine::JAlert::closeAll();  // the benefits prompt has its own pictures
        auto view = panel->skin();
        ASSERT_TRUE(view && view->joinPage());
        alliancesamples::fillPages();
        view->joinPage()->update();
        shoot(aspect, "join");
        view->joinPage()->onPageButton(game::AllianceJoinTabPage::LAST);
        shoot(aspect, "join-last");
        alliancesamples::search(*view->joinPage());
        shoot(aspect, "join-search");
        view->tabPage()->setSelectedIndex(game::AllianceSkin::CREATE_TAB);
        shoot(aspect, "create");
        view->tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
        shoot(aspect, "invitations");
        engine::PanelManager::instance().removeAllPanel();
        frame();

        member(41, 5);
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_GIFT_COUNT, 4);
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT, 2);
        panel = openAlliance();
        ASSERT_TRUE(panel && panel->skin()->detailPage());
        const game::AllianceMainReceiveVo reply = alliancesamples::mainReply();
        game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
        shoot(aspect, "main");
        panel->skin()->detailPage()->editHeadline();
        shoot(aspect, "main-headline");
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
}  // namespace alliancepanel
