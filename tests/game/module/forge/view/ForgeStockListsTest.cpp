// The forge window's gem and material lists: materials in rows of four
// without levels, gems by category, the gem dialog's bonus rows, and a tile
// whose item has left the bag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/ForgeDetailStatic.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailGemInfoPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoSuspendPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailMetInfoPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoListItem.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"
#include "game/net/core/LanguageText.h"

namespace {

using Row = game::ForgeGemstoneInfoListItem;
using game::languageText;

// An attack gem whose bonuses sit in the first and third slots.
constexpr uint32_t TWO_BONUS_GEM = 200110;

// Works the forge window's gem and material lists the way a player would and reads back what they
// show. A test puts items in the bag, calls openLists, then presses tabs and tiles by name through
// the shared finger and looks at the list's rows, its hint or the dialog that opened. Rows are
// checked both as the list's data and as tiles on the stage, since either could be wrong alone.
// The finger belongs to the window last opened, so openLists has to run again after the stage
// changes size.
class ForgeStockListsTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        // A skip inside the base SetUp returns only from that function. Without this check the
        // lines below would go on to fill a store that may not have been set up.
        if (IsSkipped()) return;
        addItem(withName(itemRow(TWO_BONUS_GEM)));
        game::ItemStarAttrCfgVo star;
        star.type = TWO_BONUS_GEM;
        // Category 1 is the tab the tests press to find this gem.
        star.gemtype = 1;
        star.catalog = "gem";
        star.icon = 200101;
        // Bonuses are in hundredths of a percent: 250 is shown as +2.5% and 300 as +3%. The second
        // slot is left unset on purpose, so the dialog has a gap to pass over.
        star.attr_type1 = 2125;
        star.attr_data1 = 250;
        star.attr_type3 = 2127;
        star.attr_data3 = 300;
        store->itemStarAttr.add(TWO_BONUS_GEM, star);
    }
    void TearDown() override {
        // The finger works on the fixture's layers, so it has to go while they still exist.
        finger.reset();
        ForgeViewFixture::TearDown();
    }
    // Opens the window on its gem and material page and gives back that page, or null when the
    // window is not open or shows a page of another kind. Callers assert on the result before
    // using it.
    std::shared_ptr<game::ForgeGemstoneInfoPage> openLists() {
        game::openForgePanel(
            engine::Mediator::create<game::ForgeDetailMediator>(game::ForgeDetailStatic::GEMSTONE_MATERIAL));
        frame();
        finger.reset();  // a finger leaving takes the layers off its stage
        // Assigning straight over the old finger would build the new one first and destroy the old
        // one afterwards, which would take away the layers the new one had just put up. Hence the
        // separate reset before it.
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
        auto window = openPanel<game::ForgeDetailMediator>();
        return window ? std::dynamic_pointer_cast<game::ForgeGemstoneInfoPage>(window->skin()->page())
                      : nullptr;
    }
    // Collects the list's items that really are rows and drops others, so the size of the result
    // is the number of rows on show.
    static std::vector<std::shared_ptr<Row>> rowsOf(const game::ForgeGemstoneDetailInfoPage& list) {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& item : list.list()->items())
            if (auto row = std::dynamic_pointer_cast<Row>(item)) rows.push_back(row);
        return rows;
    }
    // Adds up the visible flags as 0 or 1, so a tile that a short row keeps but hides is not
    // counted.
    static size_t shownTiles(const Row& row) {
        size_t shown = 0;
        for (const auto& tile : row.tiles()) shown += tile->visible();
        return shown;
    }
    template <typename Render>
    static std::shared_ptr<Render> openDialog() {
        // Looks only at the last alert in the list. Null means either that none is open or that
        // the last one shows something else, so a single assert in the caller covers both.
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }

    std::unique_ptr<citypanel::PanelFinger> finger;
};

TEST_F(ForgeStockListsTest, NineMaterialsStandInRowsOfFourFourAndOneWithoutLevels) {
    for (uint32_t i = 0; i < 9; ++i) {
        const uint32_t type = 710001 + i;
        // Only the types from 710003 on get an item row here; the test counts on the first two
        // being in the sample data already.
        if (i >= 2) addItem(withName(itemRow(type)));
        // Ids run from 500 to 508 and counts from 1 to 9. As no two counts are alike, the count of
        // 1 on the first tile also proves which item stands there.
        held(500 + i, type, i + 1);
    }
    auto page = openLists();
    ASSERT_TRUE(page);
    ASSERT_TRUE(finger->press(game::ForgeGemstoneInfoPage::MATERIAL_TAB));
    const auto& list = *page->materialPage()->list();
    EXPECT_FALSE(list.rows().gem);
    ASSERT_EQ(list.rows().rows.size(), 3u);
    const auto rows = rowsOf(list);
    ASSERT_EQ(rows.size(), 3u);
    // Nine items at four to a row: 4 + 4 + 1.
    const size_t widths[3] = {4, 4, 1};
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(list.rows().rows[r].size(), widths[r]);
        EXPECT_EQ(shownTiles(*rows[r]), widths[r]);
    }
    const auto& first = *rows[0]->tiles()[0];
    // Passes both when the label was never made and when it is there but hidden.
    EXPECT_FALSE(first.levText() && first.levText()->visible()) << "a material has no level";
    EXPECT_EQ(first.num(), 1u);
    EXPECT_EQ(first.txt()->text(), game::TypeTexts::dbName("itemName710001"));
    // A material opens the item dialog of its type.
    ASSERT_TRUE(finger->press(std::string(Row::TILE_NAME) + "500"));
    // The tile was pressed by the id of the held item, 500, and not by its type, 710001.
    auto dialog = openDialog<game::ItemDefaultRender>();
    EXPECT_TRUE(dialog) << "the item dialog";
}

// An empty list says what the bag lacks, inside the list, at every size; a list with rows says nothing.
TEST_F(ForgeStockListsTest, AtEverySizeAnEmptyListSaysSoInsideIt) {
    held(602, 200101, 5);  // attack gems only
    struct Case {
        const char* what;
        bool materials;
        int category;
        const char* words;  // null: the hint is hidden
    };
    // One stock gives both answers: 200101 belongs to category 1, so category 0 and the materials
    // are empty while category 1 has a row.
    const Case cases[] = {
        {"army gems: none held", false, 0, "forge.emptyGems"},
        {"attack gems: held", false, 1, nullptr},
        {"materials: none held", true, 0, "forge.emptyMaterials"},
    };
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the window opens, so the lists and their hint are laid out for
        // this stage and not carried over from the last one.
        useAspect(aspect);
        auto page = openLists();
        ASSERT_TRUE(page);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(finger->press(c.materials ? game::ForgeGemstoneInfoPage::MATERIAL_TAB
                                                  : game::ForgeGemstoneInfoPage::GEM_TAB));
            // Materials have no categories; the 0 in their case is not used.
            if (!c.materials) {
                ASSERT_TRUE(finger->press(std::string(game::ForgeGemstoneDetailGemInfoPage::TAB_NAME) +
                                          std::to_string(c.category)));
            }
            const auto& list = c.materials ? *page->materialPage()->list() : *page->gemPage()->list();
            const auto& hint = list.emptyText();
            // The hint has to exist even for a list with rows, where it is merely hidden.
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->visible(), c.words != nullptr);
            // A hidden hint has neither words nor a place worth checking.
            if (!c.words) continue;
            EXPECT_EQ(hint->text(), game::TypeTexts::word(c.words));
            // The hint is measured in the list's own coordinates, so the area starts at 0, 0
            // wherever the window stands. Half a pixel is allowed for rounding: in a list 300
            // wide, a right edge at 300.4 passes and one at 300.6 does not.
            const rt::Rectangle at = hint->getBounds(list.list().get()),
                                area{0, 0, list.list()->width(), list.height()};
            EXPECT_GE(at.x + 0.5, area.x);
            EXPECT_LE(at.right(), area.right() + 0.5);
            EXPECT_GE(at.y + 0.5, area.y);
            EXPECT_LE(at.bottom(), area.bottom() + 0.5) << "inside the list";
        }
        // The window is closed and a frame run, so that openPanel finds the new window at the next
        // size and not this one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(ForgeStockListsTest, GemsListByCategoryAndTheDialogShowsEachBonusWithoutTrailingZeros) {
    held(601, TWO_BONUS_GEM, 2);
    held(602, 200101, 5);
    auto page = openLists();
    ASSERT_TRUE(page);
    // The reference is taken once and read again after the tab presses, so the checks below also
    // require the gem page to keep the same list and refill it.
    const auto& gems = *page->gemPage()->list();
    EXPECT_TRUE(gems.rows().gem);
    // The gem page opens on category 0, and both gems held are of category 1.
    EXPECT_TRUE(gems.rows().rows.empty()) << "no army gems held";
    // To the materials and back: the gem tab keeps working.
    ASSERT_TRUE(finger->press(game::ForgeGemstoneInfoPage::MATERIAL_TAB));
    ASSERT_TRUE(finger->press(game::ForgeGemstoneInfoPage::GEM_TAB));
    ASSERT_TRUE(finger->press(std::string(game::ForgeGemstoneDetailGemInfoPage::TAB_NAME) + "1"));
    EXPECT_EQ(gems.subType(), 1);
    ASSERT_EQ(gems.rows().rows.size(), 1u);
    EXPECT_EQ(gems.rows().rows[0].size(), 2u) << "the two attack gems";
    auto rows = rowsOf(gems);
    ASSERT_EQ(rows.size(), 1u);
    // Item 601 was put in the bag first but stands second, after 200101, so the tiles do not
    // simply follow the order in which items were added.
    const auto& level = *rows[0]->tiles()[1];
    EXPECT_EQ(level.lev(), 10u);
    EXPECT_EQ(level.num(), 2u);

    ASSERT_TRUE(finger->press(std::string(Row::TILE_NAME) + "601"));
    auto dialog = openDialog<game::ForgeGemstoneDetailInfoSuspendPage>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameText()->text(), game::TypeTexts::dbName("itemName200110"));
    // The empty second slot gets no row and does not end the search: stopping at the first gap
    // would leave one row here instead of two.
    ASSERT_EQ(dialog->rows().size(), 2u) << "the first and third slots, in order";
    EXPECT_EQ(dialog->rows()[0].first->text(), game::BuildEffectType::getEffectTypeDes(2125, 0, false));
    EXPECT_EQ(dialog->rows()[0].second->text(), "+2.5%");
    EXPECT_EQ(dialog->rows()[1].first->text(), game::BuildEffectType::getEffectTypeDes(2127, 0, false));
    // 300 hundredths are 3.00 percent, so both zeros and the point go; 250 above are 2.50 and lose
    // only the last zero.
    EXPECT_EQ(dialog->rows()[1].second->text(), "+3%");
}

TEST_F(ForgeStockListsTest, ATileWhoseItemLeftTheBagShowsEmptyAndOpensNothing) {
    held(601, TWO_BONUS_GEM, 2);
    auto page = openLists();
    ASSERT_TRUE(page);
    ASSERT_TRUE(finger->press(std::string(game::ForgeGemstoneDetailGemInfoPage::TAB_NAME) + "1"));
    // The row is fetched while the item is still held and kept, because the test needs this same
    // row drawn again once the item has gone.
    auto rows = rowsOf(*page->gemPage()->list());
    ASSERT_EQ(rows.size(), 1u);
    // This local name hides the fixture's own store, which SetUp fills; here it means the bag.
    auto& store = game::ItemInfoData::getInstance();
    store.removeItemVo(store.getItemVoById("601").get());
    ASSERT_FALSE(store.getItemVoById("601"));
    // The list's rows were built while 601 was held, so they still have a place for it but no item
    // behind it. That is why the tile is expected to stay visible with its count, level and name
    // emptied.
    rows[0]->setData(uint32_t(0));  // drawn again from the list's rows
    const auto& tile = *rows[0]->tiles()[0];
    EXPECT_TRUE(tile.visible()) << "the place stays";
    EXPECT_EQ(tile.num(), 0u);
    EXPECT_EQ(tile.lev(), 0u);
    EXPECT_EQ(tile.txt()->text(), "");
    EXPECT_EQ(rows[0]->ids()[0], "");
    // The tile can still be found under its old name although its id is now empty, so the press
    // does land. The number of dialogs is compared with the one before the press, so one already
    // open would not matter.
    const size_t dialogs = engine::JAlert::openAlerts().size();
    ASSERT_TRUE(finger->press(std::string(Row::TILE_NAME) + "601"));
    EXPECT_EQ(engine::JAlert::openAlerts().size(), dialogs) << "nothing opens";
}

}  // namespace
