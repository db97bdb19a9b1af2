/*
 * Drives Check boxes with simulated taps on a stage and follows how a ToggleGroup keeps their
 * selection. A tap goes through the TouchProcessor to the box, which toggles and dispatches CHANGE
 * and TRIGGERED, and a group the box belongs to then corrects the selection. The last tests deal
 * with lifetime: boxes that are removed, disposed or moved to another group, and a group destroyed
 * before its box.
 */
#include "runtime/controls/Check.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/ToggleGroup.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

class CheckTest : public ::testing::Test {
protected:
    // Disposing the stage also takes apart the boxes that a test left on it.
    void TearDown() override { stage->dispose(); }

    // A box at (x, 0) with a 30 x 30 skin and a 10 x 10 icon.
    std::shared_ptr<Check> addCheck(double x) {
        auto check = std::make_shared<Check>();
        check->setDefaultSkin(std::make_shared<Quad>(30, 30, 0x222222));
        check->setSelectedIcon(std::make_shared<Quad>(10, 10, 0xffffff));
        check->setX(x);
        stage->addChild(check);
        return check;
    }
    // Press and release are processed in separate steps, as they would be in two frames. The
    // default y of 15 is the middle of a 30-high box.
    void tap(double x, double y = 15) {
        touches.enqueue(0, TouchPhase::BEGAN, x, y);
        touches.advanceTime(0.02);
        touches.enqueue(0, TouchPhase::ENDED, x, y);
        touches.advanceTime(0.02);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    // Declared after the stage because it is built from it, and members are initialised in the
    // order of declaration.
    TouchProcessor touches{stage};
};

}  // namespace

TEST_F(CheckTest, TapTogglesAndShowsTheSelectedIcon) {
    auto check = addCheck(0);
    int changes = 0, triggers = 0;
    auto c = check->addEventListener(ControlEvents::CHANGE, [&](Event&) { ++changes; });
    auto t = stage->addEventListener(ControlEvents::TRIGGERED, [&](Event&) { ++triggers; });
    check->validate();
    EXPECT_EQ(check->actualWidth(), 30);
    // The icon is not merely hidden while the box is unselected: it is not a child at all until a
    // validate() after the selection.
    EXPECT_FALSE(check->contains(check->selectedIcon().get()));

    tap(15);
    EXPECT_TRUE(check->isSelected());
    check->validate();
    EXPECT_TRUE(check->contains(check->selectedIcon().get()));
    // (30 - 10) / 2 = 10 on the skin.
    EXPECT_EQ(check->selectedIcon()->x(), 10) << "the icon is centred";
    tap(15);
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(triggers, 2) << "triggered bubbles to the stage";

    // The box covers x 0 to 30, so this tap misses it. The next one hits it, but by then the box
    // is disabled.
    tap(100);
    EXPECT_EQ(changes, 2);
    check->setIsEnabled(false);
    tap(15);
    EXPECT_FALSE(check->isSelected());
}

TEST_F(CheckTest, GroupKeepsExactlyOneSelected) {
    std::vector<std::shared_ptr<Check>> boxes = {addCheck(0), addCheck(50), addCheck(100)};
    ToggleGroup group;
    int changes = 0;
    // Listening before the boxes are added lets the count include the choice the group makes for
    // its first box.
    auto l = group.addEventListener(ControlEvents::CHANGE, [&](Event&) { ++changes; });
    for (auto& b : boxes) group.addItem(b);
    EXPECT_EQ(group.selectedIndex(), 0) << "the first box is chosen when the group is built";
    EXPECT_TRUE(boxes[0]->isSelected());

    struct Step {
        double tapX;
        int selected;
    };
    // The boxes start at 0, 50 and 100, so 65, 115 and 15 hit the second, third and first. The
    // repeated 65 taps the box that is already chosen: it would toggle itself off, but the group
    // holds it selected and dispatches no second event. That makes 1 + 1 + 0 + 1 + 1 = 4 changes.
    const Step steps[] = {{65, 1}, {65, 1}, {115, 2}, {15, 0}};
    for (const Step& s : steps) {
        tap(s.tapX);
        EXPECT_EQ(group.selectedIndex(), s.selected) << s.tapX;
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->isSelected(), static_cast<int>(i) == s.selected) << s.tapX << " box " << i;
    }
    EXPECT_EQ(changes, 4) << "one for the first box, then one per new choice";

    // Changing a box from code moves the choice too.
    boxes[2]->setIsSelected(true);
    EXPECT_EQ(group.selectedIndex(), 2);
    boxes[2]->setIsSelected(false);
    EXPECT_TRUE(boxes[2]->isSelected()) << "a required selection stays";
    // With a required selection, -1 is ignored just like the index 9 that no box has.
    group.setSelectedIndex(-1);
    EXPECT_EQ(group.selectedIndex(), 2);
    group.setSelectedIndex(9);
    EXPECT_EQ(group.selectedIndex(), 2);
}

TEST_F(CheckTest, GroupWithoutARequiredSelection) {
    auto a = addCheck(0), b = addCheck(50);
    ToggleGroup group;
    // Set before the boxes are added, since a group that requires a selection would choose the
    // first of them at once.
    group.setIsSelectionRequired(false);
    group.addItem(a);
    group.addItem(b);
    EXPECT_EQ(group.selectedIndex(), -1);
    tap(15);
    EXPECT_EQ(group.selectedIndex(), 0);
    // The same tap that is refused under a required selection clears it here and brings the index
    // back to -1.
    tap(15);
    EXPECT_EQ(group.selectedIndex(), -1);
    EXPECT_FALSE(a->isSelected());
}

TEST_F(CheckTest, BoxesLeavingTheGroup) {
    auto a = addCheck(0), b = addCheck(50), c = addCheck(100);
    ToggleGroup group;
    group.addItem(a);
    group.addItem(b);
    group.addItem(c);
    group.setSelectedIndex(1);
    // Removing the box at 0 moves b from index 1 to 0. The selection belongs to the box, so the
    // item stays the same while its index changes.
    group.removeItem(a.get());
    EXPECT_EQ(group.selectedIndex(), 0) << "the index follows the selected box";
    EXPECT_EQ(group.selectedItem(), b.get());
    EXPECT_EQ(a->toggleGroup(), nullptr);

    // A disposed box leaves; the group still keeps a selection next time it is asked.
    b->removeFromParent(true);
    // Now c alone is left. The selected box went away with its index, and c is not chosen in its
    // place at this point.
    EXPECT_EQ(group.numItems(), 1u);
    EXPECT_EQ(group.selectedIndex(), -1);

    // A box moves to another group.
    ToggleGroup other;
    // A box belongs to one group at a time, so joining the second takes it out of the first
    // without a call to removeItem().
    other.addItem(c);
    EXPECT_EQ(group.numItems(), 0u);
    EXPECT_EQ(c->toggleGroup(), &other);
}

TEST_F(CheckTest, GroupGoneBeforeItsBoxes) {
    auto a = addCheck(0);
    {
        // The inner scope destroys the group while the box lives on. The box's pointer to the
        // group has to be cleared then, or the tap below would reach a destroyed object.
        ToggleGroup group;
        group.addItem(a);
    }
    EXPECT_EQ(a->toggleGroup(), nullptr);
    tap(15);
    EXPECT_FALSE(a->isSelected()) << "selected by the group, then toggled off by the tap";
}
