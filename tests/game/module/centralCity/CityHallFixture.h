// The city hall's panel over the sample UI pack: the city fixture of the
// building panels with the city hall's name, kingdom and position, the
// texts of its views as their key paths, a tutorial layer and a device
// store in a folder of its own.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "game/common/LocalStore.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/centralCity/view/CentralCityMediator.h"
#include "game/module/centralCity/view/CentralCitySkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace cityhall {

class CityHallFixture : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        // Into the elements the base table already has.
        for (const auto& [at, add] : std::vector<std::pair<std::string, std::string>>{
                 {"<hint>alert.title.hint</hint>", "<error>alert.title.error</error>"},
                 {"<buttonDes>ChangeNameView.buttonDes</buttonDes>",
                  "<have>ChangeNameView.have</have><itemName>ChangeNameView.itemName</itemName>"}}) {
            const size_t where = xml.find(at);
            if (where != std::string::npos) xml.insert(where + at.size(), add);
        }
        std::vector<std::string> keys = {"tempWord237",
                                         "changeNameGuide",
                                         "Z_KXY",
                                         "Z_LV",
                                         "Kingdom",
                                         "Confirm",
                                         "alliance.noJoinAlliance.createAlliance.createTitle",
                                         "alliance.hasJoinAlliance.allianceManage.name.remainChar"};
        for (const char* key :
             {"cityName",  "kingdom",    "posion",    "changeName", "fight",     "foodTotle", "cionTotle",
              "woodTotle", "stoneTotle", "mineTotle", "armyTotle",  "moveCount", "moveTotle", "maxRes",
              "all",       "amryUse",    "youHas",    "cityHas",    "buildIn",   "buildOut"})
            keys.push_back(std::string("buildCommonname001.") + key);
        for (const char* key : {"words1", "def", "tips", "namedes", "Arltitle", "error1", "error2", "fight",
                                "food", "cion", "wood", "stone", "mine"})
            keys.push_back(std::string("CentralCitySkin.") + key);
        keys.push_back("CentralCitySkin.armyTotal");
        for (int n = 1; n <= 42; ++n) keys.push_back("CentralCitySkin.fightword" + std::to_string(n));
        for (int n = 2; n <= 10; ++n) keys.push_back("centralCityUpLevAlertRender.des" + std::to_string(n));
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        // The rename page is the alliance's, lent at start-up.
        game::AllianceSubManageMediator::registerOpener();
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        game::NoobView::resetForTests();
        game::NoobView::initLay(noobLayer);
        engine::Pools::juggler = juggler;  // the tutorial dialog's tweens
        game::HintView::resetForTests();
        game::CentralCityMediator::registerPanel();
        game::CityData::cityDataFull->cityName = "Harrowgate";
        auto& player = *game::CityData::player;
        player.serverGroup = 5;
        player.sPosX = 120;
        player.sPosY = 340;
    }
    void TearDown() override {
        engine::Pools::juggler = nullptr;
        game::NoobView::resetForTests();
        game::HintView::resetForTests();
        game::LocalStore::resetForTests();
        CityPanelFixture::TearDown();
    }
    // The panel as it opens: its content takes no touches until the opening's pause is over.
    std::shared_ptr<game::CentralCityMediator> opening() {
        game::CityLogic::showBuildUi(1, 1);
        frame();
        return openPanel<game::CentralCityMediator>();
    }
    // The panel as a player finds it, once the opening's pause is over.
    std::shared_ptr<game::CentralCityMediator> open() {
        auto panel = opening();
        frame(game::CentralCitySkin::GUIDE_DELAY);
        return panel;
    }
    static game::CentralCitySkin& view(const std::shared_ptr<game::CentralCityMediator>& panel) {
        return *panel->cityView();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Draws the stage with the panels, the dialogs and the tutorial layer;
    // SARNHOLT_TEST_SHOTS keeps the picture.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(testsupport::drawLayers({windows, alerts, noobLayer}, int(aspect.width), int(aspect.height),
                                          0x101010, name + "-" + aspect.code),
                  20u)
            << name;
    }
    // The sample app's own texts, so that the pictures read as the game does.
    static void useSampleTexts() {
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse(citypanel::sampleTextXml()));
    }
    static const citypanel::Aspect& aspectOf(const std::string& code) {
        for (const auto& aspect : citypanel::kAspects)
            if (aspect.code == code) return aspect;
        return citypanel::kAspects.back();
    }

    testsupport::TempDir documents;
    std::shared_ptr<rt::Sprite> noobLayer = std::make_shared<rt::Sprite>();
};

}  // namespace cityhall
