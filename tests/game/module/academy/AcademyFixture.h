// The academy's panels over the sample UI pack: the city fixture of the
// building panels with research categories, researches and their levels,
// texts that read as their keys and the pop-over layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "../city/panel/CityPanelFixture.h"
#include "../hospital/TreatmentTexts.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/TechItemVo.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hospital/view/HospitalMediator.h"

namespace academytest {

// Builds the world the academy panel tests run in: texts that equal their keys, three research
// categories, three researches and the registered panels. SetUp() fills the config store through
// tech(), and TearDown() drops the research records before the base fixture cleans up. Tests
// adjust config rows through the references from tech() and level(), set progress with
// researched(), make a job with research() and show the panel with open(). Config lives in
// `store`, while progress lives in the TechInfoData singleton, which is shared between tests and
// so has to be emptied after each.
class AcademyFixture : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = hospitaltest::withTreatmentTexts(
            languageOfKeys(),
            "<now>academy.now</now><next>academy.next</next><upLvl><academyUplevItem><academyUplevItem1>"
            "academy.upLvl.academyUplevItem.academyUplevItem1</academyUplevItem1></academyUplevItem>"
            "<academyUplevMeditor><academyUplevMeditor1>academy.upLvl.academyUplevMeditor."
            "academyUplevMeditor1"
            "</"
            "academyUplevMeditor1><academyUplevMeditor2>academy.upLvl.academyUplevMeditor."
            "academyUplevMeditor2"
            "</academyUplevMeditor2></academyUplevMeditor></upLvl>");
        // The closing root tag, 11 characters, is cut off here and put back at the end, because
        // entries appended after it would lie outside the root element.
        xml.resize(xml.size() - std::string("</language>").size());
        for (const char* key : {"studyTech", "studyTechImmediately", "techQueueFull", "techTreeType001",
                                "techTreeType003", "techTreeType004"})
            xml += std::string("<") + key + ">" + key + "</" + key + ">";
        xml +=
            "<tech><techOne>tech.techOne</techOne><totalAdd>tech.totalAdd</totalAdd><nextLev>tech.nextLev"
            "</nextLev><allHave>tech.allHave</allHave><info>tech.info</info><dev>tech.dev</dev></tech>";
        return xml + "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip raised in the base set-up does not leave this function, so without the return the
        // lines below would still run.
        if (IsSkipped()) return;
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::AcademyMediator::registerPanel();
        game::HospitalMediator::registerPanel();
        // open() passes the same 3 and 3 to showBuildUi(), so the two calls have to change
        // together.
        record(3, 3, 2, 1003);
        for (uint32_t id = 1; id <= 3; ++id) {
            game::TechTreeTypeCfgVo type;
            type.id = id;
            type.catalog = "tech";
            type.icon = id;
            type.name = "buildName" + std::to_string(id);
            store->techTreeType.add(id, type);
        }
        tech(101, 1, 1, 1, 0);
        tech(102, 1, 2, 2, 0, 101, "1_1,1_3");  // nothing stands at 1_3
        tech(301, 3, 1, 2, 9);                  // needs a level 9 city hall
    }
    void TearDown() override {
        // GoogleTest also calls TearDown() after a skipped set-up, so this runs even when no
        // research was stored.
        game::TechInfoData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
    // A research with three levels: effect 2504 of 100 × level, 600 s × level,
    // needing the research `pre` at level 1 when given.
    game::TechTreeCommCfgVo& tech(uint32_t id, uint32_t category, uint32_t row, uint32_t col,
                                  uint32_t cityLevel, uint32_t pre = 0, const std::string& arrows = "") {
        game::TechTreeCommCfgVo vo;
        vo.arrows = arrows;
        vo.id = id;
        // Categories are named buildName1 to buildName3, so adding 3 keeps research names apart
        // from them: 101 gets buildName4 and 301 gets buildName6.
        vo.name = "buildName" + std::to_string(category + 3);
        vo.des = "buildDes" + std::to_string(category + 3);
        vo.techtype = category;
        vo.row = row;
        vo.col = col;
        vo.precitylev = cityLevel;
        vo.maxlevel = 3;
        vo.catalog = "tech";
        vo.icon = std::to_string(id);
        vo.showrate = 1;
        store->techTreeComm.add(id, vo);
        for (uint32_t l = 1; l <= 3; ++l) {
            game::TechTreeUplevCfgVo up;
            // The row key packs tech and level, so level 3 of tech 102 is row 10203; level()
            // relies on the same formula.
            up.id = id * 100 + l;
            up.techId = id;
            up.level = l;
            up.effecttype = 2504;
            up.effectvalue = 100 * l;
            up.usertime = 600 * l;
            // Each of the three levels carries the prerequisite, not just the first. With no `pre`
            // both fields stay 0.
            up.pretype1 = pre;
            up.pretypelevel1 = pre ? 1 : 0;
            store->techTreeUplev.add(up.id, up);
        }
        return const_cast<game::TechTreeCommCfgVo&>(*store->techTreeComm.get(id));
    }
    // Gives write access to a stored level row so that a test can change one value. The row must
    // exist, which for techs made by tech() means `l` from 1 to 3.
    game::TechTreeUplevCfgVo& level(uint32_t id, uint32_t l) {
        return const_cast<game::TechTreeUplevCfgVo&>(*store->techTreeUplev.get(id * 100 + l));
    }
    // The stored research state of a tech.
    static void researched(uint32_t id, uint32_t l, uint32_t status = 0) {
        auto& store = game::TechInfoData::getInstance();
        // An existing record is changed in place, so calling this twice for one tech moves its
        // level instead of adding a duplicate.
        if (auto held = store.getItem(id)) {
            held->level = l;
            held->status = status;
            return;
        }
        auto vo = std::make_shared<game::TechItemVo>();
        vo->id = id;
        vo->level = l;
        vo->status = status;
        store.createTechList().push_back(vo);
    }
    // A running research job of a tech, `left` seconds to go.
    static std::shared_ptr<game::TimeQueueVo> research(uint32_t tech, uint32_t from, int64_t left,
                                                       uint32_t help = 0) {
        auto vo = job(tech, 1000, left, 2, help);
        // These fields are set on the object job() returned, replacing whatever it put there.
        vo->subType = 21;
        vo->data1 = tech;
        vo->data2 = from;
        return vo;
    }
    std::shared_ptr<game::AcademyMediator> open() {
        // The building's UI is shown and one frame is run before the panel is opened on top of it.
        game::CityLogic::showBuildUi(3, 3);
        frame();
        return openPanel<game::AcademyMediator>();
    }
};

}  // namespace academytest
