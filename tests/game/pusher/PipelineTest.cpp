// The update chain against the test peer, from the version query to the end
// of the run: nothing to do, a fresh install with the carried package and
// the missing packages, the mobile-data question, a re-check during play that
// reloads the configuration, and refused packages.

#include <gtest/gtest.h>

#include "PipelineFixture.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/net/session/PusherConfig.h"
#include "game/pusher/WaiterType.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/zip/InstallManifest.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"
#include "runtime/render/ImageCodec.h"

namespace {

using namespace pipelinetest;
using engine::GameConfig;
using game::PusherConfig;
using game::PusherFecade;

class PipelineTest : public PipelineFixture {};

TEST_F(PipelineTest, WithEverythingCurrentTheRunIsOneVersionQuery) {
    run();
    ASSERT_TRUE(awaitCompletion());
    EXPECT_EQ(gatewayCalls("getVersion"), 1u);
    EXPECT_TRUE(peer->packages().requests().empty());
    EXPECT_EQ(PusherConfig::RES_NO, 3u);
    EXPECT_EQ(PusherConfig::HTTP_URL, peer->packages().url());
    EXPECT_FALSE(PusherFecade::getInstance().busy());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Up to date");
    // No request follows the answer, and a second sign-in of the run asks nothing.
    advanceClock(5000);
    run();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(gatewayCalls("getVersion"), 1u);
}

TEST_F(PipelineTest, AFreshInstallUnpacksTheCarriedPackageThenFetchesWhatIsMissing) {
    freshInstall();
    carry({{"assetsPath/locale/zh-CN/text.lag", lag("<language><marker>carried</marker></language>")},
           {"assetsPath/carried.txt", "from the app"}},
          3, 5, 4);
    peer->options().versions.update = 7;
    peer->options().versions.cfg = 5;
    peer->packages().put("update_6.zip", zipOf({{"assetsPath/u6.txt", "six"}}));
    peer->packages().put("update_7.zip", zipOf({{"assetsPath/u6.txt", "seven"}, {"assetsPath/u7.txt", "7"}}));
    peer->packages().put(
        "config_5.zip",
        zipOf({{"assetsPath/locale/zh-CN/text.lag", lag("<language><marker>config 5</marker></language>")}}));
    run();
    // The carried package is unpacked a tenth of a second after the step shows its text.
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(awaitCompletion());
    EXPECT_EQ(packageOrder(), (std::vector<std::string>{"update_6.zip", "update_7.zip", "config_5.zip"}));
    EXPECT_EQ(rootFile("assetsPath/carried.txt"), "from the app");
    EXPECT_EQ(rootFile("assetsPath/u6.txt"), "seven");
    EXPECT_EQ(rootFile("assetsPath/u7.txt"), "7");
    EXPECT_EQ(rootFile("assetsPath/zzzzz/memo.xml"),
              "<root>\n  <Resource>3</Resource>\n  <Update>7</Update>\n  <Cfg>5</Cfg>\n</root>\n");
    // The assets are read from the writable root now, and the texts of the configuration package are in use.
    EXPECT_EQ(GameConfig::ASSETS_PATH, root().string() + "/assetsPath/");
    EXPECT_EQ(engine::Pools::language->get("marker"), "config 5");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Unpacking 100%"), shown.end());
    EXPECT_EQ(completions, 1);
}

TEST_F(PipelineTest, UpdatePackagesAreFetchedOneByOneAndNumbersNeverGoDown) {
    struct Case {
        uint32_t memoUpdate, published;
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {2, 5, {"update_3.zip", "update_4.zip", "update_5.zip"}},
        {5, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoUpdate);
        TearDown();
        SetUp();
        writeMemo(3, c.memoUpdate, 4);
        peer->options().versions.update = c.published;
        for (uint32_t k = 1; k <= 5; ++k)
            peer->packages().put("update_" + std::to_string(k) + ".zip", zipOf({{"assetsPath/u.txt", "x"}}));
        run();
        ASSERT_TRUE(awaitCompletion());
        EXPECT_EQ(packageOrder(), c.fetched);
        EXPECT_EQ(memo().update(), std::max(c.memoUpdate, c.published));
    }
}

TEST_F(PipelineTest, OverAMobileConnectionThePlayerIsAskedOncePerRun) {
    struct Case {
        const char* name;
        uint32_t resource, update;      // published; the memo holds 3 and 5
        std::vector<uint32_t> answers;  // the buttons pressed, in order
        std::vector<std::string> fetched;
    };
    const uint32_t OK = 2, CLOSE = 0;
    const Case cases[] = {
        {"the resource question declined: the update comes without asking", 4, 6, {CLOSE}, {"update_6.zip"}},
        {"the resource question taken", 4, 5, {OK}, {"resource_4.zip"}},
        {"the update question declined: the configuration still comes", 3, 6, {CLOSE}, {"config_5.zip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        onWifi(false);
        peer->options().versions.resource = c.resource;
        peer->options().versions.update = c.update;
        peer->options().versions.cfg = 5;
        peer->packages().put("resource_4.zip", zipOf({{"assetsPath/r.txt", "r"}}));
        peer->packages().put("update_6.zip", zipOf({{"assetsPath/u.txt", "u"}}));
        peer->packages().put("config_5.zip", zipOf({{"assetsPath/c.txt", "c"}}));
        run();
        for (uint32_t button : c.answers) {
            ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
            const auto texts = dialogTexts();
            EXPECT_TRUE(texts.back() == "Download over mobile data?" ||
                        texts.back() == "Update over mobile data?");
            press(button);
        }
        ASSERT_TRUE(awaitCompletion());
        EXPECT_FALSE(engine::JAlert::hasOne()) << "asked once";
        std::vector<std::string> fetched = packageOrder();
        std::erase(fetched, "config_5.zip");
        std::vector<std::string> expected = c.fetched;
        std::erase(expected, "config_5.zip");
        EXPECT_EQ(fetched, expected);
        EXPECT_EQ(memo().cfg(), 5u) << "the configuration step never asks";
    }
}

TEST_F(PipelineTest, ARecheckDuringPlayReloadsTheConfigurationAndNeverUnpacksTheCarriedPackage) {
    run();
    ASSERT_TRUE(awaitCompletion());
    // The app carries a newer package than the memo: only a login would unpack it.
    carry({{"assetsPath/carried.txt", "x"}}, 9, 9, 9);
    game::ZzzzzMemo::resetForTests();
    peer->options().versions.cfg = 6;
    peer->packages().put(
        "config_6.zip",
        zipOf({{"assetsPath/locale/zh-CN/text.lag", lag("<language><marker>config 6</marker></language>")}}));
    PusherFecade::randomBelow = [](uint32_t bound) {
        EXPECT_EQ(bound, 600000u);
        return 5000u;
    };
    PusherFecade::allComplete = nullptr;
    PusherFecade::getInstance().online();
    EXPECT_TRUE(PusherFecade::getInstance().busy());
    PusherFecade::getInstance().online();  // refused: one is scheduled
    advanceClock(4000);
    EXPECT_EQ(gatewayCalls("getVersion"), 1u);
    advanceClock(1000);
    ASSERT_TRUE(pump([] { return !PusherFecade::getInstance().busy(); }));
    EXPECT_EQ(gatewayCalls("getVersion"), 2u);
    EXPECT_EQ(packageOrder(), std::vector<std::string>{"config_6.zip"});
    EXPECT_EQ(engine::Pools::language->get("marker"), "config 6");
    EXPECT_EQ(rootFile("assetsPath/carried.txt"), "(none)");
}

TEST_F(PipelineTest, ARecheckIsRefusedBeforeTheFirstRun) {
    PusherFecade::getInstance().online();
    EXPECT_FALSE(PusherFecade::getInstance().busy());
    EXPECT_FALSE(PusherFecade::getInstance().recheckScheduled());
}

TEST_F(PipelineTest, APackageWithEscapingEntriesIsRefusedBeforeAnythingIsWritten) {
    peer->options().versions.resource = 4;
    const std::string outside = (std::filesystem::path(documentsFolder) / "escaped.txt").string();
    peer->packages().put(
        "resource_4.zip",
        zipOf({{"assetsPath/first.txt", "1"}, {"../../escaped.txt", "x"}, {"assetsPath/z.txt", "2"}}));
    run();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    // A package refused is a damaged one, not a full disk: it ends as a failed download does.
    EXPECT_EQ(dialogTexts().back(), "Download failed: resource_4.zip");
    EXPECT_EQ(rootFile("assetsPath/first.txt"), "(none)");
    EXPECT_FALSE(rt::File::exists(outside));
    EXPECT_EQ(memo().resource(), 3u);
    EXPECT_EQ(completions, 0);
    press(2);
    EXPECT_TRUE(exited());
}

TEST_F(PipelineTest, AMemoThatCannotBeWrittenEndsInTheStorageDialogAfterOneFetch) {
    writeMemo(3, 5, 4);
    peer->options().versions.update = 6;
    peer->packages().put("update_6.zip", zipOf({{"assetsPath/u.txt", "x"}}));
    // The version query has kept the memo; then the disk refuses it: a folder stands in its place.
    peer->gateway().hold("getVersion");
    run();
    ASSERT_TRUE(awaitCall("getVersion", 1));
    const auto file = root() / game::AssetsPathConfig::MEMO_FILE;
    rt::File::remove(file);
    rt::File::makeFolders(file / "taken");
    peer->installGatewayDefaults();
    peer->gateway().releaseHeld();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "No storage");
    settle();
    EXPECT_EQ(packageOrder(), std::vector<std::string>{"update_6.zip"});
    press(0);
    EXPECT_TRUE(exited());
    EXPECT_EQ(completions, 0);
}

TEST_F(PipelineTest, ACarriedPackageWhoseMemoCannotBeWrittenEndsInTheStorageDialog) {
    freshInstall();
    // A package without its memo: the carried numbers are to be recorded, and the disk refuses them.
    app.write("resource.zip", zipOf({{"assetsPath/carried.txt", "from the app"}}));
    app.write("assetsPath/zzzzz/memo.xml", memoText(3, 5, 4));
    rt::File::makeFolders(root() / game::AssetsPathConfig::MEMO_FILE / "taken");
    run();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "No storage");
    EXPECT_EQ(rootFile("assetsPath/carried.txt"), "from the app");
    settle();
    EXPECT_TRUE(peer->packages().requests().empty()) << "nothing is fetched after the refused memo";
    press(0);
    EXPECT_TRUE(exited());
    EXPECT_EQ(completions, 0);
}

TEST_F(PipelineTest, FailedDownloadsEndInTheirDialog) {
    struct Case {
        const char* name;
        uint32_t resource, update, cfg;
        const char* package;
        const char* text;
    };
    const Case cases[] = {
        {"the resource package", 4, 5, 4, "resource_4.zip", "Download failed: resource_4.zip"},
        {"an update package", 3, 6, 4, "update_6.zip", "Update failed: update_6.zip"},
        {"the configuration package", 3, 5, 5, "config_5.zip", "Server unreachable: config_5.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        peer->options().versions.resource = c.resource;
        peer->options().versions.update = c.update;
        peer->options().versions.cfg = c.cfg;
        // A server that ignores ranges cannot serve a package.
        peer->packages().put(c.package, zipOf({{"assetsPath/x.txt", "x"}}));
        peer->packages().ignoreRanges(true);
        run();
        ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
        EXPECT_EQ(dialogTexts().back(), c.text);
        press(0);
        EXPECT_TRUE(exited());
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(PipelineTest, AnUnpackingCutShortLeavesNoMemoAndIsDoneAgainAtTheNextStart) {
    freshInstall();
    // The memo stands first in the package, as a packer may put it; it is written last all the same.
    Files package = {{"assetsPath/zzzzz/memo.xml", memoText(3, 5, 4)}};
    for (int i = 0; i < 30; ++i) package.emplace_back("assetsPath/f" + std::to_string(i) + ".txt", "file");
    app.write("resource.zip", zipOf(package));
    app.write("assetsPath/zzzzz/memo.xml", memoText(3, 5, 4));
    // A file an earlier run left half written goes at the start.
    rt::File::writeText(root() / "assetsPath/old.img.tmp-1-4", "half");
    run();
    EXPECT_EQ(rootFile("assetsPath/old.img.tmp-1-4"), "(none)");
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    // The worker does a few entries, then waits: the kill comes between entries.
    rt::FileIo::holdAfterForTests(6);
    advance(100);
    ASSERT_TRUE(pump([&] { return rootFile("assetsPath/f2.txt") != "(none)"; }));
    // Killed: the steps go, and with them whatever was still to be written.
    game::PusherFecade::resetForTests();
    rt::FileIo::releaseForTests();
    ASSERT_TRUE(rt::FileIo::waitIdle());
    step();
    EXPECT_EQ(rootFile("assetsPath/f29.txt"), "(none)");
    EXPECT_EQ(rootFile("assetsPath/zzzzz/memo.xml"), "(none)");

    // The next start finds no memo and unpacks the carried package again, to its end.
    game::PusherFecade::allComplete = [this] { completeListener(); };
    game::PusherFecade::memo = std::make_shared<game::Memo>();
    EXPECT_FALSE(memo().exists());
    run();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(awaitCompletion());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(rootFile("assetsPath/f" + std::to_string(i) + ".txt"), "file") << i;
    EXPECT_TRUE(memo().exists());
    EXPECT_EQ(memo().resource(), 3u);
}

// A file of the install cut, emptied, overwritten (found once a read of it has
// failed) or deleted since its unpacking, or the record of what was unpacked
// missing, empty or garbled (nothing can be checked without it), makes the
// next start unpack the carried package again, with a line naming it; the
// start after that finds it whole and unpacks nothing.
TEST_F(PipelineTest, AnInstallDamagedSinceItsUnpackingIsUnpackedAgainAtTheNextStart) {
    const std::string database = "assetsPath/data/database.cfg", content = "8 bytes!";
    const std::string record = game::InstallManifest::FILE;
    struct Damage {
        std::string name;
        std::string file;
        std::function<void(const std::filesystem::path&)> harm;
        bool readFails;
        std::string line;
    };
    const std::vector<Damage> damages = {
        {"cut", database, [](const auto& p) { rt::File::writeText(p, "8 by"); }, false,
         database + ": 4 bytes, 8 expected"},
        {"emptied", database, [](const auto& p) { rt::File::writeText(p, ""); }, false,
         database + ": empty, 8 bytes expected"},
        {"overwritten", database, [](const auto& p) { rt::File::writeText(p, "XXXXXXXX"); }, true,
         database + ": overwritten (its checksum differs)"},
        {"deleted", database, [](const auto& p) { rt::File::remove(p); }, false, database + ": missing"},
        {"record deleted", record, [](const auto& p) { rt::File::remove(p); }, false, record + ": missing"},
        {"record emptied", record, [](const auto& p) { rt::File::writeText(p, " "); }, false,
         record + ": empty"},
        {"record garbled", record, [](const auto& p) { rt::File::writeText(p, "{\"assetsPath/data/"); },
         false, record + ": unreadable ("},
        {"record of no files", record, [](const auto& p) { rt::File::writeText(p, "[1, 2]"); }, false,
         record + ": unreadable (not a record of files)"},
    };
    // A new start of the client: the steps begin again, the memo read from the disk.
    auto restart = [this] {
        game::PusherFecade::resetForTests();
        game::PusherFecade::allComplete = [this] { completeListener(); };
        game::PusherFecade::memo = std::make_shared<game::Memo>();
        completions = 0;
        shown.clear();
        run();
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        freshInstall();
        carry({{database, content}, {"assetsPath/other.txt", "untouched"}}, 3, 5, 4);
        restart();
        ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
        advance(100);
        ASSERT_TRUE(awaitCompletion());
        ASSERT_EQ(rootFile(database), content);
        const std::string whole = rootFile(damage.file);

        damage.harm(root() / damage.file);
        // The start's read of the database refuses what it finds there.
        if (damage.readFails) game::InstallManifest::suspect(root() / damage.file);
        rt::LogCapture log;
        restart();
        ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }))
            << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_EQ(log.count("[ERROR] the installed file " + damage.line), 1u)
            << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_EQ(log.count("; the carried package is unpacked again"), 1u);
        advance(100);
        ASSERT_TRUE(awaitCompletion());
        EXPECT_EQ(rootFile(damage.file), whole);
        EXPECT_EQ(rootFile("assetsPath/other.txt"), "untouched");

        // Whole again: the next start unpacks nothing.
        restart();
        ASSERT_TRUE(awaitCompletion());
        EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("Unpacking ")), 0);
        EXPECT_EQ(log.count("the carried package is unpacked again"), 1u);
    }
}

// A picture of the install read after the start's check, overwritten at its size: its failed read marks
// it, and the next start (a new process, this run's suspects gone) compares its checksum and repairs it.
TEST_F(PipelineTest, AFileThatFailsToReadAfterTheChecksIsCheckedAtTheNextStart) {
    const std::string picture = "assetsPath/item/30005.img";
    testsupport::TempDir scratch;
    rt::PixelData pixels;
    pixels.width = pixels.height = 4;
    pixels.rgba.resize(4 * 4 * 4);
    for (size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = uint8_t(i * 7);
    ASSERT_TRUE(rt::ImageCodec::savePng(pixels, scratch.path() + "/p.png"));
    const std::vector<uint8_t> png = rt::File::readAll(scratch.path() + "/p.png");
    auto restart = [this] {
        game::PusherFecade::resetForTests();
        game::InstallManifest::resetForTests();
        game::InstallManifest::watchReads();
        game::PusherFecade::allComplete = [this] { completeListener(); };
        game::PusherFecade::memo = std::make_shared<game::Memo>();
        completions = 0;
        shown.clear();
        run();
    };
    freshInstall();
    carry({{picture, std::string(png.begin(), png.end())}}, 3, 5, 4);
    restart();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(awaitCompletion());

    // Its head as a picture's, the rest spoilt: the loader that reads it during play refuses it.
    std::vector<uint8_t> spoilt = png;
    for (size_t i = 16; i < spoilt.size(); ++i) spoilt[i] = uint8_t(~spoilt[i]);
    rt::File::writeAll(root() / picture, spoilt);
    rt::LogCapture log;
    engine::Pools::assetsManager->enqueue((root() / picture).string());
    bool loaded = false;
    engine::Pools::assetsManager->loadQueue([&](double ratio) { loaded = ratio >= 1; });
    ASSERT_TRUE(pump([&] { return loaded; }));
    ASSERT_TRUE(log.contains("AssetStore: cannot decode"));

    restart();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    EXPECT_EQ(log.count("[ERROR] the installed file " + picture + ": overwritten"), 1u);
    advance(100);
    ASSERT_TRUE(awaitCompletion());
    EXPECT_TRUE(rt::File::readAll(root() / picture) == png);
    restart();
    ASSERT_TRUE(awaitCompletion());
    EXPECT_EQ(log.count("the carried package is unpacked again"), 1u);
}

// The storage dialog says how much the package needs and how much the disk has.
TEST_F(PipelineTest, TheNoSpaceDialogSaysWhatThePackageNeedsAndWhatTheDiskHas) {
    game::Environment().lackOfSpace(1536 * 1024);
    ASSERT_TRUE(engine::JAlert::hasOne());
    const std::string text = dialogTexts().back();
    EXPECT_EQ(text.rfind("No space\nNeeds 1.5 MB, ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 8), " MB free") << text;
}

// The unpacking runs on the file worker in one go, and its gauge still moves:
// one step per entry as the worker writes them, each further than the last.
TEST_F(PipelineTest, TheCarriedPackagesGaugeMovesEntryByEntryToItsEnd) {
    freshInstall();
    Files files;
    for (int i = 0; i < 7; ++i) files.emplace_back("assetsPath/f" + std::to_string(i) + ".txt", "file");
    carry(files, 3, 5, 4);
    std::vector<double> gauge;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::LOGIN_SHOW_MESSAGE, [&gauge](rt::Event& e) {
            const auto* m = e.dataAs<game::LoadingMessage>();
            if (m && m->message.rfind("Unpacking ", 0) == 0) gauge.push_back(m->progress);
        });
    run();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(awaitCompletion());
    // The step's first text at 0, then the seven files and the memo.
    ASSERT_EQ(gauge.size(), 9u);
    EXPECT_EQ(gauge.front(), 0);
    for (size_t i = 1; i < gauge.size(); ++i) EXPECT_GT(gauge[i], gauge[i - 1]) << i;
    EXPECT_EQ(gauge.back(), 1);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Unpacking 50%"), shown.end());
    EXPECT_EQ(rootFile("assetsPath/f6.txt"), "file");
}

// A carried package that is no archive is reported in the dialog of a damaged
// package, writes nothing, and the start goes no further.
TEST_F(PipelineTest, ADamagedCarriedPackageIsReportedAndWritesNothing) {
    freshInstall();
    app.write("resource.zip", std::string("PK\x03\x04 cut short"));
    app.write("assetsPath/zzzzz/memo.xml", memoText(3, 5, 4));
    run();
    ASSERT_TRUE(pump([&] { return !shown.empty() && shown.back() == "Unpacking "; }));
    advance(100);
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "The package is damaged");
    EXPECT_EQ(rootFile("assetsPath/zzzzz/memo.xml"), "(none)");
    settle();
    EXPECT_TRUE(peer->packages().requests().empty());
    EXPECT_EQ(completions, 0);
    press(2);
    EXPECT_TRUE(exited());
}

}  // namespace
