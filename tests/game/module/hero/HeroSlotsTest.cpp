// The hero screen's equipment slots, pressed and read as a player would:
// colour frames and the kinds' empty frames, the gem sockets and their
// fourth socket's research, the arrows, the artifact's life with the
// academy bonus counting down each second while worn, and another player's
// read-only slots. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/suspend/JtipsAlertRender.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/HeroNormalView.h"
#include "game/module/hero/view/HeroSkin.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "runtime/app/Clock.h"

namespace {

// Slot indexes of the kinds, in the screen's order.
constexpr size_t HELMET = 0, WEAPON = 1, RING = 3;
// Every test starts with the server clock here. setSeverTime is given this times 1000, while a
// piece's end is written in plain seconds, so NOW_SECONDS + 3600 is an hour ahead.
constexpr int64_t NOW_SECONDS = 1'000'000;

class HeroSlotsTest : public herotest::HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here before the rows below are added.
        if (IsSkipped()) return;
        game::HeartBeat::resetForTests();
        game::HeartBeat::getInstance().setSeverTime(NOW_SECONDS * 1000);
        equipment(110001, 3, 3600);  // a green weapon, an artifact of an hour
        equipment(110002, 4, 0);     // a blue weapon
        equipment(120001, 2, 0);     // a white helmet
        gem(200001);
        gem(240001);
    }
    // The data holders are reached through getInstance and outlive a test, so pieces, researches
    // and the set time are cleared here lest the next test start with them.
    void TearDown() override {
        game::EquipInfoData::getInstance().dataDispose();
        game::TechInfoData::getInstance().dataDispose();
        game::HeartBeat::resetForTests();
        HeroScreenFixture::TearDown();
    }
    // The icon repeats the type, which is why type 110001 is expected as "equip/110001.img". Life
    // is in seconds, and 0 makes a piece without a life of its own. Each row has four gem holes,
    // so the fourth socket depends on research or a held gem, not on the row.
    void equipment(uint32_t type, uint32_t colour, uint32_t life) {
        game::EquipCfgVo row;
        row.id = type;
        row.catalog = "equip";
        row.icon = type;
        row.color = colour;
        row.gem_count = 4;
        row.life_span = life;
        store->equipment.add(type, row);
    }
    void gem(uint32_t type) {
        game::ItemStarAttrCfgVo row;
        row.type = type;
        row.catalog = "gem";
        row.icon = type;
        store->itemStarAttr.add(type, row);
    }
    // Gems are listed by hole, with 0 for an empty one, and an end of 0 means none is set yet.
    // Calling again with the same id updates that piece, as the ticking test does to give its
    // weapon an end. Only the low 32 bits of the id are kept.
    static void own(uint64_t id, uint32_t type, bool worn, std::vector<int32_t> gems = {}, double end = 0) {
        auto piece = std::make_shared<game::EquipInfoVo>();
        piece->i64ID = game::UInt64(uint32_t(id), 0);
        piece->idEquipType = type;
        piece->nAmount = 1;
        piece->nState = worn ? game::EquipInfoVo::STATE_WORN : game::EquipInfoVo::STATE_BAG;
        piece->nGemType = std::move(gems);
        piece->nEndTime = end;
        game::EquipInfoData::getInstance().upDateEquipInfo(piece);
    }
    // A research of one level granting `value` of the effect.
    void research(uint32_t tech, uint32_t effect = 0, uint32_t value = 0) {
        game::TechTreeUplevCfgVo row;
        row.techId = tech;
        row.level = 1;
        row.effecttype = effect;
        row.effectvalue = value;
        // The key is the research's id times 100 plus its level, so 9501 at level 1 is stored
        // under 950101. The level in the key, in the row and in the player's item below must
        // agree.
        store->techTreeUplev.add(int64_t{tech} * 100 + 1, row);
        auto item = std::make_shared<game::TechItemVo>();
        item->id = tech;
        item->level = 1;
        game::TechInfoData::getInstance().createTechList().push_back(item);
    }
    // Returns null when the panel did not open, so callers assert the view before using it. Pieces
    // and researches given before this call are on the slots at once; later ones need an
    // InterFaceManager update.
    std::shared_ptr<game::HeroNormalView> openOwn() {
        game::EquipInfoData::getInstance().isGetListBo = true;
        open(engine::Mediator::create<game::HeroMediator>());
        settle();
        auto panel = openPanel<game::HeroMediator>();
        return panel ? panel->heroView()->slotView() : nullptr;
    }
    // A finger on the slot of that name.
    static void press(const game::HeroNormalView& view, const std::string& name) {
        auto slot = view.getChildByName(name);
        // A failed assertion leaves only this helper, not the test that called it. Slot names are
        // "equip_" and the index, so "equip_3" is the ring.
        ASSERT_TRUE(slot) << name;
        slot->dispatchEventWith(engine::JUnit::TRIGGERED, true);
    }
    // The clock moves before the event goes out, so whoever handles the tick reads the later time.
    // No real time is waited for.
    static void second() {
        rt::Clock::advanceMs(1000);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
};

TEST_F(HeroSlotsTest, WornPiecesShowTheirFrameGemsArrowAndLifeAndEmptyKindsTheirOwnFrame) {
    own(1, 110001, true, {200001, 0, 240001, 240001}, NOW_SECONDS + 3600);
    // Colour 4 in the bag against the worn colour 3 is what raises the UP arrow. The unworn helmet
    // below has no worn rival and gives PLUS instead.
    own(2, 110002, false);
    own(3, 120001, false);
    // The academy adds half again to an artifact's life.
    research(9501, 2501, 5000);
    auto view = openOwn();
    ASSERT_TRUE(view);
    const auto& weapon = *view->slots()[WEAPON];
    EXPECT_EQ(weapon.colourFrameName(), "img_equipgreen");
    EXPECT_EQ(weapon.url(), "equip/110001.img");
    EXPECT_TRUE(weapon.arrowBo()) << "a blue weapon is in the bag";
    EXPECT_EQ(weapon.arrowSkin(), game::HeroEquipUnit::UP);
    EXPECT_EQ(weapon.iconVec()[0]->url(), "gem/200001.img");
    EXPECT_EQ(weapon.iconVec()[0]->name(), "icon_0");
    EXPECT_EQ(weapon.iconVec()[1]->url(), "") << "an empty hole stays empty";
    // Index 3 does hold gem 240001 here, so this shows that an own piece's gem alone does not open
    // the socket.
    EXPECT_FALSE(weapon.socketOpen(3)) << "the fourth socket's research is not done";
    EXPECT_FALSE(weapon.stripOnTop()) << "the loaded picture lies over the strip";
    ASSERT_TRUE(weapon.lifeText());
    // The academy's bonus would give 01:30:00. Once an end is set, the text is that end less the
    // present time, 3600 seconds.
    EXPECT_EQ(weapon.lifeText()->text(), "01:00:00") << "worn: the time left to its end";
    EXPECT_TRUE(weapon.counting());

    const auto& helmet = *view->slots()[HELMET];
    EXPECT_EQ(helmet.colourFrameName(), "img_equiphelmet") << "none worn: the kind's empty frame";
    EXPECT_EQ(helmet.url(), "");
    EXPECT_TRUE(helmet.arrowBo());
    EXPECT_EQ(helmet.arrowSkin(), game::HeroEquipUnit::PLUS);
    EXPECT_FALSE(view->slots()[RING]->arrowBo()) << "no ring owned";
    EXPECT_EQ(view->slots()[RING]->colourFrameName(), "img_equipring");

    // A finger on the helmet opens its equipment screen; on the ring, the tip.
    press(*view, "equip_0");
    frame();
    auto equip = openPanel<game::HeroEquipMediator>();
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->slotIndex(), HELMET);
    press(*view, "equip_3");
    frame();
    // Must stay an assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(engine::JAlert::openAlerts().empty());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<game::JtipsAlertRender>(engine::JAlert::openAlerts().back()->itemRender()));
    // The open alerts are kept statically, so one left open would still be listed in the next
    // test.
    engine::JAlert::closeAll();
}

TEST_F(HeroSlotsTest, AWornArtifactsLifeTicksEachSecondToItsEndAndShowsItsSpanUntilItHasOne) {
    own(1, 110001, true);
    research(9501, 2501, 5000);
    auto view = openOwn();
    ASSERT_TRUE(view);
    const auto& weapon = *view->slots()[WEAPON];
    ASSERT_TRUE(weapon.lifeText());
    // The effect's 5000 counts in ten-thousandths: 3600 + 3600 * 5000 / 10000 = 5400 seconds.
    EXPECT_EQ(weapon.lifeText()->text(), "01:30:00") << "3600 s with half again from the academy";
    EXPECT_FALSE(weapon.counting()) << "no end yet, nothing to count to";

    own(1, 110001, true, {}, NOW_SECONDS + 2);
    // The slots are refreshed through this call after the stored piece has changed. The text is
    // then asserted anew before it is read.
    game::InterFaceManager::getInstance().update(&game::IHeroEquip::update);
    ASSERT_TRUE(weapon.lifeText());
    EXPECT_EQ(weapon.lifeText()->text(), "00:00:02");
    EXPECT_TRUE(weapon.counting());
    second();
    EXPECT_EQ(weapon.lifeText()->text(), "00:00:01");
    second();
    // The end lies two seconds ahead, so the second tick reaches it and this third one passes it.
    // The text at exactly zero is left unchecked.
    second();
    EXPECT_EQ(weapon.lifeText()->text(), game::HeroEquipUnit::PAST);
    EXPECT_FALSE(weapon.counting()) << "past its end it stops";
}

TEST_F(HeroSlotsTest, TheFourthSocketOpensWithItsKindsResearch) {
    own(1, 110001, true, {200001, 0, 0, 240001});
    own(3, 120001, true);
    // No effect or value is given: the socket opens on the research's id and level alone.
    research(152);  // the weapon's
    auto view = openOwn();
    ASSERT_TRUE(view);
    const auto& weapon = *view->slots()[WEAPON];
    EXPECT_TRUE(weapon.socketOpen(3));
    EXPECT_EQ(weapon.iconVec()[3]->url(), "gem/240001.img");
    EXPECT_FALSE(view->slots()[HELMET]->socketOpen(3)) << "the helmet's research is 147";
    // Added with the screen already open, so the update that follows is needed before the helmet's
    // socket is read again.
    research(147);
    game::InterFaceManager::getInstance().update(&game::IHeroEquip::update);
    EXPECT_TRUE(view->slots()[HELMET]->socketOpen(3));
}

TEST_F(HeroSlotsTest, AnotherPlayersSlotsShowItsPiecesWithThePlainLifeAndNoArrows) {
    // This research belongs to the viewer. It is here to prove that it does not leak into the
    // other player's artifact life.
    research(9501, 2501, 5000);
    own(7, 120001, false);  // an own helmet in the bag: no arrow on another's screen
    open(engine::Mediator::create<game::HeroMediator>(game::UInt64(42, 0)));
    settle();
    auto panel = openPanel<game::HeroMediator>();
    ASSERT_TRUE(panel);
    // Hides the fixture's own store of configuration rows for the rest of this test; the name now
    // means the equipment data.
    auto& store = game::EquipInfoData::getInstance();
    store.beginOtherFrame(false, true);
    // Both pieces are weapons, so they compete for one slot. The tuples must have exactly the same
    // type for the list to be deduced, hence the u suffixes and the spelled-out vectors.
    for (auto [id, type, gems] : {std::tuple{1u, 110002u, std::vector<int32_t>{0, 0, 0, 240001}},
                                  std::tuple{2u, 110001u, std::vector<int32_t>{200001}}}) {
        auto piece = std::make_shared<game::EquipInfoVo>();
        piece->i64ID = game::UInt64(id, 0);
        piece->idEquipType = type;
        piece->nGemType = gems;
        store.updateOtherEquipInfo(piece);
    }
    game::InterFaceManager::getInstance().update(&game::IOtherHeroEquip::updateOtherHeroEquip);
    const auto& slots = panel->heroView()->slotView()->slots();
    const auto& weapon = *slots[WEAPON];
    EXPECT_EQ(weapon.url(), "equipment/110001.img") << "the last listed weapon, under equipment/";
    EXPECT_EQ(weapon.colourFrameName(), "img_equipgreen");
    ASSERT_TRUE(weapon.lifeText());
    EXPECT_EQ(weapon.lifeText()->text(), "01:00:00") << "no academy bonus for another player";
    // The weapon shown lists a single gem, so the open socket can only come from the first piece,
    // whose fourth hole holds 240001. No socket research is given in this test.
    EXPECT_TRUE(weapon.socketOpen(3)) << "the earlier piece held a fourth gem";
    for (const auto& slot : slots) {
        EXPECT_FALSE(slot->enabled());
        EXPECT_FALSE(slot->arrowBo());
    }
}

TEST_F(HeroSlotsTest, TheSlotsDrawAtTheWideAndTheTabletAspects) {
    own(1, 110001, true, {200001, 0, 240001, 240001}, NOW_SECONDS + 3600);
    own(2, 110002, false);
    own(3, 120001, true, {240001});
    useSampleTexts();
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        const auto& aspect = aspectOf(code);
        // Set before the screen opens, so that each pass builds its panel at the size it is drawn
        // at.
        useAspect(aspect);
        ASSERT_TRUE(openOwn());
        EXPECT_GT(testsupport::drawLayers({windows, alerts}, int(aspect.width), int(aspect.height), 0x101010,
                                          std::string("hero-slots-") + code),
                  3u);
        // The panel is removed and a frame run so that the next aspect opens a new screen instead
        // of meeting the old one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
