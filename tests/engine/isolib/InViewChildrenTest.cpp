#include "engine/isolib/InViewChildren.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"

using engine::InViewChildren;

namespace {

// Every case holds with and without cells: the cells change what a show costs, not what it shows.
class InViewChildrenTest : public ::testing::TestWithParam<double> {
protected:
    rt::DisplayObjectPtr item(double x, double y) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->setX(x);
        sprite->setY(y);
        return sprite;
    }
    bool onLayer(const rt::DisplayObjectPtr& item) const { return item->parent() == layer.get(); }

    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    InViewChildren items{*layer, GetParam()};
    const rt::Rectangle view{0, 0, 100, 100};
};

// Items that move, as the marching armies do, need the layer without cells.
using InViewMovingChildrenTest = InViewChildrenTest;

TEST_P(InViewChildrenTest, OnlyTheItemsInTheAreaAreOnTheLayer) {
    const struct {
        double x, y;
        bool shown;
    } cases[] = {{50, 50, true},   {0, 0, true},    {99, 99, true},
                 {100, 50, false}, {-1, 50, false}, {50, 250, false}};
    std::vector<rt::DisplayObjectPtr> placed;
    // Before any area is known every item goes on the layer.
    for (const auto& c : cases) {
        placed.push_back(item(c.x, c.y));
        items.add(placed.back());
        EXPECT_TRUE(onLayer(placed.back()));
    }
    items.show(view);
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(onLayer(placed[i]), cases[i].shown) << "item at " << cases[i].x << ", " << cases[i].y;
    EXPECT_EQ(layer->numChildren(), 3);
    EXPECT_EQ(items.size(), placed.size()) << "items off the layer are still held";
}

TEST_P(InViewMovingChildrenTest, ItemsComeAndGoAsTheyOrTheAreaMove) {
    auto walker = item(50, 50);
    items.add(walker);
    items.show(view);
    ASSERT_TRUE(onLayer(walker));
    walker->setX(300);
    items.show(view);
    EXPECT_FALSE(onLayer(walker)) << "an item that walked out of view";
    items.show({250, 0, 100, 100});
    EXPECT_TRUE(onLayer(walker)) << "the view followed it";
    // Added after an area was shown: placed by that area at once.
    auto far = item(50, 50);
    items.add(far);
    EXPECT_FALSE(onLayer(far));
}

TEST_P(InViewChildrenTest, RemovingTakesTheItemOffAndOutWhereverItStands) {
    auto shown = item(10, 10), hidden = item(500, 500), other = item(20, 20);
    for (const auto& i : {shown, hidden, other}) items.add(i);
    items.show(view);
    items.remove(shown.get());
    items.remove(hidden.get());
    EXPECT_FALSE(onLayer(shown));
    EXPECT_FALSE(items.holds(shown.get()));
    EXPECT_FALSE(items.holds(hidden.get()));
    // The rest of the set is intact after the swap that fills the gap.
    EXPECT_TRUE(items.holds(other.get()));
    items.show({300, 0, 100, 100});
    EXPECT_FALSE(onLayer(other));
    items.show(view);
    EXPECT_TRUE(onLayer(other));
    // An item the layer never held, or one removed twice, is ignored.
    items.remove(shown.get());
    items.remove(nullptr);
    EXPECT_EQ(items.size(), 1u);

    // Shown again later, a removed item stays off the layer and out of the shown list.
    items.show(view);
    EXPECT_FALSE(onLayer(shown));
    EXPECT_EQ(items.shown(), std::vector<rt::DisplayObjectPtr>{other});
}

TEST_P(InViewChildrenTest, ClearTakesEverythingOffAndForgetLeavesTheLayerAlone) {
    auto a = item(10, 10), b = item(500, 500);
    items.add(a);
    items.add(b);
    items.show(view);
    items.forget();
    EXPECT_TRUE(onLayer(a)) << "forget leaves the list to the layer";
    EXPECT_EQ(items.size(), 0u);
    items.add(a);
    items.add(b);
    items.clear();
    EXPECT_FALSE(onLayer(a));
    EXPECT_FALSE(onLayer(b));
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_P(InViewChildrenTest, AnItemComingIntoViewOrGoingOutOfItIsAnnouncedOnceAndListedAsShown) {
    std::vector<const rt::DisplayObject*> entered, left;
    items.onEnter([&](const rt::DisplayObjectPtr& item) { entered.push_back(item.get()); });
    items.onLeave([&](const rt::DisplayObjectPtr& item) { left.push_back(item.get()); });
    auto near = item(10, 10), far = item(500, 10);
    items.add(near);  // no area yet: on the layer at once
    items.show(view);
    items.add(far);
    items.show(view);
    EXPECT_EQ(entered, std::vector<const rt::DisplayObject*>{near.get()})
        << "a second show announces nothing";
    EXPECT_EQ(items.shown(), std::vector<rt::DisplayObjectPtr>{near});
    items.show({450, 0, 100, 100});
    EXPECT_EQ(entered, (std::vector<const rt::DisplayObject*>{near.get(), far.get()}));
    EXPECT_EQ(items.shown(), std::vector<rt::DisplayObjectPtr>{far});
    EXPECT_FALSE(onLayer(near));
    EXPECT_EQ(left, std::vector<const rt::DisplayObject*>{near.get()});
    // Removed or cleared is not going out of view.
    items.remove(far.get());
    items.add(near);
    items.clear();
    EXPECT_EQ(left, std::vector<const rt::DisplayObject*>{near.get()});
}

TEST_P(InViewChildrenTest, AnItemRemovedWhileAnotherComesIntoViewLeavesTheSetWhole) {
    // A stage event of one item's arrival takes another away, as a closing pop-up may.
    auto first = item(10, 10), second = item(20, 20), third = item(30, 30);
    items.show({500, 500, 10, 10});
    for (const auto& i : {first, second, third}) items.add(i);
    items.onEnter([&](const rt::DisplayObjectPtr&) { items.remove(second.get()); });
    items.show(view);
    EXPECT_FALSE(items.holds(second.get()));
    EXPECT_FALSE(onLayer(second));
    EXPECT_TRUE(onLayer(first));
    EXPECT_TRUE(onLayer(third));
    EXPECT_EQ(items.size(), 2u);
}

TEST_P(InViewChildrenTest, AnItemToldItMovedIsShownByItsNewPlace) {
    std::vector<const rt::DisplayObject*> entered, left;
    items.onEnter([&](const rt::DisplayObjectPtr& item) { entered.push_back(item.get()); });
    items.onLeave([&](const rt::DisplayObjectPtr& item) { left.push_back(item.get()); });
    auto mover = item(10, 10), stays = item(20, 20);
    items.add(mover);
    items.add(stays);
    items.show(view);
    mover->setX(5000);
    items.moved(mover.get());
    EXPECT_FALSE(onLayer(mover)) << "off view at once";
    EXPECT_EQ(left, std::vector<const rt::DisplayObject*>{mover.get()}) << "and told so, whatever its cell";
    // A move within the view, into another cell or not, neither goes nor comes.
    items.show({4950, 0, 100, 100});
    entered.clear();
    left.clear();
    for (const double x : {5010.0, 4960.0}) {
        mover->setX(x);
        items.moved(mover.get());
        EXPECT_TRUE(onLayer(mover));
    }
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(left.empty());
    mover->setX(5000);
    items.show({4950, 0, 100, 100});
    EXPECT_TRUE(onLayer(mover)) << "found by its new place";
    EXPECT_FALSE(onLayer(stays));
    mover->setX(30);
    items.moved(mover.get());
    EXPECT_FALSE(onLayer(mover));
    items.show(view);
    EXPECT_TRUE(onLayer(mover));
    EXPECT_TRUE(onLayer(stays));
    items.moved(nullptr);  // not held: ignored
    EXPECT_EQ(items.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCells, InViewChildrenTest, ::testing::Values(0.0, 64.0, 1000.0));
INSTANTIATE_TEST_SUITE_P(WithoutCells, InViewMovingChildrenTest, ::testing::Values(0.0));

// With cells, a show looks at the items of the cells the area touches and at
// those it showed last, however many stand elsewhere on the map.
TEST(InViewChildrenCellsTest, AShowLooksOnlyAtTheCellsOnView) {
    auto layer = std::make_shared<rt::Sprite>();
    InViewChildren items{*layer, 100};
    items.show({0, 0, 10, 10});
    std::vector<rt::DisplayObjectPtr> held;
    auto place = [&](double x, double y) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->setX(x);
        sprite->setY(y);
        held.push_back(sprite);
        items.add(sprite);
    };
    for (int i = 0; i < 2000; ++i) place(1000 + (i % 100) * 50, 1000 + (i / 100) * 50);
    // Four near the origin, on both sides of the cells' edges at 0 and 100.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-1, -1}, {5, 5}, {99, 99}, {100, 100}})
        place(x, y);
    items.show({-50, -50, 200, 200});
    EXPECT_EQ(layer->numChildren(), 4);
    EXPECT_LE(items.visitedLastShow(), 4u);
    items.show({-50, -50, 100, 100});
    EXPECT_EQ(layer->numChildren(), 2) << "(-1, -1) and (5, 5)";
    EXPECT_LE(items.visitedLastShow(), 4u);

    // Zoomed far out, or an area of no finite size: the cells held are looked at, not every possible one.
    items.show({-1e12, -1e12, 2e12, 2e12});
    EXPECT_EQ(layer->numChildren(), 2004);
    const double inf = std::numeric_limits<double>::infinity();
    items.show({-inf, -inf, inf, inf});
    EXPECT_EQ(items.size(), 2004u);
}

}  // namespace
