/*
 * Writes small asset packs into temporary folders, loads them through a registry and checks the
 * display objects it builds. loadPack only queues work; the steps run from timers as the simulated
 * clock moves on frame by frame, and each reports a ratio that ends at 1. After that the create
 * methods look elements up by name across the loaded packs. Later cases feed in malformed, too
 * deep or too large packs, which must finish with an error line and leave nothing behind. The
 * clock is shared state, so the fixture resets it around each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PackFixture.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

using packtest::manifest;
using packtest::PackFolder;
using packtest::runFrames;
using rt::AssetPackLoader;
using rt::AssetPackRegistry;

// Each code is appended to "spr_Panel" to form a layout name. The order matters: standardElements
// pairs the codes by index with its list of widths.
const std::vector<std::string> kAspectCodes = {"43", "32", "1610", "159", "169"};

// Elements of every kind; "spr_Panel" + aspect code exists for each code,
// its back button further right the wider the stage.
std::string standardElements() {
    // The text is the inside of a JSON object without its braces, which manifest is left to
    // supply. It ends in a comma because the panels are appended to it. s9_frame is used at three
    // sizes: its own 40 by 20, 60 by 30 as the skin of btn_ok, and the stage width by 100 in a
    // panel.
    std::string elements = R"(
        "img_red": {"texture": "red"},
        "img_blue": {"texture": "blue"},
        "s9_frame": {"texture": "frame", "grid": [4, 2, 4, 4], "width": 40, "height": 20},
        "btn_ok": {"normal": "s9_frame", "down": "img_blue", "width": 60, "height": 30,
                   "label": {"text": "OK", "size": 18, "color": "#FFEEDD", "bold": true, "align": "left"}},
        "btn_plain": {"normal": "img_red"},
        "mc_blink": {"frames": ["f0", "f1"], "fps": 10, "loop": false},
        "spr_Row": {"children": [{"name": "dot", "kind": "image", "element": "img_blue", "x": 2}]},
    )";
    // One stage width for each aspect code, in the same order. The back button sits 70 from the
    // right edge: code 43 gives 1024 and x 954, code 169 gives 1136 and x 1066.
    const int widths[] = {1024, 960, 1024, 1066, 1136};
    for (size_t i = 0; i < kAspectCodes.size(); ++i) {
        // Doubled braces are fmt's way to write a literal brace; the single pairs take the code,
        // the width and the button's x in that order. The children use all six kinds a layout can
        // hold here, the row being a layout inside the layout.
        elements += fmt::format(R"("spr_Panel{}": {{"children": [
            {{"name": "frame", "kind": "s9", "element": "s9_frame", "width": {}, "height": 100}},
            {{"name": "btn_back", "kind": "button", "element": "btn_ok", "x": {}, "y": 5}},
            {{"name": "icon", "kind": "image", "element": "img_red", "x": 10, "y": 20, "scaleX": 2,
              "scaleY": 3, "rotation": 90, "skewX": 0, "alpha": 0.5}},
            {{"name": "blink", "kind": "movieclip", "element": "mc_blink"}},
            {{"name": "row", "kind": "sprite", "element": "spr_Row", "y": 40}},
            {{"name": "title", "kind": "text", "width": 200, "height": 30, "text": "标题", "size": 24,
              "color": "#C2A981", "align": "right"}}
        ]}})",
                                kAspectCodes[i], widths[i], widths[i] - 70);
        // JSON allows no comma after the last member, so the final panel gets none.
        elements += i + 1 < kAspectCodes.size() ? "," : "";
    }
    return elements;
}

class AssetPackRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Clock::resetForTests(); }
    void TearDown() override { rt::Clock::resetForTests(); }

    // Writes a pack folder with the standard atlas and the given elements.
    std::unique_ptr<PackFolder> makePack(const std::string& elements = standardElements()) {
        // The pack is read in later frames, not during loadPack, so a caller must hold the
        // returned folder until its load has finished.
        auto folder = std::make_unique<PackFolder>();
        folder->writeAtlas();
        folder->writeManifest(manifest(elements));
        return folder;
    }

    // Loads and runs frames until the last progress report; returns the ratios reported.
    std::vector<double> load(const std::string& name, const std::string& folder, double fps = 60) {
        // A final ratio of 1 means the load is over, not that it succeeded: a refused pack reports
        // 1 too. Cases that care must ask hasPack.
        std::vector<double> ratios;
        registry.loadPack(
            name, folder, [&](double r) { ratios.push_back(r); }, fps);
        // runFrames gives the number of frames it needed, and a result above 0 means the condition
        // was met. This is an EXPECT because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_GT(runFrames([&] { return !ratios.empty() && ratios.back() == 1.0; }), 0);
        return ratios;
    }

    AssetPackRegistry registry;
};

TEST_F(AssetPackRegistryTest, ProgressIsSpreadOverFramesAndEndsAtExactlyOne) {
    auto folder = makePack();
    std::vector<double> ratios;
    std::vector<int> framesOfReports;
    int frame = 0;
    // The callback notes the frame of each report, which is why this case runs its own frame loop
    // below instead of using load.
    registry.loadPack("UiAssets", folder->path(), [&](double r) {
        ratios.push_back(r);
        framesOfReports.push_back(frame);
    });
    EXPECT_TRUE(ratios.empty()) << "no work is done inside loadPack";
    EXPECT_TRUE(registry.isLoading());
    // The limit of 100 frames ends the loop if the load gets stuck; the checks after it then fail
    // instead of the test hanging.
    while (frame < 100 && (ratios.empty() || ratios.back() != 1.0)) {
        ++frame;
        // The clock must move before the timers are fired, or nothing new would be due in this
        // frame.
        rt::Clock::advance(1.0 / 60);
        rt::Timer::fireDue();
    }
    ASSERT_FALSE(ratios.empty());
    EXPECT_EQ(ratios.back(), 1.0);
    // A caller may treat 1 as its completion signal, so it must come exactly once, with no rounded
    // value before it.
    EXPECT_EQ(std::count(ratios.begin(), ratios.end(), 1.0), 1);
    // pack.json, the atlas, one slice of elements and the check: four steps.
    ASSERT_EQ(ratios.size(), 4u);
    for (size_t i = 1; i < ratios.size(); ++i) EXPECT_LT(ratios[i - 1], ratios[i]);
    // One bounded step a frame at 60 steps a second.
    for (size_t i = 1; i < framesOfReports.size(); ++i)
        EXPECT_LE(framesOfReports[i] - framesOfReports[i - 1], 2);
    // Four reports within one frame would meet the limit above as well; this lower bound proves
    // that the work is spread out.
    EXPECT_GE(framesOfReports.back() - framesOfReports.front(), 2);
    EXPECT_TRUE(registry.hasPack("UiAssets"));
    EXPECT_FALSE(registry.isLoading());
}

TEST_F(AssetPackRegistryTest, LowerFpsTakesLongerPerStep) {
    auto folder = makePack();
    std::vector<double> ratios;
    registry.loadPack(
        "UiAssets", folder->path(), [&](double r) { ratios.push_back(r); }, 10);
    // The first step also waits a full interval: five frames make only about 83 ms, so the report
    // comes in the sixth.
    EXPECT_EQ(runFrames([&] { return !ratios.empty(); }), 6);  // 100 ms at 60 frames a second
}

TEST_F(AssetPackRegistryTest, ManyElementsAreReadInSlices) {
    const size_t many = 2 * AssetPackLoader::ELEMENTS_PER_STEP;
    std::string elements;
    for (size_t i = 0; i < many; ++i) elements += fmt::format(R"("img_n{}": {{"texture": "red"}},)", i);
    // This one element more than two full slices forces a third slice, and as the last member it
    // carries no comma.
    elements += R"("img_last": {"texture": "green"})";
    auto folder = makePack(elements);
    std::vector<double> ratios = load("Big", folder->path());
    // pack.json, the atlas, the elements in 3 slices, the check.
    EXPECT_EQ(ratios.size(), 6u);
    // The prefix "img_n" leaves out img_last, so the count is the loop's elements alone.
    EXPECT_EQ(registry.getElementNames("img_n").size(), many);
}

TEST_F(AssetPackRegistryTest, LayoutBuildsAtEveryAspectCodeWithNamedChildren) {
    auto folder = makePack();
    load("UiAssets", folder->path());
    for (const std::string& code : kAspectCodes) {
        SCOPED_TRACE(code);
        std::shared_ptr<rt::Sprite> panel = registry.createSprite("spr_Panel" + code);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->numChildren(), 6);
        EXPECT_EQ(panel->getChildAt(0)->name(), "frame") << "children keep the layout's order";

        auto frame = std::dynamic_pointer_cast<rt::Scale9Image>(panel->getChildByName("frame"));
        ASSERT_NE(frame, nullptr);
        // The child's own height of 100 replaces the 20 in the definition of s9_frame.
        EXPECT_EQ(frame->imageHeight(), 100);
        auto back = std::dynamic_pointer_cast<rt::PackButton>(panel->getChildByName("btn_back"));
        ASSERT_NE(back, nullptr);
        // Ties the two placeholders of the layout together: whatever the width for this code, the
        // button stays 70 from the frame's right edge.
        EXPECT_EQ(back->x(), frame->imageWidth() - 70);
        auto icon = std::dynamic_pointer_cast<rt::Image>(panel->getChildByName("icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->x(), 10);
        EXPECT_EQ(icon->scaleX(), 2);
        EXPECT_EQ(icon->scaleY(), 3);
        EXPECT_NEAR(icon->rotation(), M_PI / 2, 1e-12) << "rotation is given in degrees";
        EXPECT_EQ(icon->alpha(), 0.5);
        // The pointers are equal: an image uses the pack's own texture rather than a copy, which
        // is why removing a pack affects images already built.
        EXPECT_EQ(icon->texture(), registry.getTexture("red"));
        auto blink = std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("blink"));
        ASSERT_NE(blink, nullptr);
        EXPECT_EQ(blink->numFrames(), 2);
        EXPECT_FALSE(blink->loop());
        EXPECT_DOUBLE_EQ(blink->fps(), 10);
        auto row = std::dynamic_pointer_cast<rt::Sprite>(panel->getChildByName("row"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->y(), 40);
        ASSERT_NE(row->getChildByName("dot"), nullptr) << "a nested layout is built with its own children";
        auto title = std::dynamic_pointer_cast<rt::TextField>(panel->getChildByName("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "标题");
        EXPECT_EQ(title->fontSize(), 24);
        EXPECT_EQ(title->color(), 0xC2A981u);
        EXPECT_EQ(title->hAlign(), rt::HAlign::Right);
    }
    EXPECT_EQ(registry.createSprite("spr_Panel"), nullptr) << "no fallback to the bare base name";
}

TEST_F(AssetPackRegistryTest, ElementsOfEachKindAreBuiltFromTheirDefinitions) {
    auto folder = makePack();
    load("UiAssets", folder->path());

    auto s9 = registry.createS9Image("s9_frame");
    ASSERT_NE(s9, nullptr);
    // Outside a layout nothing overrides the size, so the element's own width applies.
    EXPECT_EQ(s9->imageWidth(), 40);
    EXPECT_EQ(s9->scale9Grid(), (rt::Rectangle{4, 2, 4, 4}));

    auto ok = registry.createButton("btn_ok");
    ASSERT_NE(ok, nullptr);
    // The button's size wins over that of its skin, which is 40 by 20 by itself.
    EXPECT_EQ(ok->buttonWidth(), 60);
    EXPECT_EQ(ok->buttonHeight(), 30);
    ASSERT_NE(ok->downSkin(), nullptr);
    // btn_ok defines no disabled skin, and the button reports that as null instead of putting
    // another skin in its place.
    EXPECT_EQ(ok->disabledSkin(), nullptr);
    ASSERT_NE(ok->textField(), nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->textField()->fontSize(), 18);
    EXPECT_EQ(ok->textField()->color(), 0xFFEEDDu);
    EXPECT_TRUE(ok->textField()->bold());
    EXPECT_EQ(ok->textField()->hAlign(), rt::HAlign::Left);

    auto plain = registry.createButton("btn_plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->textField(), nullptr) << "a button without label text has no label yet";
    EXPECT_EQ(plain->buttonWidth(), 8);

    // Each call builds new objects.
    EXPECT_NE(registry.createImage("img_red"), registry.createImage("img_red"));
    // Asking for a name of another kind finds nothing.
    EXPECT_EQ(registry.createImage("s9_frame"), nullptr);
    // The element exists but is an image, so a lookup by the wrong method gives null, just as a
    // name that is not there does.
    EXPECT_EQ(registry.createSprite("img_red"), nullptr);
    EXPECT_EQ(registry.createMovieClip("mc_none"), nullptr);
}

TEST_F(AssetPackRegistryTest, PacksAreSearchedInLoadOrder) {
    auto first = makePack(R"("img_shared": {"texture": "red"}, "img_onlyFirst": {"texture": "red"})");
    auto second = makePack(R"("img_shared": {"texture": "green"}, "img_onlySecond": {"texture": "blue"})");
    load("First", first->path());
    load("Second", second->path());
    EXPECT_EQ(registry.packNames(), (std::vector<std::string>{"First", "Second"}));

    auto firstTextures = registry.getPackTextures("First");
    auto secondTextures = registry.getPackTextures("Second");
    ASSERT_NE(firstTextures, nullptr);
    ASSERT_NE(secondTextures, nullptr);
    EXPECT_EQ(registry.getPackTextures("Third"), nullptr);

    // Both packs define img_shared and both atlases have a region "red"; the pack loaded first
    // wins for elements and for textures.
    EXPECT_EQ(registry.createImage("img_shared")->texture(), firstTextures->getTexture("red"));
    EXPECT_EQ(registry.createImage("img_onlySecond")->texture(), secondTextures->getTexture("blue"));
    EXPECT_EQ(registry.getTexture("red"), firstTextures->getTexture("red"));
    EXPECT_TRUE(registry.hasElement("img_onlyFirst"));
    EXPECT_FALSE(registry.hasElement("img_nowhere"));
    EXPECT_EQ(registry.createImage("img_nowhere"), nullptr);
    EXPECT_EQ(registry.getTexture("nowhere"), nullptr);
    // The names of all packs are merged: img_shared is in both but is listed once, and the result
    // is sorted.
    EXPECT_EQ(registry.getElementNames("img_"),
              (std::vector<std::string>{"img_onlyFirst", "img_onlySecond", "img_shared"}));

    // Held across the removal to show that the image object lives on while its texture is
    // disposed. Code that removes a pack must first stop drawing what was built from it.
    auto built = registry.createImage("img_shared");
    registry.removePack("First");
    EXPECT_FALSE(registry.hasPack("First"));
    EXPECT_TRUE(built->texture()->disposed()) << "removing a pack releases its textures";
    // With the first pack gone, the same name now finds the definition in the second, so removal
    // can uncover an element that was hidden before.
    EXPECT_EQ(registry.createImage("img_shared")->texture(), secondTextures->getTexture("green"));
    EXPECT_EQ(registry.createImage("img_onlyFirst"), nullptr);
}

TEST_F(AssetPackRegistryTest, QueuedLoadsRunOneAfterAnother) {
    auto first = makePack();
    auto second = makePack();
    std::vector<std::string> reports;
    registry.loadPack("A", first->path(),
                      [&](double r) { reports.push_back("A" + std::to_string(r == 1.0)); });
    registry.loadPack("B", second->path(),
                      [&](double r) { reports.push_back("B" + std::to_string(r == 1.0)); });
    ASSERT_GT(runFrames([&] { return registry.hasPack("B"); }), 0);
    // Four reports for each pack with no mixing: B takes its first step only after A has reported
    // 1. B1 is already in the list when the wait for hasPack ends.
    EXPECT_EQ(reports, (std::vector<std::string>{"A0", "A0", "A0", "A1", "B0", "B0", "B0", "B1"}));
}

TEST_F(AssetPackRegistryTest, MisuseThrows) {
    auto folder = makePack();
    // These three calls are refused before anything is queued, so the name "P" is still free for
    // the valid call below. That call also shows that a null progress callback is accepted.
    EXPECT_THROW(registry.loadPack("", folder->path(), nullptr), std::invalid_argument);
    EXPECT_THROW(registry.loadPack("P", folder->path(), nullptr, 0), std::invalid_argument);
    EXPECT_THROW(registry.loadPack("P", folder->path(), nullptr, NAN), std::invalid_argument);
    registry.loadPack("P", folder->path(), nullptr);
    // A name is taken from the moment it is queued, not only once its pack is loaded.
    EXPECT_THROW(registry.loadPack("P", folder->path(), nullptr), std::invalid_argument) << "while queued";
    ASSERT_GT(runFrames([&] { return registry.hasPack("P"); }), 0);
    EXPECT_THROW(registry.loadPack("P", folder->path(), nullptr), std::invalid_argument) << "once loaded";
}

TEST_F(AssetPackRegistryTest, RemovingAPackWhileItLoadsCancelsIt) {
    auto folder = makePack();
    int reports = 0;
    registry.loadPack("P", folder->path(), [&](double) {
        ++reports;
        // The removal happens inside the loader's own report, so the step that made the report
        // must cope with its load being cancelled when the callback returns.
        registry.removePack("P");
    });
    // The condition is never met, so all 20 frames run. An uncancelled load would make its four
    // reports well within them.
    runFrames([] { return false; }, 20);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(registry.hasPack("P"));
    EXPECT_FALSE(registry.isLoading());
}

TEST_F(AssetPackRegistryTest, ARegistryDestroyedByItsProgressCallbackStopsQuietly) {
    auto folder = makePack();
    auto owned = std::make_unique<AssetPackRegistry>();
    int reports = 0;
    owned->loadPack("P", folder->path(), [&](double) {
        ++reports;
        // Destroys the registry while one of its calls is still on the stack. After the callback
        // returns, the load may no longer touch the registry.
        owned.reset();
    });
    // These frames give a timer that was left behind the chance to fire; a second report would
    // show that the load had outlived its owner.
    runFrames([] { return false; }, 20);
    EXPECT_EQ(reports, 1);
}

TEST_F(AssetPackRegistryTest, MovieClipsJoinTheJugglerGiven) {
    auto folder = makePack();
    load("UiAssets", folder->path());
    auto juggler = std::make_shared<rt::Juggler>();
    // Set before anything is created, because a clip joins the juggler when it is built.
    registry.setJuggler(juggler);
    auto clip = registry.createMovieClip("mc_blink");
    auto panel = registry.createSprite("spr_Panel43");
    // A clip deep in a layout must join as well, since the caller did not create it directly and
    // might not think to add it.
    auto inPanel = std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("blink"));
    EXPECT_TRUE(juggler->contains(clip));
    EXPECT_TRUE(juggler->contains(inPanel));
    // At 10 frames a second each picture lasts 0.1 s, so 0.15 s lands in the second one, index 1.
    juggler->advanceTime(0.15);
    EXPECT_EQ(inPanel->currentFrame(), 1);

    // Null turns joining off: clips made from now on stand still until their owner advances them
    // or adds them to a juggler.
    registry.setJuggler(nullptr);
    EXPECT_FALSE(juggler->contains(registry.createMovieClip("mc_blink")));
}

TEST_F(AssetPackRegistryTest, LoggingNamesPacksAndMisses) {
    auto folder = makePack();
    // Switched on before the load so that the line about the loaded pack is written too.
    registry.setVerbose(true);
    rt::LogCapture log;
    load("UiAssets", folder->path());
    registry.createSprite("spr_Missing");
    EXPECT_TRUE(log.contains("pack 'UiAssets' loaded"));
    EXPECT_TRUE(log.contains("no element 'spr_Missing'"));
    registry.setVerbose(false);
    log.clear();
    // The same miss as before, now silent: the flag governs the log line alone, and the lookup
    // fails either way.
    registry.createSprite("spr_Missing");
    EXPECT_FALSE(log.contains("spr_Missing"));
}

// A malformed pack is refused as a whole: the progress still ends at 1, an
// error line says why, and nothing of it can be built.
struct BadPack {
    const char* name;
    std::string manifest;  // pack.json as written
    const char* reason;    // a fragment of the error line
    // False leaves the atlas files out, so that a valid manifest can name a picture that is not
    // there.
    bool writeAtlas = true;
};

// Takes the registry and the load helper from the plain fixture and adds the parameter. It is a
// class of its own because the TEST_F cases of the base have no parameter to read.
class MalformedPackTest : public AssetPackRegistryTest, public ::testing::WithParamInterface<BadPack> {};

TEST_P(MalformedPackTest, IsRefusedWithAClearError) {
    const BadPack& bad = GetParam();
    PackFolder folder;
    if (bad.writeAtlas) folder.writeAtlas();
    // Written for each row but named only by the row that tests a picture that cannot be decoded.
    folder.writeFile("not-a-picture.png", "plain text");
    // pack.json is written only when the row has text for it, so a row can also stand for a folder
    // without a manifest.
    if (!bad.manifest.empty()) folder.writeManifest(bad.manifest);
    rt::LogCapture log;
    // load itself expects a final ratio of 1, so a refused pack that never finished would fail
    // here.
    std::vector<double> ratios = load("Bad", folder.path());
    ASSERT_FALSE(ratios.empty());
    EXPECT_EQ(ratios.back(), 1.0);
    EXPECT_FALSE(registry.hasPack("Bad"));
    // Many rows hold a sound img_ok beside the bad part. Its absence shows that a pack is refused
    // whole and not merely stripped of its bad elements.
    EXPECT_FALSE(registry.hasElement("img_ok"));
    EXPECT_TRUE(log.contains("[ERROR] AssetPackRegistry: pack 'Bad' refused"))
        << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains(bad.reason)) << testing::PrintToString(log.lines());
}

// A valid element for the rows below to build on, so that the refusal comes from what a row adds
// and not from an empty pack.
const std::string kOk = R"("img_ok": {"texture": "red"})";

// Each row is a name, a manifest, a fragment of the expected error and, if needed, false for no
// atlas. A second argument to manifest replaces the default atlas list. The fragments also fix
// which problem is named: for the misspelt "textur" it is the missing 'texture', not the unknown
// member. In the last row spr_a holds spr_b, which holds spr_a, so building it would never end.
// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    AssetPackRegistry, MalformedPackTest,
    ::testing::Values(
        BadPack{"NoManifest", "", "'pack.json' is missing"},
        BadPack{"NotJson", "{\"format\": 1, ", "not JSON"},
        BadPack{"NotAnObject", "[1, 2]", "expected an object"},
        BadPack{"WrongFormat", R"({"format": 2, "atlases": [], "elements": {}})", "'format' must be 1"},
        BadPack{"NoAtlases", R"({"format": 1, "atlases": [], "elements": {}})", "one or more atlases"},
        BadPack{"UnknownTopMember", R"({"format": 1, "atlas": [], "atlases": [{"image": "atlas.png",
                "regions": "atlas.xml"}], "elements": {}})",
                "unknown member 'atlas'"},
        BadPack{"MissingPicture", manifest(kOk), "'atlas.png' is missing", false},
        BadPack{"PictureNotDecodable",
                manifest(kOk, R"([{"image": "not-a-picture.png", "regions": "atlas.xml"}])"),
                "cannot be decoded"},
        BadPack{"RegionsNotXml", manifest(kOk, R"([{"image": "atlas.png", "regions": "atlas.png"}])"),
                "are not XML"},
        BadPack{"PathLeavesFolder", manifest(kOk, R"([{"image": "../atlas.png", "regions": "atlas.xml"}])"),
                ".."},
        BadPack{"AbsolutePath", manifest(kOk, R"([{"image": "/tmp/atlas.png", "regions": "atlas.xml"}])"),
                "absolute path"},
        BadPack{"NoKindPrefix", manifest(kOk + R"(, "icon": {"texture": "red"})"), "no kind prefix"},
        BadPack{"MissingRegion", manifest(R"("img_ok": {"texture": "purple"})"), "no atlas region 'purple'"},
        BadPack{"MisspeltMember", manifest(R"("img_ok": {"textur": "red"})"), "'texture' is missing"},
        BadPack{"ExtraMember", manifest(R"("img_ok": {"texture": "red", "scale": 2})"),
                "unknown member 'scale'"},
        BadPack{"BadGrid", manifest(kOk + R"(, "s9_f": {"texture": "frame", "grid": [1, 2, 3]})"),
                "'grid' must be"},
        BadPack{"NegativeSize",
                manifest(kOk + R"(, "s9_f": {"texture": "frame", "grid": [1, 1, 2, 2], "width": -4})"),
                "'width' must not be negative"},
        BadPack{"ButtonSkinOfWrongKind",
                manifest(kOk + R"(, "mc_a": {"frames": ["f0"]}, "btn_a": {"normal": "mc_a"})"),
                "must name an img_ or s9_ element"},
        BadPack{"ButtonSkinMissing", manifest(kOk + R"(, "btn_a": {"normal": "img_gone"})"),
                "no skin element 'img_gone'"},
        BadPack{"BadColour", manifest(kOk + R"(, "btn_a": {"normal": "img_ok", "label": {"color": "red"}})"),
                "#RRGGBB"},
        BadPack{"BadAlign",
                manifest(kOk + R"(, "btn_a": {"normal": "img_ok", "label": {"align": "middle"}})"),
                "'align' must be"},
        BadPack{"NoFrames", manifest(kOk + R"(, "mc_a": {"frames": []})"), "'frames' must be"},
        BadPack{"ZeroFps", manifest(kOk + R"(, "mc_a": {"frames": ["f0"], "fps": 0})"),
                "'fps' must be above 0"},
        BadPack{"UnknownChildKind",
                manifest(kOk + R"(, "spr_a": {"children": [{"kind": "shape", "element": "img_ok"}]})"),
                "unknown kind 'shape'"},
        BadPack{"ChildOfWrongElementKind",
                manifest(kOk + R"(, "spr_a": {"children": [{"kind": "button", "element": "img_ok"}]})"),
                "a button child needs a btn_ element"},
        BadPack{"ChildNamesNoElement",
                manifest(kOk +
                         R"(, "spr_a": {"children": [{"name": "x", "kind": "image", "element": "img_no"}]})"),
                "names no element 'img_no'"},
        BadPack{"TextWithoutSize",
                manifest(kOk + R"(, "spr_a": {"children": [{"kind": "text", "text": "hi"}]})"),
                "needs a width and a height"},
        BadPack{"AlphaOutOfRange",
                manifest(kOk +
                         R"(, "spr_a": {"children": [{"kind": "image", "element": "img_ok", "alpha": 2}]})"),
                "'alpha' must lie between 0 and 1"},
        BadPack{
            "NumberAsText",
            manifest(kOk + R"(, "spr_a": {"children": [{"kind": "image", "element": "img_ok", "x": "5"}]})"),
            "'x' must be a number"},
        BadPack{"LayoutContainsItself",
                manifest(kOk + R"(, "spr_a": {"children": [{"kind": "sprite", "element": "spr_b"}]},
                                   "spr_b": {"children": [{"kind": "sprite", "element": "spr_a"}]})"),
                "the layout contains itself"}),
    [](const ::testing::TestParamInfo<BadPack>& info) { return std::string(info.param.name); });

// Layouts that nest too deep or grow too large are refused before anything is built.
TEST_F(AssetPackRegistryTest, LayoutsThatNestTooDeepOrGrowTooLargeAreRefused) {
    // Layouts spr_0 to spr_32 make 33 levels, one more than the limit of 32. The innermost counts
    // as a level although it has no children.
    std::string chain = R"("spr_0": {"children": []})";
    for (int i = 1; i <= rt::AssetPack::MAX_LAYOUT_DEPTH; ++i)
        chain += fmt::format(R"(, "spr_{}": {{"children": [{{"kind": "sprite", "element": "spr_{}"}}]}})", i,
                             i - 1);
    // 10 copies of the level below at each of 5 levels: 10^5 objects.
    std::string wide = R"("img_a": {"texture": "red"}, "spr_w0": {"children": [)";
    // The comma goes before each child except the first, which keeps the list valid JSON.
    for (int c = 0; c < 10; ++c)
        wide += std::string(c ? "," : "") + R"({"kind": "image", "element": "img_a"})";
    wide += "]}";
    // The text stays small while the built tree grows tenfold a level: spr_w0 holds 10 objects,
    // spr_w1 110, spr_w2 1110, spr_w3 11110 and spr_w4 111110, which is past the limit of 20000.
    // With only six levels the depth limit plays no part, so the count must be checked on its own.
    for (int level = 1; level <= 5; ++level) {
        wide += fmt::format(R"(, "spr_w{}": {{"children": [)", level);
        for (int c = 0; c < 10; ++c)
            wide += fmt::format(R"({}{{"kind": "sprite", "element": "spr_w{}"}})", c ? "," : "", level - 1);
        wide += "]}";
    }
    struct Case {
        std::string elements;
        const char* reason;
    };
    for (const Case& c : {Case{chain, "nest deeper than 32 levels"}, Case{wide, "more than 20000 objects"}}) {
        SCOPED_TRACE(c.reason);
        // A new registry for each case keeps the two loads apart, so both can use the name "Bad".
        AssetPackRegistry local;
        PackFolder folder;
        folder.writeAtlas();
        folder.writeManifest(manifest(c.elements));
        rt::LogCapture log;
        bool done = false;
        // Only the final ratio sets the flag. The wait cannot use hasPack, because a refused pack
        // never appears there.
        local.loadPack("Bad", folder.path(), [&](double r) { done = r == 1.0; });
        ASSERT_GT(runFrames([&] { return done; }), 0);
        EXPECT_FALSE(local.hasPack("Bad"));
        EXPECT_TRUE(log.contains(c.reason)) << testing::PrintToString(log.lines());
    }
}

TEST_F(AssetPackRegistryTest, ALayoutAtTheDepthLimitIsBuilt) {
    std::string chain =
        R"("img_a": {"texture": "red"}, "spr_1": {"children": [{"kind": "image", "element": "img_a"}]})";
    // The chain starts at spr_1, which holds just an image, and ends at spr_32: exactly 32 levels,
    // where the refused chain above has one more. Together the two cases fix the limit to the
    // level.
    for (int i = 2; i <= rt::AssetPack::MAX_LAYOUT_DEPTH; ++i)
        chain += fmt::format(R"(, "spr_{}": {{"children": [{{"kind": "sprite", "element": "spr_{}"}}]}})", i,
                             i - 1);
    auto folder = makePack(chain);
    load("Deep", folder->path());
    ASSERT_TRUE(registry.hasPack("Deep"));
    // Being loaded is not enough: the outermost layout is built too, which takes the builder
    // through all 32 levels.
    EXPECT_NE(registry.createSprite(fmt::format("spr_{}", rt::AssetPack::MAX_LAYOUT_DEPTH)), nullptr);
}

TEST_F(AssetPackRegistryTest, RepeatedRegionNamesAcrossAtlasesAreRefused) {
    PackFolder folder;
    // Both atlases get the same region names under different file names. Within one pack that is
    // refused, since "red" could mean either picture; across packs it is allowed, and load order
    // decides.
    folder.writeAtlas("one");
    folder.writeAtlas("two");
    folder.writeManifest(manifest(R"("img_a": {"texture": "red"})",
                                  R"([{"image": "one.png", "regions": "one.xml"},
                                      {"image": "two.png", "regions": "two.xml"}])"));
    rt::LogCapture log;
    load("Twice", folder.path());
    EXPECT_FALSE(registry.hasPack("Twice"));
    EXPECT_TRUE(log.contains("repeats the region name"));
}

}  // namespace
