// The hero equipment screen of one slot: the order of its pieces, what the
// wear/remove and gem buttons send or open, and how it follows the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../city/panel/PanelFinger.h"
#include "../forge/view/ForgeViewFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IHeroEquip.h"
#include "game/module/forge/interfaces/IHeroEquipDel.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/hero/view/heroEquip/HeroEquipDeatilPage.h"
#include "game/module/hero/view/heroEquip/HeroEquipListItem.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "game/module/hero/view/heroEquip/HeroEquipPage.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using Skin = game::HeroEquipSkin;

// The weapon slot of the hero screen.
constexpr uint32_t WEAPON_SLOT = 1;

// Puts pieces in the store, opens the real screen for the weapon slot and works it by pressing
// named buttons. The helpers look the open panel up again on every call, so they stay correct
// after a close, a reopen or a refresh.
class HeroEquipScreenTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked for
        // here before anything is built on a stage that may not be ready.
        if (IsSkipped()) return;
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        // The toast list is static and would otherwise carry over from an earlier test into
        // lastToast.
        game::HintView::resetForTests();
    }
    void TearDown() override {
        // The finger was built from the base's windows and alerts and calls frame() through this,
        // so it goes before the base tears them down.
        finger.reset();
        ForgeViewFixture::TearDown();
    }
    // Three weapons, the second worn.
    void threeWeapons() {
        // Listed in id order, with the worn piece in the middle, so the screen's order 2, 1, 3
        // cannot come from the order of insertion.
        piece(1, WEAPON);
        piece(2, WEAPON, 1);
        piece(3, LOW_WEAPON);
    }
    // The pieces must be in place before this call. A failed ASSERT in here returns only from
    // open(), and the calling test goes on.
    void open() {
        game::openForgePanel(engine::Mediator::create<game::HeroEquipMediator>(WEAPON_SLOT));
        finger->settle();
        ASSERT_TRUE(screen());
    }
    // Null while the screen is closed, which the tests also use to see whether it has closed.
    static std::shared_ptr<Skin> screen() {
        auto panel = openPanel<game::HeroEquipMediator>();
        return panel ? panel->skin() : nullptr;
    }
    // Needs the screen to be open. The cast gives null for an index without such a row, hence the
    // ASSERT before the rows are first used.
    static std::shared_ptr<game::HeroEquipListItem> row(int index) {
        return std::dynamic_pointer_cast<game::HeroEquipListItem>(
            screen()->page()->list()->getItemByIndex(index));
    }
    static std::string wearLabel() { return screen()->buttons()[Skin::WEAR]->text(); }
    // The equipment requests written: [action, piece low word].
    static std::vector<std::pair<uint32_t, uint32_t>> sent(const nettest::LoopbackGameConnection& server,
                                                           size_t count) {
        // Keeps the frames whose type, in bytes 2 and 3 with the low byte first, is 5032: bytes
        // 168 and 19 give 168 + 19 * 256. The length is tested first so that bytes 24 to 27 exist.
        // The last byte is made unsigned before its shift by 24, as a value above 127 would
        // overflow an int.
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& f : server.frames(count))
            if (f.size() >= 28 && (f[2] | f[3] << 8) == 5032)
                out.emplace_back(f[4] | f[5] << 8, f[24] | f[25] << 8 | f[26] << 16 | uint32_t(f[27]) << 24);
        return out;
    }
    static std::string lastToast() {
        const auto& toasts = game::HintView::saveArray();
        return toasts.empty() ? std::string() : toasts.back().words;
    }

    std::unique_ptr<citypanel::PanelFinger> finger;
};

// The button's label depends on the selected piece: remove for the worn piece 2, wear for piece 1
// once its row is pressed. The tick shows what is worn and the mark what is selected, so only the
// mark moves.
TEST_F(HeroEquipScreenTest, TheWornPieceComesFirstWithItsTickAndTheButtonFollowsTheSelection) {
    threeWeapons();
    open();
    EXPECT_EQ(screen()->ids(), (std::vector<std::string>{"2", "1", "3"}));
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_TRUE(row(0)->ticked());
    EXPECT_FALSE(row(1)->ticked());
    EXPECT_TRUE(row(0)->marked());
    EXPECT_EQ(wearLabel(), game::languageText("heroAndSkill.hero.unloadEquip"));
    ASSERT_TRUE(finger->press("heroEquipRow1"));
    EXPECT_FALSE(row(0)->marked());
    EXPECT_TRUE(row(1)->marked());
    EXPECT_EQ(screen()->page()->showIndex(), 1);
    EXPECT_EQ(screen()->selected()->i64ID.toString(), "1");
    EXPECT_EQ(wearLabel(), game::languageText("heroAndSkill.hero.loadEquip"));
}

TEST_F(HeroEquipScreenTest, WearingChecksTheHeroLevelAndRemovingSendsAtOnceThenBothClose) {
    // The expected requests are pairs of action and piece id: 5 wears and 6 removes. An empty list
    // means that nothing may be sent.
    struct Case {
        const char* what;
        uint32_t heroLevel;
        const char* row;  // null: the first row, the worn piece
        std::vector<std::pair<uint32_t, uint32_t>> sent;
        bool toast;
    };
    // The weapon needs level 10, so 9 and 10 lie on either side of the limit. The worn piece is
    // removed at hero level 1, which shows that removing does not ask for the level.
    const Case cases[] = {
        {"hero level 9 below 10: the toast, nothing sent", 9, "heroEquipRow1", {}, true},
        {"hero level 10: the wear request alone", 10, "heroEquipRow1", {{5, 1}}, false},
        {"the worn piece: the remove request", 1, nullptr, {{6, 2}}, false},
    };
    threeWeapons();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::CityData::player->hero.lev = c.heroLevel;
        // Clears the toast of the case before, which would otherwise be taken for one shown by
        // this case.
        game::HintView::resetForTests();
        open();
        if (c.row) {
            ASSERT_TRUE(finger->press(c.row));
        }
        // Made once the screen is open and the row chosen, and anew for each case, so that its
        // frames come from the press that follows.
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::WEAR]));
        EXPECT_EQ(sent(server, c.sent.size()), c.sent);
        EXPECT_EQ(lastToast(), c.toast ? game::languageText("tempWord143") : std::string());
        EXPECT_EQ(screen() != nullptr, c.toast) << "the screen closes after a request";
        // The refused case leaves its screen open, so it is closed here and every case starts from
        // a new one.
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(HeroEquipScreenTest, TheDetailSplitsEconomyFromWarAttributes) {
    // The store hands out const rows, so the weapon's row is changed in place through the cast.
    // This has to happen before open(), which builds the lines from it.
    auto star = const_cast<game::ItemStarAttrCfgVo*>(store->itemStarAttr.get(WEAPON).get());
    star->attr_type1 = 2075;
    star->attr_data1 = 250;
    star->attr_type2 = 2301;
    star->attr_data2 = 1000;
    star->attr_type3 = 2127;
    star->attr_data3 = 300;
    piece(1, WEAPON);
    open();
    const auto& detail = *screen()->detail();
    EXPECT_EQ(detail.column(0).size(), 2u) << "2075 and 2301";
    EXPECT_EQ(detail.column(1).size(), 1u) << "2127";
    EXPECT_EQ(detail.level()->text(), game::languageText("tempWord142") + "10");
    EXPECT_EQ(detail.ribbon()->text(), game::TypeTexts::dbName("equipName110001"));
    // Reads the second child of a line as its value text. A line built in another way gives an
    // empty string, so the comparison fails instead of a null pointer being followed.
    auto value = [](const std::shared_ptr<rt::DisplayObject>& line) {
        auto sprite = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(line);
        auto text = sprite ? std::dynamic_pointer_cast<engine::JTextField>(sprite->getChildAt(1)) : nullptr;
        return text ? text->text() : std::string();
    };
    // Values are stored in hundredths of a percent: 250 reads 2.5, and 1000 reads 10 without a
    // decimal part.
    EXPECT_EQ(value(detail.column(0)[0]), "+2.5%");
    EXPECT_EQ(value(detail.column(0)[1]), "+10%");
    EXPECT_EQ(value(detail.column(1)[0]), "+3%");
}

TEST_F(HeroEquipScreenTest, AtEverySizeTheLevelNeededReadsOnOneLineBetweenTheNameAndTheQuality) {
    piece(1, WEAPON);
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the screen opens, so the layout is made for it.
        useAspect(aspect);
        open();
        const auto& detail = *screen()->detail();
        const auto& level = *detail.level();
        // One line of text is about as high as its font size and two are about twice that, so 1.5
        // times the size separates them: for size 20 the limit is 30.
        EXPECT_LT(level.textHeight(), 1.5 * level.fontSize()) << level.text() << ": one line";
        EXPECT_LE(level.textWidth(), level.width()) << "inside its box";
        // The half unit here and below allows for rounding in the layout.
        EXPECT_LE(detail.ribbon()->x() + detail.ribbon()->width(), level.x() + 0.5) << "right of the name";
        EXPECT_LE(level.x() + level.width(), detail.width() / 2 + 0.5) << "left of the quality box";
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// After a refresh the selection is given up, not carried over to the same piece: the mark returns
// from row 2 to row 0, which holds the worn piece 2 again.
TEST_F(HeroEquipScreenTest, ARefreshMarksRowZeroAgainAndShowsTheFirstPiece) {
    threeWeapons();
    open();
    ASSERT_TRUE(finger->press("heroEquipRow2"));
    EXPECT_EQ(screen()->page()->showIndex(), 2);
    game::InterFaceManager::getInstance().update(&game::IHeroEquip::update);
    finger->settle();
    EXPECT_EQ(screen()->page()->showIndex(), 0);
    EXPECT_TRUE(row(0)->marked());
    EXPECT_FALSE(row(2)->marked());
    EXPECT_EQ(screen()->selected()->i64ID.toString(), "2");
    EXPECT_EQ(wearLabel(), game::languageText("heroAndSkill.hero.unloadEquip"));
}

TEST_F(HeroEquipScreenTest, TheGemButtonOpensTheInlayOfTheSelectionAndADeletionClosesIt) {
    threeWeapons();
    open();
    ASSERT_TRUE(finger->press("heroEquipRow1"));
    ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::GEMS]));
    // Row 1 holds piece 1, while the worn piece 2 is in row 0, so the id tells whether the
    // selection was passed on or merely the first row.
    auto inlay = openPanel<game::EquipGemstoneMediator>();
    ASSERT_TRUE(inlay);
    EXPECT_EQ(inlay->skin()->pieceId(), "1");
    game::InterFaceManager::getInstance().update(&game::IHeroEquipDel::updateDel);
    frame();
    EXPECT_FALSE(openPanel<game::EquipGemstoneMediator>());
    EXPECT_TRUE(screen()) << "the equipment screen stays";
}

// The constant is a string that has to equal the name derived from the class. Renaming the class
// without it would leave the forge asking for a panel that does not exist.
TEST_F(HeroEquipScreenTest, TheForgeClosesTheScreenByItsClassName) {
    EXPECT_EQ(engine::Mediator::classNameOf<game::HeroEquipMediator>(), game::HERO_EQUIP_PANEL);
}

}  // namespace
