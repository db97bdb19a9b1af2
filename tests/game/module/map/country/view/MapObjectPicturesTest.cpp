// The pop-ups of corpses, empty tiles, monsters, rebels and the holy land,
// and the titles panel, drawn offscreen at a 4:3 and a 16:9 stage; each
// stays on the stage. Set SARNHOLT_TEST_SHOTS to a folder to keep the
// pictures.

#include <gtest/gtest.h>

#include "MarchSetUpFixture.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/vo/TechItemVo.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"
#include "game/module/map/country/view/buildUI/HolyLandMediator.h"
#include "game/module/map/country/view/buildUI/HolyLandSkin.h"
#include "game/module/map/country/view/buildUI/MapHolyLandRender.h"
#include "game/module/map/country/view/buildUI/MapMonsterInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/MapNullDataRender.h"
#include "game/module/map/country/view/buildUI/MonsterDeathRender.h"
#include "game/module/map/country/view/buildUI/RebelArmyRender.h"
#include "game/module/map/country/view/buildUI/TransPrompt.h"
#include "runtime/display/Stage.h"

namespace {

// Server time in seconds. End times in the pictures are set relative to it, so the drawn
// countdowns do not depend on the day of the run. It still fits the 32-bit time fields it is cast
// to.
constexpr int64_t kServerNow = 1'800'000'000;

class MapObjectPicturesTest : public marchsetup::MarchSetUpFixture {
protected:
    // These singletons outlive a test, so what rows(), object() and the tests put into them is
    // cleared here, before the base fixture tears down its own part.
    void TearDown() override {
        game::TechInfoData::resetForTests();
        game::TitleOperationInfoData::resetForTests();
        game::RebelArmyData::resetForTests();
        game::MapInfoData::getInstance().dataDispose();
        MarchSetUpFixture::TearDown();
    }
    // The words behind the text keys. Their lengths help decide how wide and tall the pop-ups
    // become, so a longer word can push a box past the edges that shoot() checks. {0} and {1} are
    // places to be filled when the line is shown.
    std::vector<std::pair<std::string, std::string>> moreTexts() const override {
        return {{"collect.collectTitle", "Mark"},
                {"number", "Amount"},
                {"no", "none"},
                {"Kingdom7", "Kingdom 7"},
                {"Z_LV", " Lv."},
                {"map.country.resourceDataRender.resOwner", "Held by"},
                {"map.monsterDes", "The remains of {0}. Gather what {1} left behind."},
                {"map.word11", "Recall"},
                {"map.word30", "Lv."},
                {"map.word31", " appears"},
                {"map.word32", "Power full"},
                {"map.word33", " hits in a row"},
                {"map.word34", "Streak bonus"},
                {"map.word35", "Possible drops"},
                {"map.word36", "Info"},
                {"map.word40", "Attack"},
                {"map.word41", "Attack all"},
                {"map.word42", "Each attack costs hero power."},
                {"map.word44", "Time "},
                {"map.word45", "Bonus "},
                {"map.word46", "Title: "},
                {"map.word47", "Bonus: "},
                {"map.word48", "Holy land"},
                {"map.word49", "King "},
                {"map.word51", "Profile"},
                {"map.word52", "Reinforce"},
                {"map.word57", "Lord: "},
                {"map.word60", "Alliance: "},
                {"map.word61", "Kingdom: "},
                {"map.word64", "Rally"},
                {"map.word65", "Attack"},
                {"map.word77", "Titles"},
                {"map.word80", "Contested"},
                {"map.word86", "About"},
                {"map.word87", "Hunting"},
                {"map.word88", "Only the hero fights."},
                {"map.word89", "Hits in a row add to the attack."},
                {"map.word90", "Drops go to the bag."},
                {"map.word91", "Monsters leave the map after a while."},
                {"map.word94", "Teleport"},
                {"map.word104", "Gather"},
                {"map.word105", " remains"},
                {"map.word106", " left: "},
                {"map.word107", "Gathered "},
                {"map.word109", "Gather"},
                {"map.word110", "Scout"},
                {"map.word112", "Target"},
                {"map.holyLandName", "Titles"},
                {"map.country.mapNullDataRender.king", "Kingdom"},
                {"map.country.mapNullDataRender.transfer", "Teleport"},
                {"map.country.mapNullDataRender.occupy", "Occupy"},
                {"map.country.resourceOtherRender.info", "Info"},
                {"map.country.resourceOtherRender.spy", "Scout"},
                {"ChangeNameView.have", "Held: "},
                {"ChangeNameView.buttonDes", "Buy and use"},
                {"money104", "wood"},
                {"tempWord405", "Possible drops"},
                {"checkPoint.attack", "Attack"},
                {"day", "d"},
                {"hour", "h"},
                {"min", "m"},
                {"second", "s"}};
    }
    // The element names are the same strings that rows() writes into the name and des fields, such
    // as beast and beastDes. A new row there with a new name needs its element here as well.
    std::string namesXml() const override {
        return "<names><beast>Boar</beast><beastDes>A wild boar of the hills.</beastDes><rebel>Rebels</rebel>"
               "<rebelDes>Deserters who raid the roads.</rebelDes><plain>Plain</plain><king>King</king>"
               "<marshal>Marshal</marshal><steward>Steward</steward><teleport>Teleport scroll</teleport>"
               "<teleportDes>Moves the city to a chosen tile.</teleportDes></names>";
    }
    // Fills the tables, the player and the clock that the pop-ups read. It runs once per test,
    // ahead of the aspect loop, since nothing in it depends on the stage size.
    void rows() {
        game::MonstorCfgVo beast;
        // The live monster below is placed with type 12 and level 3, and 12 * 100 + 3 gives this
        // id.
        beast.id = 1203;
        beast.name = "beast";
        beast.des = "beastDes";
        beast.catalog = "monster";
        beast.icon = 12;
        beast.attack = 5;
        beast.itemTypes = "30001_30002";
        beast.mode = 12;
        store->monster.add(beast.id, beast);
        // Copied after the beast is complete, so the remains share its texts, icon and drops and
        // differ in id and mode alone.
        game::MonstorCfgVo remains = beast;
        // The corpse below is placed with type 13 and level 2, and 13 * 100000 + 2 gives this id.
        remains.id = 1300002;
        remains.mode = 3;
        store->monster.add(remains.id, remains);
        game::MonstorCfgVo rebel = beast;
        // The rebel army is placed with type 0 and level 3, which matches id 3.
        rebel.id = 3;
        rebel.name = "rebel";
        rebel.des = "rebelDes";
        store->monster.add(rebel.id, rebel);
        game::SystemCommCfgVo comm;
        comm.id = 1;
        // A list joined by underscores. Its last id, 1003, is the tech that the player is given at
        // level 1 further down; the first two have no entry in that tech list.
        comm.param = "1001_1002_1003";
        store->systemComm.add(1, comm);
        // Title 95 is the one drawn in the king's block; 1 and 2 fill the list below it. One
        // effect slot is set for each, so the bonus lines have text.
        for (auto [id, name] :
             std::vector<std::pair<uint32_t, const char*>>{{95, "king"}, {1, "marshal"}, {2, "steward"}}) {
            game::TitleOperationCfgVo title;
            title.id = id;
            title.name = name;
            title.catalog = "title";
            title.icon = id;
            title.effecttype1 = 2125;
            title.effectvalue1 = 300;
            store->titleoperation.add(id, title);
        }
        // The teleport dialog is opened with this id as its type, so the row must exist before
        // that dialog is shown.
        game::ItemCfgVo scroll = itemRow(700034);
        scroll.name = "teleport";
        scroll.des = "teleportDes";
        addItem(scroll);
        // Bound by reference on purpose of the push below: a copy of the list would take the tech
        // and leave the store without it.
        auto& list = game::TechInfoData::getInstance().createTechList();
        auto tech = std::make_shared<game::TechItemVo>();
        tech->id = 1003;
        tech->level = 1;
        list.push_back(tech);
        game::HeroVo& hero = game::CityData::player->hero;
        hero.state = 1;
        // Hero power stands at 12 of 20, so a power bar is drawn partly filled and not at either
        // end.
        hero.curPower = 12;
        hero.totalPower = 20;
        hero.recoverSpeed = 3600;
        hero.heroName = "Harrowgate";
        hero.lev = 12;
        // Differs from alliance 4, which holds the holy land below, so that pop-over is drawn with
        // its scout and attack buttons and not in support mode.
        game::CityData::player->allianceId = 5;
        // A city that the base fixture has already made is kept; a new one is created just where
        // there is none, so that the next line has something to write to.
        if (!game::CityData::cityDataFull)
            game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // The corpse picture of the player's own march uses 77 as the owner's id, and 99 stands
        // for another player.
        game::CityData::cityDataFull->cityId = 77;
        game::CountryData::getInstance().curServerGroup = 7;
        setNow(kServerNow);
    }
    // Builds a map object and registers it, so that a pop-over can look it up by id. The caller
    // gets the registered object itself and may go on setting its parameters, as long as it does
    // so before the pop-over opens. The objects share cell 120:400 and are told apart by id.
    static std::shared_ptr<game::MapBuildReceiveVo> object(uint32_t id, uint32_t kind, uint32_t type,
                                                           uint32_t level) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        vo->i64MapDataID = game::UInt64(id, 0);
        vo->sServerGroup = 7;
        vo->sPosX = 120;
        vo->sPosY = 400;
        vo->sObjType = kind;
        vo->sType = type;
        vo->sLev = level;
        game::MapInfoData::getInstance().add(vo);
        return vo;
    }
    // Parameters for the pop-overs that find their object by id. The id travels as decimal text,
    // so 601 becomes "601", the same number as UInt64(601, 0) in object().
    static engine::RenderParams data(uint32_t id) {
        return engine::RenderParams{{"layout", std::string("midTop")},
                                    {"touchBeginClose", true},
                                    {"alpha", 0.0},
                                    {"id", std::to_string(id)}};
    }
    // Draws the pop-overs and dialogs; the top one stays on the stage.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        auto stage = std::make_shared<rt::Stage>(aspect.width, aspect.height, 0x305030);
        // The pop-over layer goes in first and the dialog layer second, so dialogs are drawn above
        // pop-overs.
        stage->addChild(pops);
        stage->addChild(alerts);
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*stage);
        // The aspect code is added to the name, as in corpse-free-43, so the two stages do not
        // overwrite each other's picture.
        screen.saveIfAsked(name + "-" + aspect.code);
        // A blank stage has very few colours, so more than ten shows that something was really
        // drawn.
        EXPECT_GT(screen.sampledColours(), 10u) << name << " " << aspect.code;
        rt::DisplayObjectPtr top;
        // A dialog takes precedence because its layer lies above. In both cases the last one
        // opened is measured, as that is the one on top.
        if (engine::JAlert::hasOne())
            top = std::dynamic_pointer_cast<rt::DisplayObject>(
                engine::JAlert::openAlerts().back()->itemRender());
        else if (game::Suspend::hasOne())
            top = std::dynamic_pointer_cast<rt::DisplayObject>(
                game::Suspend::openSuspends().back()->itemRender());
        ASSERT_TRUE(top) << name;
        // The bounds are taken in stage coordinates, which makes them comparable with the stage
        // size. One pixel of slack on each side allows for rounding.
        const rt::Rectangle box = top->getBounds(stage.get());
        EXPECT_GE(box.y, -1) << name << " " << aspect.code;
        EXPECT_LE(box.y + box.height, aspect.height + 1) << name << " " << aspect.code;
        EXPECT_GE(box.x, -1) << name << " " << aspect.code;
        EXPECT_LE(box.x + box.width, aspect.width + 1) << name << " " << aspect.code;
        // The stage lives for this call, while the two layers are used again for the next picture,
        // so they are taken off it first. Closing everything then leaves the next picture with
        // nothing but what it opens itself.
        pops->removeFromParent();
        alerts->removeFromParent();
        game::Suspend::closeAll();
        engine::JAlert::closeAll();
    }
    // Has to run before anything is shown at the new aspect: it sets the aspect, then gives the
    // pop-overs a fresh layer and the new stage size to lay themselves out in.
    void use(const citypanel::Aspect& aspect) {
        useAspect(aspect);
        pops = std::make_shared<rt::Sprite>();
        game::Suspend::initilize(pops, aspect.width, aspect.height);
    }
    // Looks an aspect up by its code, such as 43 for 4:3. A code that is not in the table yields
    // the first entry.
    static const citypanel::Aspect& aspectOf(const std::string& code) {
        for (const auto& a : citypanel::kAspects)
            if (a.code == code) return a;
        return citypanel::kAspects.front();
    }

    // The parent of the pop-overs, null until use() makes it and replaced at each aspect.
    std::shared_ptr<rt::Sprite> pops;
};

// Every picture follows the same order: register the object, open its pop-up, fire the detail if
// it takes one, then shoot(), which also closes it. The detail comes after the opening because the
// pop-up has to be listening when the event goes out.
TEST_F(MapObjectPicturesTest, PopUpsAtTwoAspectClasses) {
    rows();
    for (const char* code : {"43", "169"}) {
        // Adds the aspect code to any failure message inside the loop, as both passes run the same
        // checks.
        SCOPED_TRACE(code);
        const citypanel::Aspect& aspect = aspectOf(code);
        use(aspect);

        // One corpse serves three pictures. What changes between them is the owner in the detail:
        // none, another player, then the player.
        auto corpse = object(601, 1, 13, 2);
        corpse->nParam3 = 55000;
        // Ten seconds before the server clock, so this moment has already passed when the pop-over
        // opens.
        corpse->nParam4 = uint32_t(kServerNow - 10);
        corpse->nParam6 = 400;
        game::Suspend::showRender(
            [] { return game::MapResourceDataRender::create<game::MonsterDeathRender>(); }, data(601));
        auto detail = std::make_shared<game::MapResourceDataReceiveVo>();
        detail->i64MapDataID = game::UInt64(601, 0);
        detail->nLeftCapa = 1000;
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
        shoot(aspect, "corpse-free");

        game::Suspend::showRender(
            [] { return game::MapResourceDataRender::create<game::MonsterDeathRender>(); }, data(601));
        // shoot() closed the last pop-over, so a new one was opened above; the same detail object
        // is changed and fired again for it.
        detail->idOwner = 99;
        detail->nLeftCapa = 1000;
        detail->sUserName = "Wolfhall";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
        shoot(aspect, "corpse-other");

        game::Suspend::showRender(
            [] { return game::MapResourceDataRender::create<game::MonsterDeathRender>(); }, data(601));
        // Equal to the cityId set in rows(), which makes this the player's own gathering.
        detail->idOwner = 77;
        detail->sUserName = "Harrowgate";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
        shoot(aspect, "corpse-own");

        // An empty tile has no map object, so the pop-over gets the tile type and the position
        // directly instead of an id.
        game::Suspend::showRender(
            [] { return std::make_shared<game::MapNullDataRender>(); },
            engine::RenderParams{
                {"layout", std::string("midTop")}, {"tileType", 1u}, {"pos", rt::Point{120, 400}}});
        shoot(aspect, "empty-tile");

        // This one is a dialog and not a pop-over, so it goes through JAlert and shoot() measures
        // the alert on top.
        engine::JAlert::showRender<game::TransPrompt>(engine::RenderParams{{"type", 700034u},
                                                                           {"BuyType", 1001u},
                                                                           {"curServerGroup", 7u},
                                                                           {"point", rt::Point{120, 400}},
                                                                           {"title", std::string("Teleport")},
                                                                           {"renderHeight", 420}});
        shoot(aspect, "teleport-dialog");

        auto beast = object(602, 2, 12, 3);
        beast->nParam1 = 2;
        beast->nParam2 = 3;
        // Ten minutes ahead of the server clock, so the monster still has time left on the map.
        beast->nParam7 = uint32_t(kServerNow + 600);
        engine::JAlert::showRender<game::HeroAttackMonsterRender>(
            engine::RenderParams{{"title", std::string("Boar")}, {"mapDataId", std::string("602")}});
        // Carries no object id, unlike the details of the corpse and the holy land. The streak
        // ends 75 seconds after the server clock, so its countdown is still running in the
        // picture.
        auto streak = std::make_shared<game::MapMonsterDataReceiveVo>();
        streak->nStreakCount = 2;
        streak->nStreakAtkAdd = 500;
        streak->nStreakEndTime = uint32_t(kServerNow + 75);
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_MONSTER_DATA, streak);
        shoot(aspect, "monster-attack");

        // Takes the bare id as its data and relies on monster 602, which was registered for the
        // picture before, so the two must stay in this order.
        engine::JAlert::showRender<game::MapMonsterInfoAlertRender>(std::string("602"));
        shoot(aspect, "monster-detail");

        // The returned object is not kept, as the rebel pop-over is drawn without further
        // parameters or a detail.
        object(603, 8, 0, 3);
        game::Suspend::showRender(
            [] { return std::make_shared<game::RebelArmyRender>(); },
            engine::RenderParams{
                {"backTouchable", true}, {"point", rt::Point{120, 400}}, {"mapDataId", std::string("603")}});
        shoot(aspect, "rebel-army");

        auto holy = object(604, 6, 0, 1);
        holy->nParam5 = 4;
        holy->i64Owner = game::UInt64(99, 0);
        game::Suspend::showRender([] { return std::make_shared<game::MapHolyLandRender>(); }, data(604));
        auto land = std::make_shared<game::MapHolyDataReceiveVo>();
        land->i64MapDataID = game::UInt64(604, 0);
        // With a holder and time left, state 2 draws the contested tip with its countdown; 3725
        // seconds are 1 hour, 2 minutes and 5 seconds.
        land->idUser = 99;
        land->nState = 2;
        land->nShowTime = 3725;
        land->nServerGroup = 7;
        land->nPosX = 90;
        land->nPosY = 360;
        land->nOwnerVipExp = 100;
        // Still 100 seconds away on the server clock, so the holder's VIP time has not ended and
        // can show in the holder's line.
        land->nOwnerVipEndTime = uint32_t(kServerNow + 100);
        land->sUserName = "Wolfhall";
        land->sAllianceAbbr = "WLF";
        land->sAllianceName = "Wolves";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_HOLY_DATA, land);
        shoot(aspect, "holy-land");
    }
}

// King and marshal are held and the steward is not, so one picture covers the king's block, a held
// row and an unheld row. The store is filled once and read again at each aspect.
TEST_F(MapObjectPicturesTest, TheTitlesPanelAtTwoAspectClasses) {
    rows();
    auto king = std::make_shared<game::TitleOperationInfoVo>();
    king->idTitle = 95;
    king->idOwner = 99;
    // With initials the king's line reads [WLF]Wolfhall; the marshal below has none and is shown
    // as Ann alone.
    king->szInitials = "WLF";
    king->szOwnerName = "Wolfhall";
    game::TitleOperationInfoData::getInstance().update(king);
    auto marshal = std::make_shared<game::TitleOperationInfoVo>();
    marshal->idTitle = 1;
    marshal->idOwner = 98;
    marshal->szOwnerName = "Ann";
    game::TitleOperationInfoData::getInstance().update(marshal);
    for (const char* code : {"43", "169"}) {
        SCOPED_TRACE(code);
        const citypanel::Aspect& aspect = aspectOf(code);
        // Comes before the panel is created, so that the panel is built for this aspect.
        use(aspect);
        auto panel = engine::Mediator::create<game::HolyLandMediator>();
        auto skin = panel->view();
        ASSERT_TRUE(skin);
        // Draws from the store straight away, without waiting for the server's answer to the
        // panel's request.
        skin->update();
        auto stage = std::make_shared<rt::Stage>(aspect.width, aspect.height, 0x305030);
        stage->addChild(skin->show());
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*stage);
        screen.saveIfAsked(std::string("holy-land-titles-") + aspect.code);
        // The panel's container is measured, not the whole skin, and its right and bottom edges
        // are held against the stage with one pixel of slack.
        const rt::Rectangle box = skin->container()->getBounds(stage.get());
        EXPECT_LE(box.x + box.width, aspect.width + 1);
        EXPECT_LE(box.y + box.height, aspect.height + 1);
        // Each pass creates a panel of its own, so this one is disposed of before the next aspect
        // starts.
        panel->dipsose();
    }
}

}  // namespace
