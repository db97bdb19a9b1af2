// The map object pop-ups drawn offscreen as a headless run draws them: a
// foreign city with captives, an alliance's city to apply to, an ally's
// city, the own city, a garrison, and a free and an own resource point, at a
// 4:3 and a 16:9 stage; each stays on the stage. Set SARNHOLT_TEST_SHOTS to a
// folder to keep the pictures.

#include <gtest/gtest.h>

#include "MarchSetUpFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/CloseButton.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/MapAllianceMyCity.h"
#include "game/module/map/country/view/buildUI/MapBuildAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapBuildInviteRender.h"
#include "game/module/map/country/view/buildUI/MapBuildNullRender.h"
#include "game/module/map/country/view/buildUI/MapBuildSelfRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonOtherRender.h"
#include "game/module/map/country/view/buildUI/MapResourceNullRender.h"
#include "game/module/map/country/view/buildUI/MapResourceOtherRender.h"
#include "game/module/map/country/view/buildUI/MapResourceSelfRender.h"
#include "runtime/display/Stage.h"

namespace {

// Renders map pop-ups into an offscreen picture and checks that something was drawn and that the
// pop-up fits the stage height. A round runs use(), then object(), open(), an answer event and
// shoot() for each pop-up. The pop-ups sit in the layer pops, which use() makes anew for each
// aspect and shoot() moves onto a short-lived stage. The map store and Suspend are global, so
// order counts: an answer fired before open() would find no pop-up to fill. The castle panel is
// built by its mediator and put on a stage directly.
class MapPopupPicturesTest : public marchsetup::MarchSetUpFixture {
protected:
    // Pairs of language key and text. The spaces at the ends matter: "map.word70" ends with one
    // and "map.word71" begins with one, so a name can stand between them.
    std::vector<std::pair<std::string, std::string>> moreTexts() const override {
        return {{"collect.collectTitle", "Mark"},
                {"map.word50", "Send resources"},
                {"map.word51", "Profile"},
                {"map.word52", "Reinforce"},
                {"map.word54", "Join"},
                {"map.word55", "Apply"},
                {"map.word57", "Lord: "},
                {"map.word58", "Power: "},
                {"map.word59", "Kills: "},
                {"map.word60", "Alliance: "},
                {"map.word61", "Kingdom: "},
                {"map.word63", "Scout"},
                {"map.word64", "Rally"},
                {"map.word65", "Attack"},
                {"map.word66", "Captured heroes"},
                {"map.word69", "Bounty: "},
                {"map.word70", "Free the heroes that "},
                {"map.word71", " holds captive"},
                {"map.word72", "Enter the city"},
                {"map.word11", "Recall"},
                {"map.word12", "Attack"},
                {"map.word102", "Next unit"},
                {"no", "none"},
                {"number", "Amount"},
                {"Kingdom2", "Kingdom 2"},
                {"diLevelName", "Lv.{0} {1}"},
                {"map.country.resourceDataRender.resDes", "Send troops here to gather what the point holds."},
                {"map.country.resourceDataRender.resOwner", "Held by"},
                {"map.country.resourceDataRender.resUnoccupied", "Nobody"},
                {"map.country.resourceDataRender.resNote", "A gathering ends when the march is full."},
                {"map.country.resourceNullRender.info", "Info"},
                {"map.country.resourceNullRender.occupy", "Gather"},
                {"map.country.resourceSelfRender.info", "Info"},
                {"map.country.resourceOtherRender.fold", "Profile"},
                {"map.country.resourceOtherRender.spy", "Scout"},
                {"map.country.resourceOtherRender.info", "Info"},
                {"map.country.resourceOtherRender.attack", "Attack"},
                {"map.country.resourceSelfRender.back", "Recall"},
                {"map.allianceCastle.title", "Alliance castle"},
                {"map.allianceCastle.des", "The castle the alliance's members guard together."},
                {"map.allianceCastle.mark", "Mark"}};
    }
    // Needs an open pop-up, and closes it at the end, so open() must run again before the next
    // call. The file name joins both parts, for example "city-foreign-43".
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        auto stage = std::make_shared<rt::Stage>(aspect.width, aspect.height, 0x305030);
        stage->addChild(pops);
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*stage);
        screen.saveIfAsked(name + "-" + aspect.code);
        // A bare or plainly filled stage would give only a few colours, so more than ten shows
        // that a pop-up was really drawn.
        EXPECT_GT(screen.sampledColours(), 10u) << name << " " << aspect.code;
        // The whole pop-up stays on the stage.
        ASSERT_TRUE(game::Suspend::hasOne());
        // The last entry is the pop-up opened most recently; the check above keeps back() from
        // being called on an empty list.
        auto render =
            std::dynamic_pointer_cast<rt::DisplayObject>(game::Suspend::openSuspends().back()->itemRender());
        ASSERT_TRUE(render);
        // The bounds are taken in stage coordinates, so they compare directly with the aspect's
        // height: on a stage 640 high, a box at y 100 and 540 tall just passes.
        const rt::Rectangle box = render->getBounds(stage.get());
        EXPECT_GE(box.y, 0) << name << " " << aspect.code;
        EXPECT_LE(box.y + box.height, aspect.height) << name << " " << aspect.code;
        // The layer outlives this stage, so it is detached here and can be added to the stage of
        // the next call.
        pops->removeFromParent();
        game::Suspend::closeAll();
    }
    void use(const citypanel::Aspect& aspect) {
        useAspect(aspect);
        pops = std::make_shared<rt::Sprite>();
        game::Suspend::initilize(pops, aspect.width, aspect.height);
    }
    // Puts an entry in the map store and returns it, so that a case can change a field before its
    // pop-up opens, as 504 does with the owner and 507 with sType.
    static std::shared_ptr<game::MapBuildReceiveVo> object(uint32_t id, uint32_t kind, uint32_t alliance) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        // The id fills one half and the other is zero, so its decimal text equals the string that
        // data() passes to the pop-up.
        vo->i64MapDataID = game::UInt64(id, 0);
        vo->sServerGroup = 2;
        vo->sPosX = 120;
        vo->sPosY = 400;
        vo->sObjType = kind;
        vo->sType = 3;
        vo->sLev = 4;
        vo->nModeType = 100103;
        vo->nParam5 = alliance;
        // The answer for 508 names the same owner, 99; 504 clears this field to be a free point.
        vo->i64Owner = game::UInt64(99, 0);
        game::MapInfoData::getInstance().add(vo);
        return vo;
    }
    static engine::RenderParams data(uint32_t id) {
        return engine::RenderParams{{"layout", std::string("midTop")},
                                    {"touchBeginClose", true},
                                    {"alpha", 0.0},
                                    {"id", std::to_string(id)}};
    }
    // Plays the server's answer by firing the event directly, with no bytes decoded. The id must
    // be that of the object just opened; kingdom and position repeat the values set in object().
    static void cityDetail(uint32_t id, uint32_t captives) {
        auto vo = std::make_shared<game::MapBuildDataReceiveVo>();
        vo->i64MapDataID = game::UInt64(id, 0);
        // The angle brackets put a name through the pop-up that HTML text would take for a tag.
        vo->sUserName = "Harrow<gate>";
        vo->sAllianceAbbr = "WLF";
        vo->sAllianceName = "Wolves";
        vo->i64Score = game::UInt64(123456, 0);
        vo->i64KillNum = game::UInt64(789, 0);
        vo->nServerGroup = 2;
        vo->nPosX = 120;
        vo->nPosY = 400;
        vo->nCaptyreHeroCount = captives;
        vo->i64RewordMoney = game::UInt64(5000, 0);
        vo->nEmbassySize = 100;
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_BUILD_DATA, vo);
    }
    // Render is the content of the pop-up and Frame the class whose create() builds it, so the
    // cities and the garrison share one Frame and the resource points another.
    template <typename Render, typename Frame>
    void open(uint32_t id) {
        game::Suspend::showRender([] { return Frame::template create<Render>(); }, data(id));
    }

    // The layer handed to Suspend in use(); a pop-up is in the picture only because shoot() puts
    // this layer on the stage.
    std::shared_ptr<rt::Sprite> pops;
};

TEST_F(MapPopupPicturesTest, CityGarrisonAndResourcePopUpsAtTwoAspectClasses) {
    for (const char* code : {"43", "169"}) {
        SCOPED_TRACE(code);
        // Starts at the first aspect, so the pointer is valid even if no code matches. The loop
        // variable below is a reference, so its address points into kAspects and not at a copy.
        const citypanel::Aspect* aspect = &citypanel::kAspects.front();
        for (const auto& a : citypanel::kAspects)
            if (std::string(a.code) == code) aspect = &a;
        use(*aspect);

        // Kind 3 is used for the cities, 4 for the garrison and 1 for the resource points. The ids
        // differ from case to case, so an answer can be meant for one object only.
        object(501, 3, 0);
        open<game::MapBuildNullRender, game::MapBuildDataRender>(501);
        cityDetail(501, 2);
        shoot(*aspect, "city-foreign");

        object(505, 3, 4);
        open<game::MapBuildApplyRender, game::MapBuildDataRender>(505);
        cityDetail(505, 0);
        shoot(*aspect, "city-apply");

        object(502, 3, 5);
        open<game::MapBuildAllianceRender, game::MapBuildDataRender>(502);
        cityDetail(502, 0);
        shoot(*aspect, "city-ally");

        // The render class named in open() decides which pop-up is drawn, so this one is the own
        // city's although object() gave it owner 99.
        object(506, 3, 0);
        open<game::MapBuildSelfRender, game::MapBuildDataRender>(506);
        cityDetail(506, 0);
        shoot(*aspect, "city-own");

        object(503, 4, 0);
        open<game::MapGarrisonOtherRender, game::MapBuildDataRender>(503);
        cityDetail(503, 0);
        shoot(*aspect, "garrison-other");

        object(504, 1, 0)->i64Owner = game::UInt64();
        open<game::MapResourceNullRender, game::MapResourceDataRender>(504);
        auto detail = std::make_shared<game::MapResourceDataReceiveVo>();
        detail->i64MapDataID = game::UInt64(504, 0);
        detail->nLeftCapa = 4200;
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
        shoot(*aspect, "resource-free");

        object(508, 1, 0);
        open<game::MapResourceOtherRender, game::MapResourceDataRender>(508);
        // The answer of the free point is used again with a new id and an owner, so its nLeftCapa
        // of 4200 carries over.
        detail->i64MapDataID = game::UInt64(508, 0);
        detail->idOwner = 99;
        detail->sUserName = "Wolfhall";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
        shoot(*aspect, "resource-other");

        object(507, 1, 0)->sType = 6;
        open<game::MapResourceSelfRender, game::MapResourceDataRender>(507);
        // A new answer object, so that nothing set for the two points before is carried into the
        // own one.
        auto gathering = std::make_shared<game::MapResourceDataReceiveVo>();
        gathering->i64MapDataID = game::UInt64(507, 0);
        gathering->nLeftCapa = 900;
        gathering->nTotalCapa = 300;
        gathering->nCollectSpeed = 25000;
        gathering->nCollectStartTime = 1;
        gathering->idOwner = 77;
        gathering->sUserName = "Harrowgate";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, gathering);
        shoot(*aspect, "resource-own-gold");
    }
}

TEST_F(MapPopupPicturesTest, TheOwnAllianceCastlePanelAtTwoAspectClasses) {
    for (const char* code : {"43", "169"}) {
        SCOPED_TRACE(code);
        const citypanel::Aspect* aspect = &citypanel::kAspects.front();
        for (const auto& a : citypanel::kAspects)
            if (std::string(a.code) == code) aspect = &a;
        // Only the aspect matters here: the panel goes on its own stage, and pops stays empty.
        use(*aspect);
        auto panel = engine::Mediator::create<game::MapAllianceMyCityMediator>();
        auto skin = panel->skin();
        ASSERT_TRUE(skin);
        auto stage = std::make_shared<rt::Stage>(aspect->width, aspect->height, 0x305030);
        stage->addChild(skin->show());
        testsupport::OffscreenRender screen(int(aspect->width), int(aspect->height));
        screen.render(*stage);
        screen.saveIfAsked(std::string("castle-own-") + aspect->code);
        // A shell: three rows, no action button; its close button on the stage.
        EXPECT_EQ(skin->list->datas().size(), 3u);
        EXPECT_FALSE(skin->upBtn->visible());
        EXPECT_FALSE(skin->dispBtn->visible());
        // Measured in stage coordinates; the left, right and top edges are checked.
        const rt::Rectangle close = skin->closeBtn->getBounds(stage.get());
        EXPECT_GE(close.x, 0);
        EXPECT_LE(close.x + close.width, aspect->width);
        EXPECT_GE(close.y, 0);
        panel->dipsose();
    }
}

}  // namespace
