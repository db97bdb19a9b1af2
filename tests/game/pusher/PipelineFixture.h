/*
 * Sets up the state in which the update chain can run inside a test, and gives the test the means
 * to drive it. A test prepares the peer's options and packages, and the installed or carried
 * files, before it calls run(); it then pumps until the chain completes or a dialog opens that
 * press() answers. The end of the chain arrives through PusherFecade::allComplete and is counted
 * in `completions`. Much of the state is static, so SetUp and TearDown replace and reset it, and a
 * test with several cases may call the pair again between them.
 */
#pragma once

// The update pipeline against the test peer: its gateway answers the version
// query and its package server serves the packages a test puts there. The
// sign-in fixture's state, plus texts of the pipeline, an app folder that
// may carry a resource package, the registry's loaders for the reloads, and
// a device on Wi-Fi unless a test says otherwise.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/zip/ZipWriter.h"
#include "game/com/update/Pusher.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/module/login/LoginFixture.h"
#include "game/platform/NativeManager.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/version/ZzzzzMemo.h"
#include "game/pusher/zip/InstallManifest.h"
#include "game/utils/WordUtils.h"
#include "runtime/app/Device.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/io/File.h"

namespace pipelinetest {

using Files = std::vector<std::pair<std::string, std::string>>;

// The tests compare dialogs with these exact words, so a changed text also changes their
// expectations. Several are joined with a value, which is why blanks at their ends matter: "New
// version " and 1.3.0 give "New version 1.3.0", and "Refused [" is closed by the code that adds to
// it.
inline const char* const kTexts = R"(<language>
  <alert><title><hint>Hint</hint></title></alert>
  <tempWord231>The network failed</tempWord231>
  <tempWord294>texts reloaded</tempWord294>
  <tempWord295>Resource </tempWord295><tempWord296>Download over mobile data?</tempWord296>
  <tempWord297>Download</tempWord297><tempWord298>Downloading </tempWord298><tempWord299>Downloading now </tempWord299>
  <tempWord300>Download failed: </tempWord300><tempWord301>Loaded </tempWord301><tempWord302>Loaded all of </tempWord302>
  <tempWord303>Unpacking </tempWord303><tempWord304>Unpacked</tempWord304><tempWord305>Up to date</tempWord305>
  <tempWord306>No storage (iOS)</tempWord306><tempWord307>No storage</tempWord307>
  <tempWord308>No space (iOS)</tempWord308><tempWord309>No space</tempWord309>
  <tempWord312>Refused [</tempWord312><tempWord314>Version query failed</tempWord314>
  <tempWord315>Download stalled</tempWord315><tempWord316>Server unreachable: </tempWord316>
  <tempWord317>Update </tempWord317><tempWord318>Update over mobile data?</tempWord318><tempWord319>Update now</tempWord319>
  <tempWord321>Updating </tempWord321><tempWord322>Updating now </tempWord322><tempWord323>Update failed: </tempWord323>
  <tempWord324>Updated </tempWord324><tempWord325>Update loaded </tempWord325><tempWord326>Applying </tempWord326>
  <tempWord327>Applied </tempWord327><tempWord328>(mobile data)</tempWord328><tempWord329>(Android)</tempWord329>
  <tempWord330>Update</tempWord330><tempWord332>Browser</tempWord332><tempWord333>New version </tempWord333>
  <tempWord334>Downloading </tempWord334><tempWord335>Download error</tempWord335>
  <getImeiInfo>Checking the account</getImeiInfo>
  <pusher><spaceNeeded>Needs {0} MB, {1} MB free</spaceNeeded><packageDamaged>The package is damaged</packageDamaged>
    <addressNotSecure>Not a secure address: </addressNotSecure></pusher>
</language>)";

// A language file as the app carries it: the UTF-8 text, LZMA-compressed.
inline std::string lag(const std::string& xml) {
    rt::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    // The buffer is compressed in place, so what is copied out below is the compressed form. The
    // copy goes by iterators because compressed data may hold zero bytes, which would cut short a
    // string built from a plain char pointer.
    bytes.compress(rt::CompressionAlgorithm::Lzma);
    return std::string(bytes.bytes().begin(), bytes.bytes().end());
}

// A package: one top folder holding the files.
inline std::vector<uint8_t> zipOf(const Files& files, const std::string& top = "package/") {
    engine::ZipWriter zip;
    for (const auto& [name, content] : files) {
        // The folder is simply put in front of each name: "assetsPath/u.txt" becomes
        // "package/assetsPath/u.txt". `top` therefore needs its own trailing slash.
        zip.putNextEntry(top + name);
        zip.write(std::vector<uint8_t>(content.begin(), content.end()));
    }
    return zip.finish();
}

inline std::string memoText(uint32_t resource, uint32_t update, uint32_t cfg) {
    return "<root><Resource>" + std::to_string(resource) + "</Resource><Update>" + std::to_string(update) +
           "</Update><Cfg>" + std::to_string(cfg) + "</Cfg></root>";
}

class PipelineFixture : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so it is checked again here;
        // otherwise the rest would run on a state that was not built.
        if (IsSkipped()) return;
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kTexts));
        rt::AppFolders::getInstance().setAppFolder(app.path());
        engine::GameConfig::LANGUGAE_PATH = "locale/zh-CN/";
        game::ZzzzzMemo::resetForTests();
        game::Pusher::resetForTests();
        game::NativeManager::resetForTests();
        engine::Pools::staticData = std::make_shared<game::MyStaticData>();
        game::ConfigAnalyse::initialize();
        auto store = std::make_shared<rt::AssetStore>();
        store->setResolver(
            [](const std::string& address) { return game::AssetsPathConfig::localFile(address).string(); });
        engine::Pools::assetsManager = store;
        onWifi(true);
        completions = 0;
        // allComplete calls through completeListener at the time the chain ends, so a test can
        // swap the listener after SetUp and leave allComplete alone. A replacement that does not
        // raise `completions` also leaves awaitCompletion waiting.
        completeListener = [this] { ++completions; };
        game::PusherFecade::allComplete = [this] { completeListener(); };
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no peer.
        if (peer) peer->packages().releaseHeld();
        // allComplete is static and captures this fixture, so it has to be reset before the
        // fixture is gone.
        game::PusherFecade::resetForTests();
        game::ZzzzzMemo::resetForTests();
        game::Pusher::resetForTests();
        game::NativeManager::resetForTests();
        game::WordUtils::resetForTests();
        game::InstallManifest::resetForTests();
        rt::Device::getInstance().resetForTests();
        // The base class goes last, in the reverse order of SetUp, because its state lies under
        // what is reset above.
        LoginFixture::TearDown();
    }

    static void onWifi(bool wifi) {
        // `wifi` is captured by value, since the source is called long after this function
        // returns. Off Wi-Fi the list still has an interface named "wifi" with its flag false,
        // next to an active "rmnet0", so a check that goes by the name alone gives the wrong
        // answer.
        rt::Device::getInstance().setInterfaceSource([wifi] {
            return std::vector<rt::NetworkInterfaceInfo>{
                {"lo", true}, {wifi ? "wlan" : "rmnet0", true}, {wifi ? "WiFi" : "wifi", wifi}};
        });
    }
    // The writable root as a fresh install has it: no memo.
    void freshInstall() {
        // The folder goes first and the memo is built after it: a memo created earlier would have
        // read the old file and kept its numbers.
        rt::File::remove(root());
        game::PusherFecade::memo = std::make_shared<game::Memo>();
    }
    // The app carries this resource package and its memo.
    void carry(const Files& files, uint32_t resource, uint32_t update, uint32_t cfg) {
        // The memo is added to a copy of the caller's files. It is written twice from the same
        // numbers, inside the package and beside it, so that what the carried memo promises is
        // what unpacking brings. Call this before run(), because the carried memo is read once and
        // then kept.
        Files package = files;
        package.emplace_back("assetsPath/zzzzz/memo.xml", memoText(resource, update, cfg));
        app.write("resource.zip", zipOf(package));
        app.write("assetsPath/zzzzz/memo.xml", memoText(resource, update, cfg));
    }
    std::filesystem::path root() const { return engine::GameConfig::FILE_NAME; }
    std::string rootFile(const std::string& name) const {
        const auto path = root() / name;
        // The placeholder tells a missing file from an empty one, which would read as "".
        return rt::File::exists(path) ? rt::File::readText(path) : std::string("(none)");
    }
    // freshInstall puts a new memo in place, so fetch it again through this method and don't hold
    // the reference across that call.
    game::Memo& memo() const { return *game::PusherFecade::memo; }

    void run() { game::PusherFecade::getInstance().setup(); }
    bool awaitCompletion(int count = 1) {
        // `completions` counts up over the whole test, so the wait for a second run has to pass 2.
        // The comparison is >=, so one completion too many doesn't hang the wait; tests that care
        // check the exact count.
        return pump([&] { return completions >= count; });
    }
    // Moves the clock on a second at a time, polling between.
    void advanceClock(int64_t ms) {
        for (int64_t done = 0; done < ms; done += 1000) {
            advance(std::min<int64_t>(1000, ms - done));
            testsupport::pollAWhile(*peer, 10, step);
        }
    }
    std::vector<std::string> packageOrder() const {
        std::vector<std::string> names;
        // Requests in a row for one package, its length query and chunks, count once. A package
        // that comes back after another is listed again: a, a, b, a gives a, b, a.
        for (const auto& request : peer->packages().requests())
            if (names.empty() || names.back() != request.name) names.push_back(request.name);
        return names;
    }
    // Presses a button of the newest dialog (0: its close button).
    static void press(uint32_t button) {
        // A failed ASSERT leaves only this function, not the test that called it, so the test's
        // next checks still run.
        ASSERT_TRUE(engine::JAlert::hasOne());
        auto render =
            std::dynamic_pointer_cast<rt::EventDispatcher>(engine::JAlert::openAlerts().back()->itemRender());
        ASSERT_TRUE(render);
        // The button number travels as the data of the CLOSE event sent by the dialog's own
        // renderer, so the dialog's normal close path runs without a simulated tap.
        render->dispatchEventWith(engine::IAlertRender::CLOSE, false, button);
    }

    testsupport::TempDir app;
    int completions = 0;
    std::function<void()> completeListener;
};

}  // namespace pipelinetest
