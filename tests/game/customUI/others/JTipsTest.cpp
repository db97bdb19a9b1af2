/*
 * Checks a count badge whose background and text field widen together as its text gets longer, and
 * which hides itself at zero.
 */
#include "game/customUI/others/JTips.h"

#include <gtest/gtest.h>

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitlePack.h"
#include "runtime/display/Scale9Image.h"

namespace {

class JTipsTest : public titletest::TitlePackTest {};

TEST_F(JTipsTest, TheBadgeWidensWithTheCountAndCapsAt99Plus) {
    struct Case {
        uint32_t value;
        const char* text;
        double width;
    };
    // One, two and three characters give 30, 35 and 45. The cap lies between 99, which is still
    // written out, and 100, which already reads 99+ like any larger value here.
    const Case cases[] = {{7, "7", 30}, {42, "42", 35}, {99, "99", 35}, {100, "99+", 45}, {99999, "99+", 45}};
    game::JTips tips;
    EXPECT_EQ(tips.txt()->text(), "0");
    EXPECT_DOUBLE_EQ(tips.bg()->width(), 30);
    EXPECT_DOUBLE_EQ(tips.txt()->height(), tips.bg()->height());
    EXPECT_DOUBLE_EQ(tips.txt()->fontSize(), 18);
    for (const Case& c : cases) {
        tips.setValue(c.value);
        EXPECT_TRUE(tips.visible()) << c.value;
        EXPECT_EQ(tips.txt()->text(), c.text) << c.value;
        EXPECT_DOUBLE_EQ(tips.bg()->width(), c.width) << c.value;
        EXPECT_DOUBLE_EQ(tips.txt()->width(), c.width) << c.value;
    }
    tips.setValue(0);
    EXPECT_FALSE(tips.visible());
    EXPECT_EQ(tips.txt()->text(), "99+") << "hiding leaves the text";
    // The badge can be shown again without a new value.
    tips.setShow(true);
    EXPECT_TRUE(tips.visible());
}

}  // namespace
