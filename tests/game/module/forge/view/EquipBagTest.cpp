// The equipment bag: the grid by tab and capacity, the bar that enlarges
// the bag, and what a tap on a cell opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/JTextField.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagPage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"

namespace {

using Grid = game::ForgeEquipBagDetailPage;

class EquipBagTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        if (IsSkipped()) return;
        game::ForgeGemInlay::open = [this](const std::string& id) { inlays.push_back(id); };
    }
    void TearDown() override {
        finger.reset();
        if (page) page->dispose();
        page.reset();
        game::ForgeGemInlay::resetForTests();
        ForgeViewFixture::TearDown();
    }
    void open() {
        page = engine::ViewBaseSkin::create<game::ForgeEquipBagPage>(600, 560);
        windows->addChild(page);
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
    }
    // `count` pieces: weapons, every third a helmet.
    static void pieces(uint32_t count) {
        for (uint32_t i = 1; i <= count; ++i) piece(i, i % 3 == 0 ? HELMET : WEAPON);
    }
    size_t piecesShown() const {
        size_t shown = 0;
        for (const auto& cell : page->grid()->cells()) shown += cell->touchable();
        return shown;
    }
    void tab(size_t index) { ASSERT_TRUE(finger->press("equipBagTab" + std::to_string(index))); }

    std::shared_ptr<game::ForgeEquipBagPage> page;
    std::unique_ptr<citypanel::PanelFinger> finger;
    std::vector<std::string> inlays;
};

TEST_F(EquipBagTest, TheFirstTabShowsTheCapacityAndTheKindTabsEveryPieceOfTheirKind) {
    struct Case {
        const char* what;
        uint32_t pieces;
        size_t tab;
        size_t cells, shown;
        bool unlockBar, emptyText;
    };
    const Case cases[] = {
        {"capacity 20 with 5 pieces", 5, 0, 20, 5, true, false},
        {"capacity 20 with 23 pieces: the first 20", 23, 0, 20, 20, true, false},
        {"the weapons of 23", 23, 1, 16, 16, false, false},
        {"the helmets of 23", 23, 4, 7, 7, false, false},
        {"no rings", 23, 5, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::EquipInfoData::getInstance().removeAllEquipInfoVo();
        pieces(c.pieces);
        open();
        tab(c.tab);
        EXPECT_EQ(page->grid()->subType(), int(c.tab));
        EXPECT_EQ(page->grid()->cells().size(), c.cells);
        EXPECT_EQ(piecesShown(), c.shown);
        EXPECT_EQ(page->grid()->unlockBar() != nullptr, c.unlockBar);
        EXPECT_EQ(page->grid()->emptyText() != nullptr, c.emptyText);
        if (c.emptyText) {
            EXPECT_EQ(page->grid()->emptyText()->text(), game::languageText("forge.NoforgeEquip"));
        }
        finger.reset();
        page->dispose();
        page.reset();
    }
}

TEST_F(EquipBagTest, FiveRowsOfFourThenTheBarBelowTheGrid) {
    pieces(5);
    open();
    const auto& cells = page->grid()->cells();
    ASSERT_EQ(cells.size(), 20u);
    const double gap = (600 - 4 * game::HeroEquipUnit::SIZE) / 5;
    EXPECT_DOUBLE_EQ(cells[5]->x(), gap + (game::HeroEquipUnit::SIZE + gap));
    EXPECT_DOUBLE_EQ(cells[19]->y(), 10 + (game::HeroEquipUnit::SIZE + 10) * 4);
    EXPECT_DOUBLE_EQ(page->grid()->unlockBar()->y(), cells[19]->y() + game::HeroEquipUnit::SIZE + 20);
}

TEST_F(EquipBagTest, TheBarOpensTheBagItemsAndAWiderBagRebuildsTheGrid) {
    pieces(5);
    open();
    page->grid()->setVerticalScrollPosition(page->grid()->maxVerticalScrollPosition());
    finger->settle();
    // The whole bar takes the tap, its mirrored half as well.
    for (const char* name : {Grid::UNLOCK_HALF_NAMES[1], Grid::UNLOCK_HALF_NAMES[0], Grid::UNLOCK_NAME}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(finger->press(name));
        auto items = openPanel<game::UseItemMediator>();
        ASSERT_TRUE(items);
        EXPECT_EQ(items->sort(), Grid::ADD_EQUIP_SIZE);
        if (std::string(name) == Grid::UNLOCK_NAME) break;
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(items));
        frame();
        finger->settle();
    }
    game::CityData::player->equipBagNum = 24;
    game::InterFaceManager::getInstance().update(&game::IForgeEquip::update);
    EXPECT_EQ(page->grid()->cells().size(), 24u);
}

TEST_F(EquipBagTest, APieceOpensItsInlayAndAnEmptyCellOrAGonePieceNothing) {
    pieces(2);
    open();
    ASSERT_TRUE(finger->press("equipBagPiece2"));
    EXPECT_EQ(inlays, std::vector<std::string>{"2"});
    EXPECT_FALSE(page->grid()->cells()[5]->touchable()) << "an empty cell takes no taps";
    game::EquipInfoData::getInstance().findAndRemoveEquipInfoVo("1");
    ASSERT_TRUE(finger->press("equipBagPiece1"));
    EXPECT_EQ(inlays, std::vector<std::string>{"2"}) << "the piece left before the grid was rebuilt";
}

TEST_F(EquipBagTest, PressingTheSelectedTabAgainKeepsTheGrid) {
    pieces(3);
    open();
    const auto before = page->grid()->cells();
    tab(0);
    EXPECT_EQ(page->grid()->cells(), before);
}

}  // namespace
