/*
 * Checks the arrow that points from the middle of the screen to a city on the map. setPoint takes
 * the map point at the screen's centre and the city's map point, and from their difference come
 * the arrow's place, angle, visibility and distance text. A single arrow is shared, so every case
 * moves the same object and must overwrite all that the case before it set. The expected places
 * are for a stage of 1136 x 640, whose centre is (568, 320).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/display/JTextField.h"
#include "game/customUI/hint/CityHint.h"
#include "game/customUI/hint/HintFixture.h"
#include "runtime/display/Image.h"

using game::CityHint;

namespace {

class CityHintTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        // The layers are named before the arrow is first asked for; it is then expected to be a
        // child of the first one.
        game::HintView::initLay(layer, resLayer);
    }
};

TEST_F(CityHintTest, DistanceIsATenthOfTheMapDistanceInMOrKM) {
    struct Case {
        double distance;
        const char* text;
    };
    // A tenth of the distance is cut to a whole number: 10005 gives 1000 and stays in M, 10010
    // gives 1001 and turns to KM. Rounding to one decimal comes after that, so 1049 shows 1.0 and
    // 1050 shows 1.1. Negative and non-finite distances show 0M.
    const Case cases[] = {
        {0, "0M"},
        {9.9, "0M"},
        {10005, "1000M"},
        {10010, "1.0KM"},
        {10499, "1.0KM"},
        {10500, "1.1KM"},
        {25000, "2.5KM"},
        {12'000'000, "1200.0KM"},
        {-5, "0M"},
        {std::numeric_limits<double>::quiet_NaN(), "0M"},
        {std::numeric_limits<double>::infinity(), "0M"},
    };
    for (const Case& c : cases) EXPECT_EQ(CityHint::distanceText(c.distance), c.text) << c.distance;
}

TEST_F(CityHintTest, ArrowStandsOnTheCitysScreenPlaceKeptBetweenTheBars) {
    struct Case {
        const char* label;
        rt::Point city;  // relative to the map point at the screen's centre
        double x, y;
        bool visible;
        bool turned;  // the text is turned over to read upright
        const char* text;
    };
    // Places are 568 + dx and 320 + dy, with x held to 0..1136 and y to 154..456. The first case
    // lands exactly on the right edge and is still hidden. The text uses the true distance, not
    // the held place: (-3000, -4000) is 5000 away, hence 500M.
    const Case cases[] = {
        {"half a stage width to the right stays hidden", {568, 0}, 1136, 320, false, false, "56M"},
        {"far to the right stops at the edge", {1000, 0}, 1136, 320, true, false, "100M"},
        {"far to the left", {-2000, 0}, 0, 320, true, true, "200M"},
        {"above stops under the top bar", {0, -1000}, 568, 154, true, false, "100M"},
        {"below stops above the bottom bar", {0, 1000}, 568, 640 - 184, true, false, "100M"},
        {"on screen", {100, 100}, 668, 420, false, false, "14M"},
        {"up and to the left", {-3000, -4000}, 0, 154, true, true, "500M"},
    };
    const rt::Point centre{5000, 7000};
    auto arrow = CityHint::getInstace();
    ASSERT_EQ(arrow->parent(), layer.get());
    EXPECT_FALSE(arrow->touchable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        arrow->setPoint(centre, {centre.x + c.city.x, centre.y + c.city.y});
        EXPECT_EQ(arrow->x(), c.x);
        EXPECT_EQ(arrow->y(), c.y);
        EXPECT_EQ(arrow->visible(), c.visible);
        // Angles that differ by a full turn are the same direction, so the difference is taken
        // modulo 2 pi.
        EXPECT_NEAR(std::remainder(arrow->rotation() - std::atan2(c.city.y, c.city.x), 2 * std::numbers::pi),
                    0, 1e-9);
        const auto& text = arrow->text();
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->scaleX(), c.turned ? -1 : 1);
        EXPECT_EQ(text->scaleY(), c.turned ? -1 : 1);
        EXPECT_EQ(text->hAlign(), c.turned ? rt::HAlign::Right : rt::HAlign::Left);
        // Scaling by -1 both ways is a half turn about the text's own corner. Placed at x 5 and
        // half its height down, the turned text covers the same area as the unturned one, and
        // aligning it right keeps it at the arrow's tail.
        if (c.turned) {
            EXPECT_EQ(text->x(), 5);
            EXPECT_EQ(text->y(), text->height() / 2);
        } else {
            EXPECT_EQ(text->x(), 5 - text->width());
            EXPECT_EQ(text->y(), -text->height() / 2);
        }
    }
    arrow->hide();
    EXPECT_FALSE(arrow->visible());
}

TEST_F(CityHintTest, TheArrowEndsAtItsOrigin) {
    auto arrow = CityHint::getInstace();
    EXPECT_EQ(CityHint::getInstace(), arrow) << "one arrow";
    // The picture starts 60 left of the origin and ends at it, so rotation swings the tail while
    // the tip stays on the spot.
    EXPECT_EQ(arrow->arrow()->x(), -60);
    EXPECT_EQ(arrow->arrow()->y(), -15);
    EXPECT_EQ(arrow->text()->color(), 0xFF00FFu);
    EXPECT_EQ(arrow->text()->width(), 60);
}

}  // namespace
