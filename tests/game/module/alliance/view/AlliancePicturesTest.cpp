// The alliance panel's pictures over the sample pack and its words, at two
// aspect classes and the upright phone: the join tab (first and last page,
// a search), the other two tabs, and the member's main page with its
// headline dialog. SARNHOLT_TEST_SHOTS keeps them as PNGs.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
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
#include "runtime/display/Stage.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace alliancepanel {
namespace {

// Draws the open alliance panel with sample texts, pictures and emblems, and checks that nothing
// is missing and that the gift text is readable. Sample data goes in after the base fixture is set
// up and the shared static data is cleared before the base is torn down. Each round sets the
// aspect and the player, opens the panel, feeds it sample data directly, draws, and closes
// everything again, because the next round must open a new panel for its own aspect or membership.
class AlliancePicturesTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // The base may have skipped the test before finishing its own setup, so nothing further is
        // built on it.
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
    // Replaces the key-path texts of the base fixture, since text width and colour markup matter
    // in a drawn picture.
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    // A file that cannot be opened yields an empty string here rather than a failure at this
    // point.
    std::string namesXml() const override {
        std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Waits for the loads first, so that a picture still on its way is not reported as missing.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        settleLoads();
        // A canvas taller than wide gets a suffix, so "join" is drawn as "alliance-join-upright"
        // on the phone and as "alliance-join" on the wide aspects.
        const std::string shown = name + (aspect.height > aspect.width ? "-upright" : "");
        EXPECT_GT(drawPanels(aspect, "alliance-" + shown), 20u) << shown;
        EXPECT_EQ(testsupport::missingPieces(*windows), 0) << shown;
    }
};

// Each coloured part of the gift text stands out from the page behind it (its most common colour
// in the text's box), on every aspect class.
TEST_F(AlliancePicturesTest, TheGiftTextsColoursReadOnThePageBehindThem) {
    for (const citypanel::Aspect& aspect : {citypanel::aspectOf("169"), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        member(41, 5);
        auto panel = openAlliance();
        ASSERT_TRUE(panel && panel->skin()->detailPage());
        const game::AllianceMainReceiveVo reply = alliancesamples::mainReply();
        game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
        settleLoads();
        const auto& text = panel->skin()->detailPage()->giftText();
        auto stage = std::make_shared<rt::Stage>(aspect.width, aspect.height, 0x101010);
        // The windows are borrowed by a local stage: the bounds must be read while they are
        // attached, since they are given in that stage's coordinates and have to match the
        // rendered pixels.
        stage->addChild(windows);
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*stage);
        const rt::Rectangle box = text->getBounds(stage.get());
        // Detached once the bounds are known; the ground colour below comes from the finished
        // rendering and no longer needs the windows on the stage.
        windows->removeFromParent();
        const uint32_t ground = testsupport::groundColour(screen, box);
        const std::string markup = text->htmlText();
        // Matches single-quoted six-digit colours with optional spaces around the equals sign and
        // captures the digits alone: color = '#ff8000' gives ff8000, which is parsed in base 16 as
        // 16744448.
        const std::regex colour("color *= *'#([0-9a-fA-F]{6})'");
        int parts = 0;
        for (auto it = std::sregex_iterator(markup.begin(), markup.end(), colour);
             it != std::sregex_iterator(); ++it, ++parts) {
            const uint32_t rgb = uint32_t(std::stoul((*it)[1].str(), nullptr, 16));
            EXPECT_GE(testsupport::contrastRatio(rgb, ground), 3.0)
                << (*it)[0].str() << " on #" << std::hex << ground;
        }
        // Guards the loop above: with no match it would run zero times and pass without having
        // compared a single colour.
        EXPECT_EQ(parts, 2) << "the level and the hint";
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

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
        // The sample pages go in after the panel has opened, so the join page is updated by hand
        // before its first picture.
        view->joinPage()->update();
        shoot(aspect, "join");
        // Works on the pages filled above, and the search follows it on the same page, so the
        // order of these three pictures is part of their content.
        view->joinPage()->onPageButton(game::AllianceJoinTabPage::LAST);
        shoot(aspect, "join-last");
        alliancesamples::search(*view->joinPage());
        shoot(aspect, "join-search");
        view->tabPage()->setSelectedIndex(game::AllianceSkin::CREATE_TAB);
        shoot(aspect, "create");
        view->tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
        shoot(aspect, "invitations");
        // The membership changes below without a report to the open panel, so the main page
        // appears only because the panel is closed and opened again.
        engine::PanelManager::instance().removeAllPanel();
        frame();

        member(41, 5);
        // Both badge counts are stored before the opening, so no separate update is needed for
        // them.
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_GIFT_COUNT, 4);
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT, 2);
        panel = openAlliance();
        ASSERT_TRUE(panel && panel->skin()->detailPage());
        const game::AllianceMainReceiveVo reply = alliancesamples::mainReply();
        game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
        shoot(aspect, "main");
        panel->skin()->detailPage()->editHeadline();
        shoot(aspect, "main-headline");
        // The headline dialog is an alert and is closed separately from the panels, so that it
        // does not remain over the next aspect's pictures.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
}  // namespace alliancepanel
