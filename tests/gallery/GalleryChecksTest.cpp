// Each check of the gallery finds its defect planted in a small clean view
// (a light panel with a dark label and two labelled buttons side by side),
// and the clean view passes them all.

#include <gtest/gtest.h>

#include <functional>

#include "GalleryChecks.h"
#include "GallerySizes.h"
#include "engine/display/JTextField.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace gallery {
namespace {

constexpr int W = 400, H = 300;

struct View {
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Quad> panel = std::make_shared<rt::Quad>(W, H, 0xE8E0D0);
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
    static std::shared_ptr<rt::PackButton> button(const std::string& label = "Go") {
        auto made = std::make_shared<rt::PackButton>(std::make_shared<rt::Quad>(100, 40, 0x3060A0));
        made->setLabelStyle({"", 16, 0xFFFFFF, false, rt::HAlign::Center});
        if (!label.empty()) made->setText(label);
        return made;
    }
    // A picture of one colour, at (x, y) over what the view holds.
    void addPicture(int width, int height, uint32_t rgba, double x, double y) const {
        auto picture = std::make_shared<rt::Image>(rt::Texture::solid(width, height, rgba));
        picture->setX(x);
        picture->setY(y);
        root->addChild(picture);
    }
    // A list of a panel's body size at the view's foot, holding nothing.
    void addEmptyList() const {
        auto list = std::make_shared<rt::ScrollContainer>();
        list->setSize(300, 80);
        list->setY(200);
        root->addChild(list);
        list->validate();
    }
    std::vector<Finding> check() const {
        auto layer = std::make_shared<rt::Sprite>();
        layer->addChild(root);
        for (const auto& view : later) layer->addChild(view);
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
        layer->removeChildren();
        return found;
    }
    std::set<std::string, std::less<>> missing;
    // Views opened over the view, drawn after it.
    std::vector<std::shared_ptr<rt::DisplayObject>> later;
};

// A gold plate with a two-pixel dark border, cut at its border: the picture at `region` (0 or 24) of a
// sheet that holds two alike.
std::shared_ptr<rt::Scale9Image> plate(double width, double height, double region = 0) {
    static const rt::TexturePtr sheet = [] {
        rt::PixelData pixels;
        pixels.width = 48;
        pixels.height = 24;
        pixels.rgba.assign(48 * 24 * 4, 0xFF);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x) {
                const int cx = x % 24;
                const bool border = cx < 2 || y < 2 || cx >= 22 || y >= 22;
                const uint32_t rgb = border ? 0x5A3A10 : 0xC89632;
                for (int c = 0; c < 3; ++c)
                    pixels.rgba[(size_t(y) * 48 + size_t(x)) * 4 + size_t(c)] = uint8_t(rgb >> (16 - 8 * c));
            }
        return rt::Texture::fromPixels(std::move(pixels));
    }();
    auto image = std::make_shared<rt::Scale9Image>(rt::Texture::fromRegion(sheet, {region, 0, 24, 24}),
                                                   rt::Rectangle{6, 6, 12, 12});
    image->setSize(width, height);
    return image;
}

// A frame of two mirrored halves of the plate, side by side, their borders meeting in the middle.
void mirroredHalves(View& v) {
    for (bool mirrored : {false, true}) {
        auto half = plate(130, 60);
        half->setX(mirrored ? 280 : 20);
        if (mirrored) half->setScaleX(-1);
        half->setY(60);
        v.root->addChild(half);
    }
}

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
        {"markup whose colour is spaced out, dark red on dark", Check::Contrast,
         [](View& v) {
             v.panel->setColor(0x2A3345);
             v.label->setText("");
             auto hint = std::make_shared<engine::JTextField>(260, 30);
             hint->setHtmlText(
                 "<font color = '#fff2cc'>Level 2</font>\n<font color = '#8b1a1a'>Buy packs</font>");
             hint->setY(60);
             v.root->addChild(hint);
         },
         "JTextField"},
        {"a lower view's text no later view reaches over", Check::Contrast,
         [](View& v) {
             v.label->setColor(0xD8D0C0);
             auto popUp = std::make_shared<rt::Sprite>();
             popUp->addChild(std::make_shared<rt::Quad>(60, 60, 0x202020));
             popUp->setX(320);
             popUp->setY(220);
             v.later.push_back(popUp);
         },
         "TextField"},
        {"pale digits drawn in glyphs on cream", Check::Contrast,
         [](View& v) {
             auto digits = std::make_shared<game::NumbClip>();
             digits->addChild(std::make_shared<rt::Quad>(40, 24, 0xF4E08A));
             digits->setX(240);
             digits->setY(30);
             v.root->addChild(digits);
         },
         "NumbClip"},
        {"a button in a list that reaches past the stage's edge", Check::Stage,
         [](View& v) {
             auto list = std::make_shared<rt::ScrollContainer>();
             list->setSize(200, 60);
             list->setX(W - 120);
             list->setY(230);
             auto row = View::button();
             row->setX(60);
             list->addChild(row);
             v.root->addChild(list);
             list->validate();
         },
         "PackButton"},
        {"a label drawn above its button's face", Check::Label,
         [](View& v) {
             // On a dark panel, so that the white label stays readable where it leaves the face.
             v.panel->setColor(0x202830);
             v.label->setColor(0xFFFFFF);
             v.left->textField()->setY(-24);
         },
         "TextField"},
        {"a button without text or picture", Check::Blank, [](View& v) { v.left->setText(""); },
         "PackButton"},
        {"a frame of two mirrored halves with their borders meeting in the middle", Check::Seam,
         [](View& v) { mirroredHalves(v); }, "Scale9Image"},
        {"two mirrored halves whose middle line an icon covers in part", Check::Seam,
         [](View& v) {
             mirroredHalves(v);
             auto icon = std::make_shared<rt::Quad>(30, 16, 0x3060A0);
             icon->setX(135);
             icon->setY(80);
             v.root->addChild(icon);
         },
         "Scale9Image"},
        {"a band of a left and a right picture overlapping, their borders meeting in the middle", Check::Seam,
         [](View& v) {
             for (bool right : {false, true}) {
                 auto part = plate(132, 60, right ? 24 : 0);
                 part->setX(right ? 150 : 20);
                 part->setY(60);
                 v.root->addChild(part);
             }
         },
         "Scale9Image"},
        {"an identifier drawn as text", Check::Words, [](View& v) { v.label->setText("skillName3001"); },
         "TextField"},
        {"a markup tag drawn as text", Check::Words, [](View& v) { v.label->setText("Rook<b>"); },
         "TextField"},
        {"a raw separator drawn as text", Check::Words, [](View& v) { v.label->setText("Gold|Wood"); },
         "TextField"},
        {"a text drawn over another text", Check::Cover,
         [](View& v) {
             auto over = std::make_shared<rt::TextField>(100, 30, "Lv.3", "Verdana", 20, 0x202020);
             over->setX(40);
             over->setY(24);
             v.root->addChild(over);
         },
         "TextField"},
        {"a picture drawn over a text", Check::Cover,
         // Over the middle of the label, where its centred word is drawn.
         [](View& v) { v.addPicture(40, 24, 0x3060A0FF, 100, 24); }, "Image"},
        {"a button past its panel's frame", Check::Panel,
         [](View& v) {
             v.panel->readjustSize(300, 200);
             v.right->setY(180);
         },
         "PackButton"},
        {"a text under a bar of a view drawn later", Check::Panel,
         [](View& v) {
             auto bar = std::make_shared<rt::Sprite>();
             bar->addChild(std::make_shared<rt::Quad>(W, 30, 0x303030));
             bar->setY(30);
             v.later.push_back(bar);
         },
         "TextField"},
        {"an empty list with no word", Check::Empty, [](View& v) { v.addEmptyList(); }, "ScrollContainer"},
        {"a text drawn at 9 px", Check::Small, [](View& v) { v.label->setFontSize(9); }, "TextField"},
        {"a text drawn at 9 px by its parent's scale", Check::Small,
         [](View& v) {
             v.label->setFontSize(18);
             v.label->setScaleY(0.5);
         },
         "TextField"},
        {"a picture that draws as a plain grey box", Check::Placeholder,
         [](View& v) { v.addPicture(40, 40, 0xC8C8C8FF, 300, 20); }, "Image"},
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

// A digit drawn in glyphs on a plate of `ground`: a block of `fill`, ringed `ring` pixels wide by
// `outline` (no ring when 0). The ring and the fill are sized so that the colour the old averaged
// judgement would take is the one that does not read.
std::vector<Finding> digitOn(uint32_t ground, uint32_t fill, uint32_t outline, int ring) {
    View view;
    auto plateOf = std::make_shared<rt::Quad>(120, 80, ground);
    plateOf->setX(160);
    plateOf->setY(20);
    view.root->addChild(plateOf);
    auto digits = std::make_shared<game::NumbClip>();
    constexpr int FILL_W = 20, FILL_H = 28;
    if (ring > 0) digits->addChild(std::make_shared<rt::Quad>(FILL_W + 2 * ring, FILL_H + 2 * ring, outline));
    auto inner = std::make_shared<rt::Quad>(FILL_W, FILL_H, fill);
    inner->setX(ring);
    inner->setY(ring);
    digits->addChild(inner);
    digits->setX(180);
    digits->setY(30);
    view.root->addChild(digits);
    return view.check();
}

// An outlined glyph reads when its fill contrasts with the ground or its outline does; a glyph of one
// faint colour, or of a faint fill in a faint ring, does not.
TEST(GalleryChecksTest, AnOutlinedDigitReadsOnDarkAndLightAndAFaintOneIsFound) {
    struct Case {
        const char* name;
        uint32_t ground, fill, outline;
        int ring;
        bool found;
    };
    const std::vector<Case> cases = {
        // The thick dark ring is most of the glyph: its light fill reads on the dark pop-up.
        {"a light fill in a thick dark ring on a dark ground", 0x19212F, 0xFFE27A, 0x5A2E0A, 7, false},
        // The thin ring is less than half of it: its dark outline reads on the cream card.
        {"a light fill in a thin dark ring on a light ground", 0xF1E2BC, 0xFFE27A, 0x5A2E0A, 3, false},
        {"a pale digit without a ring on cream", 0xF1E2BC, 0xF4E08A, 0, 0, true},
        {"a pale fill in a pale ring on cream", 0xF1E2BC, 0xF4E08A, 0xD8C89A, 3, true},
        {"a light fill in a dark ring, both faint on a middle grey", 0x8A8A8A, 0xC0C0C0, 0x5A5A5A, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Finding> found = digitOn(c.ground, c.fill, c.outline, c.ring);
        if (!c.found) {
            EXPECT_TRUE(found.empty()) << found[0].element << " " << found[0].detail;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].check, Check::Contrast);
        EXPECT_NE(found[0].element.find("NumbClip"), std::string::npos) << found[0].element;
    }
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
        // Where the buttons overlap, their labels cover each other too: only the overlap check counts here.
        std::vector<Finding> found = view.check();
        std::erase_if(found, [](const Finding& f) { return f.check != Check::Overlap; });
        ASSERT_EQ(found.size(), c.findings)
            << (found.empty() ? "" : found[0].element + " " + found[0].detail);
    }
}

// What the checks leave alone: a lower view's text under a later view (covered or dimmed), a row scrolled
// out of a list's view past the stage's edge, a button showing a picture and no text, a button under a
// later view, a plate's own border, a plate whose middle holds a label, a divider drawn over a plate
// where the plate's cells meet, and rows of one plate stacked one under the other.
TEST(GalleryChecksTest, LegitimateBordersCoveredTextsAndPicturedButtonsPass) {
    struct Case {
        const char* name;
        std::function<void(View&)> plant;
    };
    const std::vector<Case> cases = {
        {"a faint text of a view under a full dim",
         [](View& v) {
             v.label->setColor(0xD8D0C0);
             auto dim = std::make_shared<rt::Quad>(W, H, 0x000000);
             dim->setAlpha(0.5);
             v.later.push_back(dim);
         }},
        {"a row scrolled out of the view of a list by the stage's foot",
         [](View& v) {
             auto list = std::make_shared<rt::ScrollContainer>();
             list->setSize(300, 60);
             list->setY(H - 70);
             auto row = View::button();
             row->setY(70);
             list->addChild(row);
             v.root->addChild(list);
             list->validate();
         }},
        {"a button showing a picture and no text",
         [](View& v) {
             v.left->setText("");
             auto icon = std::make_shared<rt::Quad>(20, 20, 0xF0C040);
             icon->setX(40);
             icon->setY(10);
             v.left->addChild(icon);
         }},
        {"a plate with its border and a label on it",
         [](View& v) {
             auto one = plate(260, 60);
             one->setX(20);
             one->setY(60);
             v.root->addChildAt(one, 1);
         }},
        {"a divider drawn over a plate along its cut",
         [](View& v) {
             auto one = plate(260, 60);
             one->setX(20);
             one->setY(60);
             v.root->addChildAt(one, 1);
             auto divider = std::make_shared<rt::Quad>(2, 60, 0x5A3A10);
             divider->setX(26);
             divider->setY(60);
             v.root->addChildAt(divider, 2);
         }},
        {"a button without a label under a dialog opened over it",
         [](View& v) {
             v.left->setText("");
             auto dialog = std::make_shared<rt::Quad>(200, 100, 0xE8E0D0);
             dialog->setY(100);
             v.later.push_back(dialog);
         }},
        {"words and numbers that read as words",
         [](View& v) { v.label->setText("VIP3 Lv.4 x2 2d 00:00:00 V1"); }},
        {"an empty list whose word says so",
         [](View& v) {
             v.addEmptyList();
             auto none = std::make_shared<rt::TextField>(200, 30, "No mail", "Verdana", 16, 0x202020);
             none->setX(20);
             none->setY(220);
             v.root->addChild(none);
         }},
        {"a label on an icon drawn before it and a picture drawn after it beside it",
         [](View& v) {
             v.root->addChildAt(std::make_shared<rt::Image>(rt::Texture::solid(60, 40, 0x3060A0FF)), 1);
             v.label->setColor(0xFFFFFF);
             v.label->setX(0);
             v.label->setY(0);
             v.label->setWidth(60);
             v.label->setText("12");
             v.addPicture(30, 30, 0x3060A0FF, 250, 20);
         }},
        {"a label keeping a blank line for a bar laid over it",
         [](View& v) {
             v.label->setText("Upgrade\n ");
             const rt::Rectangle box = v.label->textBounds();
             auto bar = std::make_shared<rt::Quad>(200, box.height / 2, 0x3060A0);
             bar->setX(20);
             bar->setY(v.label->y() + box.y + box.height / 2 + 1);
             v.root->addChild(bar);
         }},
        {"rows of one plate stacked",
         [](View& v) {
             for (int row = 0; row < 2; ++row) {
                 auto one = plate(260, 30);
                 one->setX(20);
                 one->setY(60 + 30 * row);
                 v.root->addChildAt(one, 1);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View view;
        c.plant(view);
        const std::vector<Finding> found = view.check();
        EXPECT_TRUE(found.empty()) << checkName(found[0].check) << ": " << found[0].element << " "
                                   << found[0].detail;
    }
}

// Drawing the frames leaves each text as it was: a field that draws markup draws it afterwards too.
TEST(GalleryChecksTest, DrawingTheFramesKeepsMarkupMarkup) {
    auto layer = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<engine::JTextField>(200, 30);
    field->setHtmlText("<font color = '#8b1a1a'>Buy packs</font>");
    layer->addChild(field);
    drawFrames({layer}, W, H, 0x101010);
    EXPECT_TRUE(field->rendersHtml());
    EXPECT_EQ(field->text(), "<font color = '#8b1a1a'>Buy packs</font>");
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
