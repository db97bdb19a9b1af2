// Each check of the gallery finds its defect planted in a small clean view
// (a light panel with a dark label and two buttons side by side), and the
// clean view passes all four.

#include <gtest/gtest.h>

#include <functional>

#include "GalleryChecks.h"
#include "GallerySizes.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace gallery {
namespace {

constexpr int W = 400, H = 300;

struct View {
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Quad> panel = std::make_shared<rt::Quad>(300, 200, 0xE8E0D0);
    std::shared_ptr<rt::TextField> label =
        std::make_shared<rt::TextField>(200, 40, "Upgrade", "Verdana", 20, 0x202020);
    std::shared_ptr<rt::PackButton> left = button(), right = button();

    View() {
        root->addChild(panel);
        label->setX(20);
        label->setY(20);
        root->addChild(label);
        left->setX(20);
        left->setY(120);
        right->setX(160);
        right->setY(120);
        root->addChild(left);
        root->addChild(right);
    }
    static std::shared_ptr<rt::PackButton> button() {
        return std::make_shared<rt::PackButton>(std::make_shared<rt::Quad>(100, 40, 0x3060A0));
    }
    std::vector<Finding> check() const {
        auto layer = std::make_shared<rt::Sprite>();
        layer->addChild(root);
        Picture picture;
        picture.layers = {layer};
        picture.width = W;
        picture.height = H;
        Frames frames = drawFrames(picture.layers, W, H, 0x101010);
        picture.frame = std::move(frames.full);
        picture.behindTexts = std::move(frames.behindTexts);
        picture.keys = keyPathsOf(
            "<language><buildUpgrade>Upgrade now</buildUpgrade><speedUp><type2>Speed up"
            "</type2></speedUp></language>");
        picture.missingKeys = missing;
        std::vector<Finding> found = allChecks(picture);
        root->removeFromParent();
        return found;
    }
    std::set<std::string, std::less<>> missing;
};

struct Planted {
    const char* name;
    Check check;
    std::function<void(View&)> plant;
    const char* element;  // found in the finding's element
};

TEST(GalleryChecksTest, EachCheckFindsItsPlantedDefectAndTheCleanViewPasses) {
    EXPECT_TRUE(View().check().empty());
    const std::vector<Planted> planted = {
        {"a key drawn as text", Check::Words, [](View& v) { v.label->setText("speedUp.type2"); },
         "TextField"},
        {"a key the table lacks", Check::Words, [](View& v) { v.missing.insert("tempWord402"); },
         "tempWord402"},
        {"a button off the stage", Check::Stage, [](View& v) { v.right->setX(W - 30); }, "PackButton"},
        {"dark text on dark", Check::Contrast,
         [](View& v) {
             v.panel->setColor(0x3A2A1A);
             v.label->setColor(0x5A1A10);
         },
         "TextField"},
        {"two buttons over each other", Check::Overlap, [](View& v) { v.right->setX(90); }, "PackButton"},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.name);
        View view;
        p.plant(view);
        std::vector<Finding> found = view.check();
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing found"
                                                      : found[0].element + " " + found[0].detail);
        EXPECT_EQ(found[0].check, p.check) << checkName(found[0].check);
        EXPECT_NE(found[0].element.find(p.element), std::string::npos) << found[0].element;
    }
}

// A disabled button and a button in a scrolling list are left alone, and the
// luminance ratio is the usual one.
TEST(GalleryChecksTest, DisabledButtonsMayOverlapAndTheRatioSpansOneToTwentyOne) {
    View view;
    view.right->setX(90);
    view.right->setEnabled(false);
    EXPECT_TRUE(view.check().empty());
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 0.01);
    EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.02);
}

// A scroll container takes no touch outside its view: a button it has scrolled out of the view overlaps
// nothing there, and only the part of a button inside the view counts.
TEST(GalleryChecksTest, OnlyThePartOfAButtonInsideItsScrollViewCanOverlap) {
    struct Case {
        const char* name;
        double listY, rowY;
        size_t findings;
    };
    // The right button lies at y 120 to 160; the row is 40 high.
    for (const Case& c : {Case{"scrolled out above the view", 170, -40, 0},
                          Case{"its part in the view below the button", 170, -20, 0},
                          Case{"its part in the view over the button", 140, 0, 1}}) {
        SCOPED_TRACE(c.name);
        View view;
        auto list = std::make_shared<rt::ScrollContainer>();
        list->setSize(300, 100);
        list->setY(c.listY);
        auto row = View::button();
        row->setX(160);
        row->setY(c.rowY);
        list->addChild(row);
        view.root->addChild(list);
        list->validate();
        const std::vector<Finding> found = view.check();
        ASSERT_EQ(found.size(), c.findings)
            << (found.empty() ? "" : found[0].element + " " + found[0].detail);
        if (c.findings > 0) {
            EXPECT_EQ(found[0].check, Check::Overlap);
        }
    }
}

// Two groups of one name: the reader takes one, and the words of the other are lost.
TEST(GalleryChecksTest, TheSampleLanguageTablesNameEachKeyOnce) {
    EXPECT_EQ(
        repeatedKeyPaths("<language><a><b>1</b></a><c/><a><d>2</d></a><e n=\"1\"/><e n=\"2\"/></language>"),
        (std::set<std::string, std::less<>>{"a"}));
    for (const char* file : {"text.xml", "databasename.xml"})
        EXPECT_TRUE(repeatedKeyPaths(sampleLocale(file)).empty())
            << file << ": " << *repeatedKeyPaths(sampleLocale(file)).begin();
}

}  // namespace
}  // namespace gallery
