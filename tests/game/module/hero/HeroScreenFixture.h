#pragma once

// The hero screen's fixture over the sample UI pack: an own hero of level 4
// with portrait 1 and its standing model, the figures' frames from the
// sample app, and helpers to open panels, let pictures arrive and add skill rows.

#include <string>
#include <vector>

#include "../centralCity/CityHallFixture.h"
#include "SampleSkillRows.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/skill/view/SkillMediator.h"
#include "runtime/io/FileIo.h"

namespace herotest {

inline const std::vector<std::string> kKeys = {"heroAndSkill.hero.UPEnergy",
                                               "heroAndSkill.energy.name",
                                               "heroAndSkill.energy.tipsDes",
                                               "heroAndSkill.energy.tipsDes2",
                                               "item.hint9",
                                               "heroAndSkill.hero.lev",
                                               "heroAndSkill.commonSkillPoint",
                                               "heroAndSkill.monsterSkillPoint",
                                               "tempWord146",
                                               "tempWord147",
                                               "tempWord149",
                                               "tempWord150"};

class HeroScreenFixture : public cityhall::CityHallFixture {
protected:
    void SetUp() override {
        CityHallFixture::SetUp();
        if (IsSkipped()) return;
        game::SkillMediator::registerPanel();
        engine::Pools::juggler = juggler;
        engine::Pools::resource = std::make_shared<engine::Resource>();  // loading on that juggler
        engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
        // A figure's load left waiting by an earlier test would hold up this one's.
        engine::MovieClipManager::resetForTests();
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        game::AssetsPathConfig::MODE_PATH = testsupport::sampleAppDir() + "/assetsPath/mode/";
        auto& hero = game::CityData::player->hero;
        hero.lev = 4;
        hero.lookface = 1;
        hero.curLevExp = 40;
        hero.nextLevExp = 500;
        hero.curPower = 50;
        hero.totalPower = 100;
        hero.recoverSpeed = 20;
        hero.commonSkillPoint = 2;
        herotest::addSampleHero(*store);
    }
    std::string languageXml() const override {
        std::string xml = CityHallFixture::languageXml();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml + citypanel::keysXml(kKeys) + "</language>";
    }
    void TearDown() override {
        engine::Pools::movieClipManager.reset();
        engine::Pools::juggler = nullptr;
        game::AssetsPathConfig::MODE_PATH = "assetsPath/mode/";
        game::HeroPanels::resetForTests();
        game::SkillInfoData::getInstance().clear();
        CityHallFixture::TearDown();
    }
    // Frames enough for the pictures loaded by address and the figures' frames to arrive.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            frame(0.05);
            rt::AssetStore::updateAll();
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
        }
    }
    static void open(std::shared_ptr<engine::Mediator> panel) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false, panel);
    }
    void skill(uint32_t id, uint32_t skillClass, uint32_t row, uint32_t col, const std::string& arrows,
               uint32_t pre = 0) {
        herotest::addSkillRow(*store, id, skillClass, row, col, arrows, pre);
    }
};

}  // namespace herotest
