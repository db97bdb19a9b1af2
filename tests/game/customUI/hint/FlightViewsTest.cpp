/*
 * Checks the three kinds of views that show gains and losses flying over the screen: an item with
 * its amount, an item grid cell and a spinning resource icon. Each kind is fetched with
 * getItemHint, which reuses a pooled view when there is one, so much of the checking is about what
 * a used view must have lost: its image, its callback, its rotation. The item and resource flights
 * return to their pool by themselves when they end, while a cell is returned with putPool. Time
 * moves only through run, in steps of STEP, so the moments checked are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/JImage.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ItemHint.h"
#include "game/customUI/hint/ItemHintView.h"
#include "game/customUI/hint/ResourceHint.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/ResourceType.h"
#include "game/data/vo/ItemVo.h"

using game::ItemHint;
using game::ItemHintView;
using hinttest::STEP;

namespace {

class FlightViewsTest : public hinttest::HintFixture {};

// --- item flights ---

TEST_F(FlightViewsTest, ItemViewShowsTheExtraNumberThenTheAmountOverTheIconsRightHalf) {
    struct Case {
        const char* label;
        std::string icon;
        int64_t amount;
        std::optional<int64_t> extra;
        std::string word;
        std::string data;  // "" when not shown
        double wordX;
        double y;
    };
    // The icon shows at 48 x 48; glyphs are 12 high, "x3" is 28 wide.
    const Case cases[] = {
        {"an amount of 0 shows +1", "item/1.img", 0, std::nullopt, "+1", "", 24, 18},
        {"a positive amount", "item/1.img", 12, std::nullopt, "+12", "", 24, 18},
        {"a loss keeps its sign", "item/1.img", -5, std::nullopt, "-5", "", 24, 18},
        {"an extra number comes first", "item/1.img", 2, 3, "+2", "x3", 24 + 28 + 15, 18},
        {"an extra number of 0 is not shown", "item/1.img", 2, 0, "+2", "", 24, 18},
        {"no icon", "", 4, std::nullopt, "+4", "", 0, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto view = ItemHintView::getItemHint(c.icon, c.amount, c.extra);
        EXPECT_FALSE(view->touchable());
        EXPECT_EQ(view->wordClip()->numb(), c.word);
        EXPECT_EQ(view->wordClip()->parent(), view.get());
        EXPECT_EQ(view->wordClip()->x(), c.wordX);
        EXPECT_EQ(view->wordClip()->y(), c.y);
        // The parent is checked as well as the pointer, because a view may hold a number clip that
        // is not on display.
        const bool dataShown = view->dataClip() && view->dataClip()->parent() == view.get();
        EXPECT_EQ(dataShown ? view->dataClip()->numb() : "", c.data);
        if (dataShown) {
            EXPECT_EQ(view->dataClip()->x(), 24);
            EXPECT_EQ(view->dataClip()->y(), c.y);
        }
        const bool iconShown = view->icon() && view->icon()->parent() == view.get();
        EXPECT_EQ(iconShown, !c.icon.empty());
        if (iconShown) {
            EXPECT_EQ(view->icon()->scaleX(), 0.5);
            EXPECT_EQ(view->icon()->url(), c.icon);
        }
    }
}

TEST_F(FlightViewsTest, ItemFlightRisesFadesAndGoesBackToThePoolWhoseViewsFadeIn) {
    int ended = 0;
    auto view = ItemHintView::getItemHint("item/1.img", 3);
    layer->addChild(view);
    // The flight has three parts of half a second: up from here to the 100 given to start, a rest
    // there, then 30 further up to 70 while fading out.
    view->setY(130);
    view->setCallBack([&] { ++ended; });
    view->start(100);
    EXPECT_EQ(view->alpha(), 1) << "a new view is opaque from the start";
    run(0.5);
    EXPECT_EQ(view->y(), 100);
    run(0.5);
    EXPECT_EQ(view->alpha(), 1);
    // Stops one step short of the end, when the view must still be faintly visible and the
    // callback not yet run.
    run(0.5 - STEP);
    EXPECT_GT(view->alpha(), 0);
    EXPECT_EQ(ended, 0);
    run(STEP);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(view->y(), 70);
    EXPECT_EQ(view->parent(), nullptr);
    // At its end the flight strips the view: off its layer, children removed, icon image released.
    // The view object itself is kept for the pool.
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(view->icon()->url(), "") << "the icon's image was given back";
    EXPECT_TRUE(ItemHintView::inPool(view.get()));

    // The same view again, from where its last flight ended: it fades in.
    auto again = ItemHintView::getItemHint("item/2.img", 1);
    EXPECT_EQ(again, view);
    EXPECT_EQ(ItemHintView::poolSize(), 0u);
    layer->addChild(again);
    again->start(100);
    // A used view ended its last flight at alpha 0, so it has to fade in, unlike a new one.
    EXPECT_EQ(again->alpha(), 0);
    run(0.25);
    EXPECT_GT(again->alpha(), 0.5);
    EXPECT_LT(again->alpha(), 1);
    run(1.25);
    // The flight lasts 1.5 seconds again, 0.25 + 1.25. A callback kept from the first flight would
    // have counted to 2.
    EXPECT_EQ(ended, 1) << "the callback was dropped after its flight";
    EXPECT_EQ(ItemHintView::poolSize(), 1u);
}

TEST_F(FlightViewsTest, ClearWordReleasesTheAmountAndTheNextLayoutMakesANewOne) {
    auto view = ItemHintView::getItemHint("item/1.img", 3);
    auto word = view->wordClip();
    view->clearWord();
    EXPECT_EQ(view->wordClip(), nullptr);
    EXPECT_EQ(word->parent(), nullptr);
    EXPECT_TRUE(word->images().empty()) << "disposed";
    // A second call must do no harm when the clip is already gone.
    view->clearWord();  // nothing left to clear
    layer->addChild(view);
    // The flight has to run to its end without an amount clip, and the view must still reach the
    // pool for the next request.
    view->start(0);
    run(1.5);
    auto again = ItemHintView::getItemHint("", 9);
    ASSERT_EQ(again, view);
    ASSERT_NE(again->wordClip(), nullptr);
    EXPECT_EQ(again->wordClip()->numb(), "+9");
}

// --- grid cells ---

class ItemHintCellTest : public FlightViewsTest {
protected:
    void SetUp() override {
        FlightViewsTest::SetUp();
        // Item 4001 is the one row in the table, so any other item type has to take the fallback
        // path.
        auto store = std::make_shared<game::MyStaticData>();
        game::ItemCfgVo row;
        row.id = 4001;
        row.catalog = "item";
        row.icon = 123;
        store->item.add(row.id, row);
        engine::Pools::staticData = store;
    }
};

TEST_F(ItemHintCellTest, IconAddressesComeFromTheRowTheFallbackTableOrTheTextItself) {
    auto bagItem = [](uint32_t itemType) {
        auto vo = std::make_shared<game::ItemVo>();
        vo->itemType = itemType;
        // The pointer is converted to the const type that ItemHint::Item takes for bag items.
        return std::shared_ptr<const game::ItemVo>(vo);
    };
    // This row is not in the static data: a configuration row passed in directly is used as it is,
    // without a lookup.
    auto row = std::make_shared<game::ItemCfgVo>();
    row->catalog = "equip";
    row->icon = 77;
    struct Case {
        const char* label;
        ItemHint::Item item;
        std::string address;
    };
    // With a row the address is catalog, slash, icon number and .img. The fallback addresses have
    // no catalog before the slash. Types without an entry of their own share the address of type
    // 1001, and a null bag item gives an empty address.
    const Case cases[] = {
        {"a bag item with its row", bagItem(4001), "item/123.img"},
        {"a configuration row", std::shared_ptr<const game::ItemCfgVo>(row), "equip/77.img"},
        {"an image address", std::string("hero/5.img"), "hero/5.img"},
        {"a bag item without row, type 105", bagItem(105), "/300004.img"},
        {"type 1001", bagItem(1001), "/700053.img"},
        {"type 1003", bagItem(1003), "/600058.img"},
        {"type 10004", bagItem(10004), "/300005.img"},
        {"type 107", bagItem(107), "/300005.img"},
        {"type 103", bagItem(103), "/300001.img"},
        {"type 104", bagItem(104), "/300002.img"},
        {"type 106", bagItem(106), "/300003.img"},
        {"type 888", bagItem(888), "/900003.img"},
        {"type 998", bagItem(998), "/300006.img"},
        {"any other type", bagItem(5), "/700053.img"},
        {"no bag item", std::shared_ptr<const game::ItemVo>(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ItemHint::iconAddress(c.item), c.address);
    }
}

TEST_F(ItemHintCellTest, CellsAreCentredOnTheirPositionResetAndPooled) {
    auto cell = ItemHint::getItemHint(std::string("item/1.img"));
    ASSERT_NE(cell->unit(), nullptr);
    // The pivot at (48, 48) puts the middle of the cell on its position, so scaling and rotation
    // leave that point in place.
    EXPECT_EQ(cell->pivotX(), 48);
    EXPECT_EQ(cell->pivotY(), 48);
    EXPECT_EQ(cell->unit()->url(), "item/1.img");
    EXPECT_EQ(cell->scaleX(), 0.7);
    EXPECT_EQ(cell->alpha(), 1);
    EXPECT_FALSE(cell->touchable());

    // Leaves marks on the cell that the next user must not see.
    cell->setAlpha(0.2);
    cell->setRotation(1);
    cell->putPool();
    // If a second return were stored, two later requests would be given the same cell.
    cell->putPool();  // once in the pool only
    EXPECT_EQ(ItemHint::poolSize(), 1u);
    EXPECT_EQ(cell->unit()->url(), "");

    auto again = ItemHint::getItemHint(std::string());
    EXPECT_EQ(again, cell);
    EXPECT_EQ(again->alpha(), 1);
    EXPECT_EQ(again->rotation(), 0);
    EXPECT_EQ(again->scaleX(), 0.7);
    EXPECT_EQ(again->unit()->url(), "") << "an empty address changes nothing";
    // The pool is empty again here, so this is a new cell, and with no item to show it has made no
    // unit.
    EXPECT_EQ(ItemHint::getItemHint(std::shared_ptr<const game::ItemVo>())->unit(), nullptr);
}

// --- resource flights ---

TEST_F(FlightViewsTest, ResourceFlightSpinsFromARandomAngleAndLandsWithItsExtraArguments) {
    // Fixes the random draws: 0.5 sets the spin step, 0.1 + 0.5 * 0.2 = 0.2, and the other draw is
    // left for the starting angle.
    rt::Random::useSequence({0.25, 0.5});
    auto view = game::ResourceHint::getItemHint(game::ResourceType::WOOD);
    EXPECT_FALSE(view->touchable());
    EXPECT_EQ(view->image()->pivotX(), 11);
    EXPECT_EQ(view->image()->pivotY(), 9);
    std::vector<std::vector<std::any>> landings;
    view->setCallBack(
        [&](uint32_t kind, std::vector<std::any> params) {
            // The kind is put in front of the extra arguments, so one record holds the whole call.
            // It stays a uint32_t, since any_cast below must name the exact type.
            params.insert(params.begin(), std::any(kind));
            landings.push_back(params);
        },
        {std::any(std::string("extra"))});
    resLayer->addChild(view);
    // The last argument is a delay of 0.25 seconds. The view stays hidden through it and appears
    // on the step after.
    view->start(10, 20, 300, 400, 0.25);
    EXPECT_FALSE(view->visible());
    run(0.25);
    EXPECT_FALSE(view->visible());
    run(STEP);
    ASSERT_TRUE(view->visible());
    EXPECT_DOUBLE_EQ(view->spinStep(), 0.1 + 0.5 * 0.2);
    const double before = view->rotation();
    run(STEP);
    EXPECT_NEAR(view->rotation() - before, 0.2, 1e-9) << "one spin step per update";

    // Long enough for the flight to land. Landing puts the view on its target, straightens it,
    // calls back once and returns it to the pool.
    run(0.7);
    ASSERT_EQ(landings.size(), 1u);
    ASSERT_EQ(landings[0].size(), 2u);
    EXPECT_EQ(std::any_cast<uint32_t>(landings[0][0]), game::ResourceType::WOOD);
    EXPECT_EQ(std::any_cast<std::string>(landings[0][1]), "extra");
    EXPECT_EQ(view->x(), 300);
    EXPECT_EQ(view->y(), 400);
    EXPECT_EQ(view->rotation(), 0);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(game::ResourceHint::poolSize(), 1u);

    // The next flight has no callback of its own.
    auto again = game::ResourceHint::getItemHint(game::ResourceType::WOOD);
    EXPECT_EQ(again, view);
    // The image was taken off with the last flight, so a reused view has to get it back exactly
    // once.
    EXPECT_EQ(again->numChildren(), 1) << "the icon is put back";
    resLayer->addChild(again);
    // Started without a delay, and to the end, so that a leftover callback would show up as a
    // second landing.
    again->start(0, 0, 1, 1);
    run(1);
    EXPECT_EQ(landings.size(), 1u);
    // A number that is no known resource type is refused with an exception instead of leaving a
    // view without a picture.
    EXPECT_THROW(again->setType(7), std::invalid_argument);
}

}  // namespace
