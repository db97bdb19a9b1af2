// The forge catalogue: the line chooser, the kinds and the bands panels,
// with their locks, level ranges, red names and makeable counts, down to
// the order screen.

#include <gtest/gtest.h>

#include <string>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/configs/StageConstants.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailListItem.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubListItem.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"
#include "game/net/core/LanguageText.h"
#include "support/RenderTestSupport.h"

namespace {

using game::languageText;

// The first object of that name under `root`, depth first.
rt::DisplayObjectPtr named(const rt::DisplayObjectPtr& root, const std::string& name) {
    // A null root is a plain miss, so the recursion can hand over any child without checking it
    // first.
    if (!root) return nullptr;
    // The root is tested before its children, so an outer object wins over one of the same name
    // inside it.
    if (root->name() == name) return root;
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root);
    // A leaf that did not match ends this branch of the search; the loop below then goes on with
    // its next sibling.
    if (!container) return nullptr;
    for (int i = 0; i < container->numChildren(); ++i)
        if (auto found = named(container->getChildAt(i), name)) return found;
    return nullptr;
}

// Each opening of the forge gets a finger of its own. The tests close all panels between cases and
// call openForge again, so no case works with the panels or the finger of the one before.
class ForgeCatalogueTest : public forgetest::ForgeViewFixture {
protected:
    void openForge() {
        // The catalogue is the forge window's first page.
        game::openForgePanel(engine::Mediator::create<game::ForgeDetailMediator>(0u));
        // The frame runs before the finger is made, so the new finger meets a window that has
        // already been through one.
        frame();
        finger.reset();  // a finger leaving takes the layers off its stage
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
    }
    void TearDown() override {
        // The finger was built on the fixture's windows and alerts, so it goes before the base
        // class tears down. Resetting it is harmless when a test never opened the forge.
        finger.reset();
        ForgeViewFixture::TearDown();
    }
    std::unique_ptr<citypanel::PanelFinger> finger;
};

// The lock must show the same way in five places: the page's flag, the condition text in the
// label, its colour, the padlock and the press. A fortress at 15 that is being raised to 16 still
// counts as 15, so a running upgrade must not close the line again.
TEST_F(ForgeCatalogueTest, ArtifactsOpenWithAFortressOfLevelFifteen) {
    struct Case {
        const char* what;
        uint32_t fortress;
        bool building;
        bool locked;
    };
    const Case cases[] = {
        {"level 14", 14, false, true},
        {"level 15", 15, false, false},
        {"level 15 on its way to 16", 15, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level and status are written before the window opens, because the page is made anew for
        // each case and is read straight after opening.
        slot(1)->level = c.fortress;
        slot(1)->status = c.building ? 2 : 0;
        openForge();
        auto forge = openPanel<game::ForgeDetailMediator>();
        ASSERT_TRUE(forge);
        auto catalogue = std::dynamic_pointer_cast<game::ForgeEquipListPage>(forge->skin()->page());
        ASSERT_TRUE(catalogue);
        const auto& page = *catalogue;
        EXPECT_EQ(page.artifactsLocked(), c.locked);
        const std::string label = page.labels()[1]->htmlText();
        // Text and colour are compared with the lock in both directions: a locked entry must carry
        // them and an open one must not.
        EXPECT_EQ(label.find(languageText("forge.artifactOpenCondition")) != std::string::npos, c.locked)
            << label;
        EXPECT_EQ(label.find(game::ForgeEquipListPage::CONDITION_COLOUR) != std::string::npos, c.locked);
        loads();
        EXPECT_EQ(bool(page.padlock()), c.locked) << "the padlock over the loaded picture";
        // The press has to land on the entry in both states. Whether the kinds panel opens
        // afterwards is what tells a locked entry from an open one.
        ASSERT_TRUE(finger->press(game::ForgeEquipListPage::ENTRY_NAMES[1]));
        EXPECT_EQ(bool(openPanel<game::ForgeEquipListDetailMediator>()), !c.locked)
            << "a locked entry is inert";
        // Without this a kinds panel opened by the artifacts entry would still be found after the
        // next press and would hide a failure there.
        engine::PanelManager::instance().removeAllPanel();
        openForge();
        ASSERT_TRUE(finger->press(game::ForgeEquipListPage::ENTRY_NAMES[0]));
        EXPECT_TRUE(openPanel<game::ForgeEquipListDetailMediator>()) << "normal equipment always opens";
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(ForgeCatalogueTest, TheTallyOpensWithAForgeOfLevelTwentyOneInBothLines) {
    slot(1)->level = 15;
    for (uint32_t line : {0u, 1u})
        for (uint32_t forgeLevel : {20u, 21u}) {
            SCOPED_TRACE(std::to_string(line) + " " + std::to_string(forgeLevel));
            // The building records of the previous pass are dropped and set up again, which is why
            // the fortress level is written a second time below.
            game::CityData::cityDataFull->buildData.clear();
            city();
            slot(1)->level = 15;
            record(9, 5, forgeLevel, 1009);
            game::CityData::player->hero.lev = 20;
            openForge();
            ASSERT_TRUE(finger->press(game::ForgeEquipListPage::ENTRY_NAMES[line]));
            auto kinds = openPanel<game::ForgeEquipListDetailMediator>();
            ASSERT_TRUE(kinds);
            finger->settle();
            // Index 6 is the seventh row. The cast yields null when the list has no item for it at
            // the present scroll position, and the branch below then scrolls and asks again.
            auto tally = std::dynamic_pointer_cast<game::ForgeEquipListDetailListItem>(
                std::static_pointer_cast<game::ForgeEquipListDetailSkin>(kinds->panel())
                    ->list()
                    ->getItemByIndex(6));
            if (!tally) {
                // Scroll the list down to the last row.
                std::static_pointer_cast<game::ForgeEquipListDetailSkin>(kinds->panel())->list()->goBottom();
                finger->settle();
                tally = std::dynamic_pointer_cast<game::ForgeEquipListDetailListItem>(
                    std::static_pointer_cast<game::ForgeEquipListDetailSkin>(kinds->panel())
                        ->list()
                        ->getItemByIndex(6));
            }
            ASSERT_TRUE(tally);
            const bool locked = forgeLevel < 21;
            EXPECT_EQ(tally->locked(), locked);
            EXPECT_EQ(
                tally->label()->htmlText().find(languageText("forge.hufuOpenCondition")) != std::string::npos,
                locked);
            // The row's handler is called directly, so the result does not depend on where the row
            // stands on the screen after scrolling.
            tally->onClick();
            EXPECT_EQ(bool(openPanel<game::ForgeEquipListDetailSubMediator>()), !locked);
            engine::PanelManager::instance().removeAllPanel();
        }
}

TEST_F(ForgeCatalogueTest, BandsLeaveOutEmptyOnesAndNamesShowLevelAndMakeableCount) {
    equipment(120002, 1, 1, 600);  // a helmet in band 0: band 1 stays empty
    recipe(120002, {{IRON, 7}}, 500);
    // The reset follows the added helmet and its recipe and comes before the first panel, so the
    // catalogue is asked for its bands with both in place.
    game::ForgeLogic::resetForTests();
    // With 6 iron and 2 leather the weapon (3 iron, 1 leather) can be made min(6/3, 2/1) = 2 times
    // and the low weapon (2 iron) 6/2 = 3 times. The helmet asking for 7 iron cannot be made, so
    // it shows no count.
    held(1, IRON, 6);
    held(2, LEATHER, 2);
    game::CityData::player->hero.lev = 24;
    openForge();
    struct Kind {
        uint32_t type;
        std::vector<std::string> headers;
    };
    const std::string lev = languageText("forge.requesrHeroLev");
    // Kind 3 has pieces in bands 0 and 2 alone, so its second row must read 20-29 and not 10-19. A
    // row's index in the list is therefore not its band number.
    for (const Kind& k : {Kind{3, {"(" + lev + "0-9)", "(" + lev + "20-29)"}},
                          Kind{0, {"(" + lev + "0-9)", "(" + lev + "10-19)"}}}) {
        SCOPED_TRACE(k.type);
        auto bands = engine::Mediator::create<game::ForgeEquipListDetailSubMediator>(k.type, 0);
        game::openForgePanel(bands);
        frame();
        auto& list = *std::static_pointer_cast<game::ForgeEquipListDetailSubSkin>(bands->panel())->list();
        // The size is asserted first because the loop indexes the list by the number of expected
        // headers.
        ASSERT_EQ(list.items().size(), k.headers.size());
        for (size_t i = 0; i < k.headers.size(); ++i) {
            auto row = std::dynamic_pointer_cast<game::ForgeEquipListDetailSubListItem>(list.items()[i]);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->header()->text(), k.headers[i]);
        }
        engine::PanelManager::instance().removeAllPanel();
        openForge();
    }
    struct Piece {
        uint32_t type, kind, id;
        bool red;
        std::string count;
    };
    const Piece pieces[] = {
        {3, 3, HELMET, true, ""},         // level 25 over a hero of 24; its weapon is not owned
        {3, 3, 120002, false, ""},        // 7 iron needed, 6 held
        {0, 0, WEAPON, false, "(2)"},     // 3 iron and 1 leather, twice
        {0, 0, LOW_WEAPON, false, "(3)"}  // 2 iron, three times
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.id);
        auto bands = engine::Mediator::create<game::ForgeEquipListDetailSubMediator>(p.type, 0);
        game::openForgePanel(bands);
        frame();
        finger->settle();
        // The tile is found by its object name, which holds the piece's id, so the lookup does not
        // depend on the band or position it is drawn in.
        auto tile = std::dynamic_pointer_cast<game::ForgeUint>(
            named(bands->view(), "forgePiece" + std::to_string(p.id)));
        ASSERT_TRUE(tile);
        const std::string caption = tile->txt()->htmlText();
        // The comparison works both ways: a piece within the hero's level must not be red, even
        // when its materials are short, as with 120002.
        EXPECT_EQ(tile->txt()->color() == game::ForgeEquipListDetailSubListItem::NAME_RED, p.red) << caption;
        const std::string makeable = game::ForgeEquipListDetailSubListItem::MAKEABLE_COLOUR;
        // With no count expected, the count's colour must not occur anywhere in the caption, which
        // also rules out a count of zero.
        if (p.count.empty()) {
            EXPECT_EQ(caption.find(makeable), std::string::npos) << caption;
        } else {
            EXPECT_NE(caption.find("<font color='" + makeable + "'>" + p.count + "</font>"),
                      std::string::npos)
                << caption;
            // The count reads on what the caption stands on.
            testsupport::OffscreenRender screen{int(engine::StageConstants::stageWidth),
                                                int(engine::StageConstants::stageHeight)};
            // The whole stage is drawn off screen, and the colour behind the caption is taken from
            // the caption's bounds in stage coordinates, so the picture and the bounds share one
            // origin.
            screen.render(finger->stage());
            const uint32_t ground =
                testsupport::groundColour(screen, tile->txt()->getBounds(&finger->stage()));
            // The first character of the colour is the hash sign; it is cut off so that the rest
            // can be read as a hexadecimal number.
            EXPECT_GE(
                testsupport::contrastRatio(uint32_t(std::stoul(makeable.substr(1), nullptr, 16)), ground),
                3.0)
                << makeable << " on #" << std::hex << ground;
        }
        // Neither a red name nor a missing count blocks the tap: all four pieces must lead to
        // their order screen.
        ASSERT_TRUE(finger->press("forgePiece" + std::to_string(p.id)));
        auto orderScreen = openPanel<game::ForgeEquipListDetailSubInfoMediator>();
        ASSERT_TRUE(orderScreen);
        ASSERT_TRUE(orderScreen->skin()->row());
        EXPECT_EQ(orderScreen->skin()->row()->id, p.id) << "the order screen of the piece tapped";
        engine::PanelManager::instance().removeAllPanel();
        openForge();
    }
}

}  // namespace
