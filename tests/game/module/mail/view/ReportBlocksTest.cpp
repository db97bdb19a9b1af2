// The rows of the report lists and the report blocks: each row kind as a
// table (unknown codes, red negatives, missing rows), each list keeping its
// own entries, the blocks' run-once filling, empty data against none, and
// the picture block before and after its picture loads.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/MailViewFixture.h"
#include "game/module/mail/view/read/model/ListMailModels.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "game/module/mail/view/read/model/PlayerMailModels.h"
#include "game/module/mail/view/read/model/TextMailModels.h"
#include "game/module/mail/view/read/model/VersusMailModels.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "support/DisplayTestSupport.h"

namespace mailview {
namespace {

using game::MailBlockData;
using game::MailRows;
using game::MItem;
using game::TypeTexts;

// Builds mail rows and report blocks directly, without opening a panel, and checks the state they
// expose. Rows come from MItem::makeList, which takes a row kind and the entries to show. Blocks
// come from block<T>() and are filled by update() with a MailBlockData, whose unset fields stand
// for data the mail lacks. SetUp adds one item row, 700050, so that an item with a row can be told
// from one without. Lists made by the helpers are kept in a static vector until TearDown.
class ReportBlocksTest : public MailViewFixture {
protected:
    void SetUp() override {
        MailViewFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on with a fixture that is only partly set up.
        if (IsSkipped()) return;
        game::ItemCfgVo seal;
        seal.id = 700050;
        seal.name = "itemName700050";
        seal.catalog = "item";
        seal.icon = 1;
        // Sub-type 2 makes a row add the item's own data to its name: with nData1 = 3 the name
        // reads "Seal3".
        seal.subType = 2;
        store->item.add(700050, seal);
    }
    void TearDown() override {
        // The vector is static and would carry its lists into the next test, so it is emptied
        // here, before the base takes its environment down.
        lists.clear();
        MailViewFixture::TearDown();
    }
    std::string namesXml() const override { return "<names><itemName700050>Seal</itemName700050></names>"; }

    // Gives null for a missing list, an index past the end or an item that is not an MItem, so
    // callers must check the result where a row may be absent.
    static std::shared_ptr<MItem> row(const std::shared_ptr<engine::JOpenList>& list, size_t index) {
        return list && index < list->items().size() ? std::dynamic_pointer_cast<MItem>(list->items()[index])
                                                    : nullptr;
    }
    // Makes a one-entry list and returns its row. The list goes into the static vector because the
    // caller receives the row alone and nothing else here would keep the list alive.
    static std::shared_ptr<MItem> only(uint32_t kind, game::MailRowEntry entry) {
        auto list = MItem::makeList(400, kind, MailRows{std::move(entry)});
        lists.push_back(list);
        return row(list, 0);
    }
    // Fields not named here keep the defaults of ItemVo. The item type is the key that is looked
    // up in the item table.
    static game::ItemVo item(uint32_t type, uint32_t amount, uint32_t data1 = 0) {
        game::ItemVo vo;
        vo.itemType = type;
        vo.amount = amount;
        vo.nData1 = data1;
        return vo;
    }
    // The width is the one the block lays itself out in; the picture test below relies on the
    // default of 600 when it works out where the picture goes.
    template <typename Block>
    static std::shared_ptr<Block> block(double width = 600) {
        return engine::ViewBaseSkin::create<Block>(width);
    }
    // Static because only() is static; TearDown empties it after each test.
    static inline std::vector<std::shared_ptr<engine::JOpenList>> lists;
};

// Each case pairs a row kind with the entry type that kind shows, then compares name, value,
// colour and pictures. Codes without a picture or a table row must still give a readable row.
TEST_F(ReportBlocksTest, EachRowKindShowsItsEntry) {
    struct Case {
        const char* name;
        uint32_t kind;
        game::MailRowEntry entry;
        std::string shownName, value;
        uint32_t valueColor;
        bool picture;  // the resource image
    };
    // The item case traced: type 700050 has the name "Seal" and sub-type 2, so data 3 gives
    // "Seal3" and amount 4 gives "4". Type 123 has no row, so its name stays at the placeholder
    // "AA" while its amount still shows.
    const Case cases[] = {
        {"coins", MItem::RESOURCE, game::MailResourceRow{102, 1500}, TypeTexts::word("money102"), "1500",
         MItem::VALUE_COLOR, true},
        {"a loss is red", MItem::RESOURCE, game::MailResourceRow{105, -500}, TypeTexts::word("money105"),
         "-500", MItem::NEGATIVE_COLOR, true},
        {"zero is not red", MItem::RESOURCE, game::MailResourceRow{106, 0}, TypeTexts::word("money106"), "0",
         MItem::VALUE_COLOR, true},
        {"an unknown code has no image", MItem::RESOURCE, game::MailResourceRow{107, 3},
         TypeTexts::word("money107"), "3", MItem::VALUE_COLOR, false},
        {"troop of type 0", MItem::TROOP, game::MailArmyRow{0, "12"}, "[0]", "12", MItem::VALUE_COLOR, false},
        {"troop without a row", MItem::TROOP, game::MailArmyRow{977, "约 100~200"}, "[977]", "约 100~200",
         MItem::VALUE_COLOR, false},
        {"an item of sub-type 2 adds its data", MItem::ITEM, item(700050, 4, 3), "Seal3", "4",
         MItem::VALUE_COLOR, false},
        {"an item without a row keeps AA", MItem::ITEM, item(123, 9), "AA", "9", MItem::VALUE_COLOR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = only(c.kind, c.entry);
        // Must be an ASSERT: the lines below dereference the row.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->nameText()->text(), c.shownName);
        EXPECT_EQ(shown->valueText()->text(), c.value);
        EXPECT_EQ(shown->valueText()->color(), c.valueColor);
        EXPECT_EQ(bool(shown->resourcePicture()), c.picture);
        // The item icon belongs to item rows alone; a resource row shows its picture through
        // resourcePicture() instead, so the two are checked separately.
        EXPECT_EQ(shown->icon()->visible(), c.kind == MItem::ITEM);
    }
}

// A row given its entry again, or another one, shows that entry alone: one
// resource picture, no arrow or item picture of the entry before.
TEST_F(ReportBlocksTest, ARefilledRowShowsItsNewEntryAlone) {
    auto list = MItem::makeList(400, MItem::RESOURCE, MailRows{game::MailResourceRow{102, 1500}});
    lists.push_back(list);
    auto shown = row(list, 0);
    ASSERT_TRUE(shown && shown->resourcePicture());
    // Counts the direct children of the title that are images. A fill that added a picture without
    // removing the one before would raise this count.
    auto pictures = [&shown] {
        int count = 0;
        for (int i = 0; i < shown->title()->numChildren(); ++i)
            if (std::dynamic_pointer_cast<rt::Image>(shown->title()->getChildAt(i))) ++count;
        return count;
    };
    // makeList has already filled the row once, so after these two calls a picture added on each
    // fill would be there more than once.
    list->updateList();
    list->updateList();
    // The row object must be the same one, otherwise the picture count would describe a fresh row
    // and not a refilled one.
    EXPECT_EQ(row(list, 0), shown);
    EXPECT_EQ(pictures(), 1) << "one resource picture, not one per fill";

    auto items = MItem::makeList(400, MItem::ITEM, MailRows{item(700050, 4, 3), item(123, 9)});
    lists.push_back(items);
    ASSERT_TRUE(row(items, 0));
    // The item data is the entry's index, held as a size_t, not the entry itself. Giving index 1
    // to row 0 makes it show item(123, 9) in place of the seal.
    items->setItemData(0, std::any(size_t(1)));
    EXPECT_EQ(row(items, 0)->nameText()->text(), "AA") << "the placeholder, not the seal before";
    EXPECT_EQ(row(items, 0)->icon()->url(), "") << "nor its picture";
}

// The three fields of MailEffectRow are the text, whether the arrow shows and whether the line is
// centred. The cases switch them on one at a time.
TEST_F(ReportBlocksTest, TextRowsCentreOnAskAndShowTheArrowOnce) {
    auto plain = only(MItem::TEXT, game::MailEffectRow{"", false, false});
    EXPECT_EQ(plain->nameText()->text(), "") << "an entry without text is an empty line";
    EXPECT_FALSE(plain->arrow()->visible());
    auto up = only(MItem::TEXT, game::MailEffectRow{"Attack +5%", true, false});
    EXPECT_TRUE(up->arrow()->visible());
    // The arrow follows the text directly, so its place depends on the measured width of the name
    // and must be set after the text is.
    EXPECT_DOUBLE_EQ(up->arrow()->x(), up->nameText()->x() + up->nameText()->width());
    auto mid = only(MItem::TEXT, game::MailEffectRow{"<font color='#ff0000'>Troops:</font>", false, true});
    EXPECT_EQ(mid->nameText()->hAlign(), rt::HAlign::Center);
}

// Both lists are made before the first one is updated. If the entries were shared between lists,
// the first would now show "2", the entry given last.
TEST_F(ReportBlocksTest, EachListKeepsItsOwnEntries) {
    auto first = MItem::makeList(300, MItem::TROOP, MailRows{game::MailArmyRow{1, "1"}});
    auto second = MItem::makeList(300, MItem::TROOP, MailRows{game::MailArmyRow{2, "2"}});
    first->updateList();  // rows built after the second list was filled
    EXPECT_EQ(row(first, 0)->valueText()->text(), "1");
    EXPECT_EQ(row(second, 0)->valueText()->text(), "2");
}

// The reader scrolls its blocks as one page: a list block must hold every entry it is given.
TEST_F(ReportBlocksTest, EveryEntryOfAListBlockHasItsRowInsideTheBlock) {
    constexpr size_t ENTRIES = 120;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<game::MailModel>()> make;
        // Makes the i-th entry, so that every row of a block has its own value and each block gets
        // the entry type its rows expect.
        std::function<game::MailRowEntry(int)> entry;
    };
    // Each case pairs a block with its own entry type. These blocks stand on no scroll page, so
    // their lists must build a row for each of the 120 entries, unlike the list on a page in the
    // next test.
    const Case cases[] = {
        {"resources", [] { return block<game::TitleMutTxtMailModel>(); },
         [](int i) -> game::MailRowEntry {
             return game::MailResourceRow{102, i};
         }},
        {"troops", [] { return block<game::ArmyMailModel>(); },
         [](int i) -> game::MailRowEntry {
             return game::MailArmyRow{1, std::to_string(i)};
         }},
        {"items", [] { return block<game::ItemMailModel>(); },
         [](int i) -> game::MailRowEntry { return item(700050, uint32_t(i + 1)); }},
        {"effect lines", [] { return block<game::SkillMailModel>(); },
         [](int i) -> game::MailRowEntry {
             return game::MailEffectRow{"line " + std::to_string(i), false, false};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailRows entries;
        for (size_t i = 0; i < ENTRIES; ++i) entries.push_back(c.entry(int(i)));
        auto shown = c.make();
        MailBlockData data;
        data.titleLeft = "Left";
        data.titleRight = "Right";
        data.data = entries;
        // The block is filled through the MailModel base, as blocks of different types are handled
        // alike here.
        shown->update(&data);
        std::shared_ptr<engine::JOpenList> list;
        // The resource, troop and item blocks expose their list through TitleMutTxtMailModel, the
        // effect lines through SkillMailModel. A block that matches neither leaves the list null
        // and stops at the ASSERT.
        if (auto titled = std::dynamic_pointer_cast<game::TitleMutTxtMailModel>(shown)) list = titled->list();
        if (auto lines = std::dynamic_pointer_cast<game::SkillMailModel>(shown)) list = lines->list();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->items().size(), ENTRIES);
        const auto last = row(list, ENTRIES - 1);
        // A list with too few rows has already failed the count above; going on lets the remaining
        // cases still run.
        if (!last) continue;
        EXPECT_TRUE(last->visible());
        // The reader stacks the blocks by these heights as soon as they are filled, before any frame.
        EXPECT_LE(list->y() + last->y() + last->height(), shown->height())
            << "the last entry inside its block";
    }
}

// Off-screen rows have only an estimated height here. Scrolling builds the taller ones, the list
// corrects its height, the block announces RESIZE and the page measures again, which in turn moves
// the end of the page further down.
TEST_F(ReportBlocksTest, AListBlockOnAScrolledPageGrowsAsTallerRowsComeIntoView) {
    // Short lines first, which the list reckons the rest by, then taller ones.
    MailRows entries;
    // Entries 0 to 9 are plain and 10 to 199 use size 60, so an estimate drawn from the first rows
    // is too low for the rest.
    for (int i = 0; i < 200; ++i)
        entries.push_back(game::MailEffectRow{
            i < 10 ? "line " + std::to_string(i) : "<font size='60'>line " + std::to_string(i) + "</font>",
            false, false});
    auto page = std::make_shared<engine::JScrollContainer>(600, 300);
    auto shown = block<game::SkillMailModel>();
    // The block joins the page before it is filled, so that its list can build rows for the 300
    // high view instead of all 200.
    page->addChild(shown);
    int resized = 0;
    // As the reader does: the page measures its content again.
    rt::ScopedListener counting = shown->addEventListener(game::MailModel::RESIZE, [&](rt::Event&) {
        ++resized;
        page->updateShowItems();
    });
    MailBlockData data;
    data.data = entries;
    shown->update(&data);
    const auto& list = shown->list();
    ASSERT_TRUE(list);
    // The height before any scrolling, based on the short lines; the final height has to exceed
    // it.
    const double reckoned = shown->height();
    EXPECT_LT(list->items().size(), 20u) << "rows only for the page's view";
    std::shared_ptr<MItem> last;
    // One jump to the end is not enough, because the end moves as rows turn out taller. Each pass
    // goes to the current maximum and renders so that the rows there are built. The limit of 100
    // makes a list that never gets there fail instead of looping for ever.
    for (int scroll = 0; scroll < 100 && !last; ++scroll) {
        page->setVerticalScrollPosition(page->maxVerticalScrollPosition());
        testsupport::renderToRecording(*page);
        // itemAt takes the entry's index, 199 here, and not a position among the few rows that
        // exist; the result is null until that row is built.
        last = std::dynamic_pointer_cast<MItem>(list->itemAt(int(entries.size() - 1)));
    }
    ASSERT_TRUE(last) << "the page scrolls to the last entry";
    EXPECT_GT(resized, 0);
    EXPECT_GT(shown->height(), reckoned);
    EXPECT_LE(list->y() + last->y() + last->height(), shown->height()) << "the last entry inside its block";
}

// Empty rows and no rows are different inputs: the first means the list is known to be empty, the
// second that the mail carries no list.
TEST_F(ReportBlocksTest, AnEmptyListSaysNoWhileNoListKeepsTheTitle) {
    struct Case {
        const char* name;
        std::optional<MailRows> data;
        bool list;
        std::string right;
    };
    // With MailRows{} a list is made and the right title "Amount" gives way to the word for "no".
    // With nullopt no list is made and "Amount" stays.
    const Case cases[] = {{"empty data", MailRows{}, true, TypeTexts::word("no")},
                          {"no data", std::nullopt, false, "Amount"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = block<game::ArmyMailModel>();
        MailBlockData data;
        data.titleLeft = "Troops";
        data.titleRight = "Amount";
        data.data = c.data;
        shown->update(&data);
        EXPECT_EQ(bool(shown->list()), c.list);
        if (shown->list()) {
            EXPECT_TRUE(shown->list()->items().empty());
        }
        EXPECT_EQ(shown->rightTitle()->text(), c.right);
        EXPECT_EQ(shown->leftTitle()->text(), "Troops");
    }
    // A null pointer is allowed and leaves the titles empty and the list unmade.
    auto none = block<game::TitleMutTxtMailModel>();
    none->update(nullptr);
    EXPECT_EQ(none->leftTitle()->text(), "");
    EXPECT_FALSE(none->list());
}

// Text and list blocks fill themselves once and ignore later updates, while the picture block
// takes the new data. The troop block named in the title is not exercised here.
TEST_F(ReportBlocksTest, ASecondUpdateChangesNothingButThePictureAndTheTroopBlock) {
    MailBlockData first, second;
    first.content = "first";
    second.content = "second";
    auto text = block<game::TextMailModel>();
    text->update(&first);
    // Kept to show that the ignored update does not lay the block out again either.
    const double height = text->height();
    text->update(&second);
    EXPECT_EQ(text->text()->text(), "first");
    EXPECT_DOUBLE_EQ(text->height(), height);

    // The same two data objects serve all three blocks, with more fields set as the test goes on;
    // each block is checked by the field it shows.
    first.titleLeft = "A";
    second.titleLeft = "B";
    auto list = block<game::TitleMutTxtMailModel>();
    list->update(&first);
    list->update(&second);
    EXPECT_EQ(list->leftTitle()->text(), "A");

    first.word = "one";
    second.word = "two";
    auto picture = block<game::PicMailModel>();
    picture->update(&first);
    picture->update(&second);
    EXPECT_EQ(picture->text()->htmlText(), "two") << "the picture block fills itself each time";
}

TEST_F(ReportBlocksTest, ABlockHoldsItsTextAndItsFrameIsNeverDrawn) {
    MailBlockData data;
    data.content = "one line";
    auto text = block<game::TextMailModel>();
    text->update(&data);
    // The text's lower edge, its y plus its height, must lie within the block, because the block's
    // height is what the next block is placed by.
    EXPECT_GE(text->height(), text->text()->y() + text->text()->height());
    EXPECT_FALSE(text->frame()->alpha() > 0) << "the frame is never drawn";
}

TEST_F(ReportBlocksTest, ASkillBlockGivenNothingShowsThreeBlankLinesTheSecondWithTheArrow) {
    auto shown = block<game::SkillMailModel>();
    shown->update(nullptr);
    // An ASSERT on the count, since the loop below reads rows 0 to 2 without checking them.
    ASSERT_EQ(shown->list()->items().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(row(shown->list(), i)->arrow()->visible(), i == 1);
    EXPECT_FALSE(shown->text()->visible());
}

TEST_F(ReportBlocksTest, ThePictureBlockIs130HighUntilItsPictureLoads) {
    auto shown = block<game::PicMailModel>();
    MailBlockData data;
    data.word = "Scouted";
    data.url = "pic/mail.img";
    shown->update(&data);
    EXPECT_DOUBLE_EQ(shown->height(), game::PicMailModel::START_HEIGHT);
    // The picture arrives as 200 high.
    auto image = std::make_shared<rt::Image>(nullptr);
    image->readjustSize(400, 200);
    shown->picture()->addChild(image);
    shown->onPicture();
    EXPECT_DOUBLE_EQ(shown->height(), 200);
    // The picture is centred in the block: (600 - 400) / 2 = 100.
    EXPECT_DOUBLE_EQ(shown->picture()->x(), 100);
}

TEST_F(ReportBlocksTest, APlayerMailWithoutALookKeepsTheNpcPortraitAndShowsPlainText) {
    // Look 0 means that no look was given; 3 is a look of the player's own.
    for (uint32_t look : {0u, 3u}) {
        SCOPED_TRACE(look);
        auto shown = block<game::PlayerMailModel>();
        MailBlockData data;
        data.name = "Ann";
        data.title = "Hi";
        data.content = "<font color='#ff0000'>not red</font>";
        data.lookFace = look;
        shown->update(&data);
        // Comparing the two truth values covers both directions: look 0 must give the NPC portrait
        // and look 3 must not.
        EXPECT_EQ(shown->portraitUrl() == game::NPCMailModel::NPC_PORTRAIT, look == 0);
        // Title and content share one text field, joined by a line break, with the font tag left
        // as the player typed it.
        EXPECT_EQ(shown->bodyText()->text(), "Hi\n<font color='#ff0000'>not red</font>");
        EXPECT_FALSE(shown->bodyText()->rendersHtml()) << "a player's text is never markup";
        // The block ends at the strip, 30 under the lower of body and portrait.
        EXPECT_DOUBLE_EQ(shown->height(), shown->strip()->y() + shown->strip()->height());
    }
}

TEST_F(ReportBlocksTest, TheButtonBlockRunsItsStepOnEachTap) {
    auto shown = block<game::ButtonMailModel>();
    windows->addChild(shown);  // on screen, where a finger reaches its button
    int taps = 0;
    MailBlockData data;
    data.call = [&taps] { ++taps; };
    shown->update(&data);
    tap(shown->button());
    tap(shown->button());
    EXPECT_EQ(taps, 2);
    // A null update leaves the block without a step. Its button must still take a tap, where
    // calling an empty std::function would throw.
    auto idle = block<game::ButtonMailModel>();
    idle->update(nullptr);
    // The first block goes first, so that the tap lands on the idle block's button and not on one
    // lying over it.
    shown->removeFromParent();
    windows->addChild(idle);
    tap(idle->button());  // without a step a tap does nothing
}

TEST_F(ReportBlocksTest, TheMonsterBlockShowsTheRightHalfOnlyWhenGiven) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        auto shown = block<game::MonsterVSMailModel>();
        MailBlockData data;
        data.titleL = "Hero";
        data.titleR = "Wolf";
        data.contentsR = "50.00%";
        // The R flag alone decides: the right title and content are given in both passes, yet with
        // R false the right title stays empty.
        data.R = right;
        shown->update(&data);
        EXPECT_EQ(shown->titles()[0]->text(), "Hero");
        EXPECT_EQ(shown->titles()[1]->text(), right ? "Wolf" : "");
    }
}

// The left side has troops, traps and effect data, the right side only the first entry of szData,
// so one block shows both outcomes.
TEST_F(ReportBlocksTest, TheTotalsBlockSumsTroopsAndTrapsAndHidesAnEmptyEffectList) {
    auto sides = std::make_shared<game::MailFightSides>();
    (*sides)[0].nTroopSave = 3;
    (*sides)[0].nTrapSave = 2;
    (*sides)[0].szData = {"Ann", "", "1_5", ""};
    (*sides)[1].szData = {"Bob"};
    auto shown = block<game::FightVSTextMailModel2>();
    MailBlockData data;
    data.titleL = "Attack";
    data.titleR = "Defence";
    data.sides = sides;
    shown->update(&data);
    // The second line is the sum of troops and traps saved, 3 + 2 = 5. The other three lines come
    // from fields left at 0.
    EXPECT_EQ(shown->values()[0]->text(), "0\n5\n0\n0");
    EXPECT_TRUE(shown->lists()[0]);
    // A first entry alone is no effect, so the right side gets neither a list nor a title over it.
    EXPECT_FALSE(shown->lists()[1]);
    EXPECT_EQ(shown->listTitles()[1]->text(), "");
    EXPECT_EQ(shown->titles()[0]->text(), "Attack");
}

}  // namespace
}  // namespace mailview
