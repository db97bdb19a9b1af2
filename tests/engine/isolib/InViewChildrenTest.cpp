#include "engine/isolib/InViewChildren.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

using engine::InViewChildren;

namespace {

class InViewChildrenTest : public ::testing::Test {
protected:
    rt::DisplayObjectPtr item(double x, double y) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->setX(x);
        sprite->setY(y);
        return sprite;
    }
    bool onLayer(const rt::DisplayObjectPtr& item) const { return item->parent() == layer.get(); }

    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    InViewChildren items{*layer};
    const rt::Rectangle view{0, 0, 100, 100};
};

TEST_F(InViewChildrenTest, OnlyTheItemsInTheAreaAreOnTheLayer) {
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

TEST_F(InViewChildrenTest, ItemsComeAndGoAsTheyOrTheAreaMove) {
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

TEST_F(InViewChildrenTest, RemovingTakesTheItemOffAndOutWhereverItStands) {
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
    other->setX(400);
    items.show(view);
    EXPECT_FALSE(onLayer(other));
    // An item the layer never held, or one removed twice, is ignored.
    items.remove(shown.get());
    items.remove(nullptr);
    EXPECT_EQ(items.size(), 1u);

    // Shown again later, a removed item stays off the layer.
    shown->setX(10);
    items.show(view);
    EXPECT_FALSE(onLayer(shown));
}

TEST_F(InViewChildrenTest, ClearTakesEverythingOffAndForgetLeavesTheLayerAlone) {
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

}  // namespace
