// The equipment bag: the grid by tab and capacity, the bar that enlarges
// the bag, and what a tap on a cell opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/JTextField.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/type/EquipColorType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipBagPage/EquipBagRow.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagPage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace {

using Grid = game::ForgeEquipBagDetailPage;

// Each test fills the equipment data, opens the bag page and taps it by element name through the
// finger. Opening a gem inlay is replaced by noting the piece's id, so a tap can be checked
// without the real panel.
class EquipBagTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        // A skip inside the base SetUp only returns from that method, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        game::ForgeGemInlay::open = [this](const std::string& id) { inlays.push_back(id); };
    }
    // The finger goes before the page it taps. The page may be null, since a skipped test never
    // opens one. The inlay hook captures this fixture and is reset before the fixture is gone.
    void TearDown() override {
        finger.reset();
        if (page) page->dispose();
        page.reset();
        game::ForgeGemInlay::resetForTests();
        ForgeViewFixture::TearDown();
    }
    // The page has to be in the window layer before the finger is made and settles, so that the
    // first tap finds it laid out.
    void open() {
        page = engine::ViewBaseSkin::create<game::ForgeEquipBagPage>(600, 560);
        windows->addChild(page);
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
    }
    // `count` pieces: weapons, every third a helmet.
    static void pieces(uint32_t count) {
        // Ids run from 1. Of 23 pieces, 3, 6 and so on up to 21 are helmets, which makes 7 helmets
        // and 16 weapons.
        for (uint32_t i = 1; i <= count; ++i) piece(i, i % 3 == 0 ? HELMET : WEAPON);
    }
    // Counts the cells that take taps. Empty cells take none, so the sum is the number of pieces
    // on show.
    size_t piecesShown() const {
        size_t shown = 0;
        for (const auto& cell : page->grid()->cells()) shown += cell->touchable();
        return shown;
    }
    // A failed ASSERT here ends only this helper; the calling test goes on with the tab it had.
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
    // The first tab has one cell for each place of the capacity, filled or not, and shows the bar.
    // A kind tab has one cell for each piece and no bar, and a kind without pieces shows a text
    // instead.
    const Case cases[] = {
        {"capacity 20 with 5 pieces", 5, 0, 20, 5, true, false},
        {"capacity 20 with 23 pieces: the first 20", 23, 0, 20, 20, true, false},
        {"the weapons of 23", 23, 1, 16, 16, false, false},
        {"the helmets of 23", 23, 4, 7, 7, false, false},
        {"no rings", 23, 5, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data outlives the page, so the pieces of the previous case are removed before the
        // next ones are added.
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
        // The same order as in TearDown; the next case opens a fresh page and finger.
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
    // Four cells across a width of 600 leave five equal gaps: one at each side and three between
    // the cells.
    const double gap = (600 - 4 * game::HeroEquipUnit::SIZE) / 5;
    // Where a cell stands in the grid's content: its row's place and its own in the row.
    auto left = [](const auto& cell) { return cell->parent()->x() + cell->x(); };
    auto top = [](const auto& cell) { return cell->parent()->y() + cell->y(); };
    // Cell 5 is the second cell of the second row, so one gap and one cell with its gap lie to its
    // left.
    EXPECT_DOUBLE_EQ(left(cells[5]), gap + (game::HeroEquipUnit::SIZE + gap));
    // Cell 19 is in the fifth row. The first row starts at 10 and each further one lies a cell and
    // 10 lower, so four such steps are added.
    EXPECT_DOUBLE_EQ(top(cells[19]), 10 + (game::HeroEquipUnit::SIZE + 10) * 4);
    // The bar starts 20 below the bottom edge of the last row.
    EXPECT_DOUBLE_EQ(page->grid()->unlockBar()->y(), top(cells[19]) + game::HeroEquipUnit::SIZE + 20);
}

TEST_F(EquipBagTest, TheBarOpensTheBagItemsAndAWiderBagRebuildsTheGrid) {
    pieces(5);
    open();
    // The bar stands below the last row, so the grid is scrolled to its end before the bar is
    // tapped.
    page->grid()->setVerticalScrollPosition(page->grid()->maxVerticalScrollPosition());
    finger->settle();
    // The whole bar takes the tap, its mirrored half as well.
    for (const char* name : {Grid::UNLOCK_HALF_NAMES[1], Grid::UNLOCK_HALF_NAMES[0], Grid::UNLOCK_NAME}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(finger->press(name));
        auto items = openPanel<game::UseItemMediator>();
        ASSERT_TRUE(items);
        EXPECT_EQ(items->sort(), Grid::ADD_EQUIP_SIZE);
        // The panel opened by the last name is left open; only the earlier ones are closed.
        if (std::string(name) == Grid::UNLOCK_NAME) break;
        // Closes the panel so that the next tap reaches the bar again and the next panel found is
        // a newly opened one.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(items));
        frame();
        finger->settle();
    }
    // The grid takes up the new capacity when the views are told: 24 places make 24 / 4 = 6 rows.
    game::CityData::player->equipBagNum = 24;
    game::InterFaceManager::getInstance().update(&game::IForgeEquip::update);
    // Six rows of four; the rows in view have cells, the last one all four.
    EXPECT_EQ(page->grid()->rowCount(), 6);
    // Place 23 is in the sixth row, which has cells only while it is in view, so the grid is
    // scrolled down and given a frame first.
    page->grid()->setVerticalScrollPosition(page->grid()->maxVerticalScrollPosition());
    frame();
    // The end of the range is exclusive: 6 means that the rows up to index 5 have cells.
    ASSERT_EQ(page->grid()->range().end, 6);
    EXPECT_EQ(page->grid()->rowOf(23)->shownCount(), 4u);
}

TEST_F(EquipBagTest, APieceOpensItsInlayAndAnEmptyCellOrAGonePieceNothing) {
    pieces(2);
    open();
    ASSERT_TRUE(finger->press("equipBagPiece2"));
    EXPECT_EQ(inlays, std::vector<std::string>{"2"});
    EXPECT_FALSE(page->grid()->cells()[5]->touchable()) << "an empty cell takes no taps";
    // The piece leaves the data without any view being told, so its cell still stands and takes
    // the tap. The tap then finds no such piece and opens nothing, and the list keeps its single
    // entry.
    game::EquipInfoData::getInstance().findAndRemoveEquipInfoVo("1");
    ASSERT_TRUE(finger->press("equipBagPiece1"));
    EXPECT_EQ(inlays, std::vector<std::string>{"2"}) << "the piece left before the grid was rebuilt";
}

TEST_F(EquipBagTest, PressingTheSelectedTabAgainKeepsTheGrid) {
    pieces(3);
    open();
    // A copy of the list of cell pointers, so equality below means the very same cells and not
    // merely similar ones.
    const auto before = page->grid()->cells();
    tab(0);
    EXPECT_EQ(page->grid()->cells(), before);
}

// A bag far longer than its view: the pieces of four kinds, half of them
// with a gem, then empty cells up to the capacity.
class LongEquipBagTest : public EquipBagTest {
protected:
    // With 300 pieces and 400 places, places 0 to 299 show pieces and 300 to 399 are empty.
    static constexpr uint32_t PIECES = 300;
    static constexpr int32_t CAPACITY = 400;
    static constexpr uint32_t TYPES[] = {WEAPON, HELMET, ARTIFACT, LOW_WEAPON};

    void SetUp() override {
        EquipBagTest::SetUp();
        if (IsSkipped()) return;
        game::CityData::player->equipBagNum = CAPACITY;
        // Pieces are added in id order, so on the first tab piece i stands at place i - 1. The
        // checks below rely on this.
        for (uint32_t i = 1; i <= PIECES; ++i) piece(i, typeOf(i), 0, gemOf(i));
    }
    static uint32_t typeOf(uint32_t id) { return TYPES[id % std::size(TYPES)]; }
    // Odd ids carry a gem in the first slot and even ids none: 1 gives 200102, 3 gives 200104 and
    // 2 gives 0.
    static int32_t gemOf(uint32_t id) { return id % 2 ? int32_t(200101 + id % 6) : 0; }
    // Every cell in use shows the piece of its place (or is empty past the pieces).
    void expectCellsShowTheirPlaces() {
        const auto& grid = *page->grid();
        const auto cells = grid.cells();
        ASSERT_FALSE(cells.empty());
        // The cells cover only the rows in view, so the first one stands at the first row times
        // the row length: with row 10 first, cells[0] is place 40 and shows piece 41.
        const size_t first = size_t(grid.range().first) * Grid::PER_ROW;
        for (size_t k = 0; k < cells.size(); ++k) {
            const size_t place = first + k;
            SCOPED_TRACE("place " + std::to_string(place));
            const auto& cell = *cells[k];
            EXPECT_TRUE(cell.visible());
            // A cell reused from a piece must have lost its name, taps, colour frame, life box and
            // gem icon, or an empty place would show remains of that piece.
            if (place >= PIECES) {
                EXPECT_EQ(cell.name(), "");
                EXPECT_FALSE(cell.touchable());
                EXPECT_EQ(cell.colourFrame(), nullptr);
                EXPECT_EQ(cell.lifeBox(), nullptr);
                EXPECT_EQ(cell.iconVec()[0]->url(), "");
                continue;
            }
            const auto id = uint32_t(place + 1);
            // The expected looks are worked out from the config row and the id, independently of
            // what the cell held before.
            const auto row = store->equipment.get(typeOf(id));
            ASSERT_TRUE(row);
            EXPECT_EQ(cell.name(), "equipBagPiece" + std::to_string(id));
            EXPECT_TRUE(cell.touchable());
            EXPECT_EQ(cell.url(), row->catalog + "/" + std::to_string(row->icon) + ".img");
            EXPECT_EQ(cell.colourFrameName(), game::EquipColorType::getEquipColorSkinName(row->color, 0));
            EXPECT_EQ(cell.lifeBox() != nullptr, row->life_span > 0);
            EXPECT_EQ(cell.iconVec()[0]->url(), gemOf(id) ? "gem/" + std::to_string(gemOf(id)) + ".img" : "");
        }
    }
};

TEST_F(LongEquipBagTest, OnlyTheRowsInViewHaveCellsAndAReusedCellShowsThePieceOfItsPlace) {
    open();
    auto& grid = *page->grid();
    const double bottom = grid.maxVerticalScrollPosition();
    // Without room to scroll no row would leave the view, and the test would pass without reusing
    // a cell.
    ASSERT_GT(bottom, 0);
    // Down in steps, to the last row, and back to the top: rows leave and come back reused.
    for (double position : {0.0, 330.0, bottom / 2, bottom / 2 + 55, bottom, bottom / 3, 0.0}) {
        SCOPED_TRACE("at " + std::to_string(position));
        grid.setVerticalScrollPosition(position);
        // The rows are exchanged by the time a frame has run after the scroll, so the cells are
        // read only then.
        frame();
        // The bound is 400 / 4 = 100 cells, far fewer than the places.
        EXPECT_LT(grid.cells().size(), size_t(CAPACITY) / 4) << "a screenful and a row at each edge";
        expectCellsShowTheirPlaces();
        // The bar stays attached at every scroll position, even where it is far below the view.
        EXPECT_EQ(grid.unlockBar()->parent() != nullptr, true);
    }
}

TEST_F(LongEquipBagTest, AChangedPieceChangesItsCellAloneAndANewPieceListsAgain) {
    open();
    auto& grid = *page->grid();
    grid.setVerticalScrollPosition(grid.maxVerticalScrollPosition() / 2);
    frame();
    const auto cells = grid.cells();
    ASSERT_GT(cells.size(), 2u);
    const size_t first = size_t(grid.range().first) * Grid::PER_ROW;
    std::vector<std::shared_ptr<rt::Image>> frames;
    // The colour frame objects serve as marks: a cell that is drawn again gets a new one, an
    // untouched cell keeps its own.
    for (const auto& cell : cells) frames.push_back(cell->colourFrame());
    // The second cell's piece gains a gem in place, as a gem reply does.
    auto changed = game::EquipInfoData::getInstance().getEquipInfoVo(std::to_string(first + 2));
    ASSERT_TRUE(changed);
    // The gem goes into the second slot of the shared object itself, so the grid can learn of it
    // only through the update that follows.
    changed->nGemType = {0, 200401, 0, 0};
    game::InterFaceManager::getInstance().update(&game::IHeroEquipGem::updateHeroEquipGem);
    ASSERT_EQ(grid.cells(), cells) << "the same cells, not listed again";
    EXPECT_EQ(cells[1]->iconVec()[1]->url(), "gem/200401.img");
    EXPECT_EQ(cells[1]->iconVec()[0]->url(), "");
    for (size_t k = 0; k < cells.size(); ++k)
        if (k != 1) {
            EXPECT_EQ(cells[k]->colourFrame(), frames[k]) << "cell " << k << " was not drawn again";
        }
    EXPECT_NE(cells[1]->colourFrame(), frames[1]);

    // A piece removed shifts every later place: the grid lists again.
    game::EquipInfoData::getInstance().findAndRemoveEquipInfoVo(std::to_string(first + 1));
    game::InterFaceManager::getInstance().update(&game::IForgeEquip::update);
    frame();
    EXPECT_EQ(grid.ids().size(), size_t(PIECES) - 1);
    // Listing again keeps the scroll position, so cells[0] still stands at the same place and the
    // name below can be compared.
    ASSERT_EQ(size_t(grid.range().first) * Grid::PER_ROW, first);
    EXPECT_EQ(grid.cells()[0]->name(), "equipBagPiece" + std::to_string(first + 2))
        << "the next piece moved up";
}

}  // namespace
