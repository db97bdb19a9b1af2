#include "game/pusher/resource/WinRAR.h"

#include <cmath>
#include <exception>

#include "engine/core/GameConfig.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/net/core/LanguageText.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/version/ZzzzzMemo.h"
#include "game/pusher/zip/InstallManifest.h"
#include "game/pusher/zip/UnZip.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"

namespace game {

namespace {

std::filesystem::path carriedPackage() {
    try {
        return rt::AppFolders::getInstance().resolveApp(WinRAR::CARRIED_PACKAGE);
    } catch (const std::exception&) {
        return {};
    }
}

// "12.34" of a fraction 0.12345: cut, at most two decimals.
std::string percent(double fraction) {
    const double hundredths = std::floor(fraction * 10000);
    const auto whole = static_cast<long long>(hundredths) / 100;
    const auto rest = static_cast<long long>(hundredths) % 100;
    if (rest == 0) return std::to_string(whole);
    std::string text = std::to_string(whole) + "." + std::to_string(rest / 10);
    if (rest % 10) text += std::to_string(rest % 10);
    return text;
}

bool holdsCarried(const Memo& memo) {
    const ZzzzzMemo& carried = ZzzzzMemo::getInstance();
    return memo.exists() && memo.resource() >= carried.resource() && memo.update() >= carried.update();
}

}  // namespace

bool WinRAR::current() const {
    return holdsCarried(*PusherFecade::memo);
}

bool WinRAR::unpackPending() {
    const std::filesystem::path package = carriedPackage();
    if (package.empty() || !rt::File::exists(package)) return false;
    // The asset paths' set-up has read the memo already.
    if (PusherFecade::memo) return !holdsCarried(*PusherFecade::memo);
    return !holdsCarried(Memo());
}

void WinRAR::wake() {
    if (!PusherFecade::memo) PusherFecade::memo = std::make_shared<Memo>();
    const std::filesystem::path package = carriedPackage();
    if (package.empty() || !rt::File::exists(package)) return passOn();
    if (current()) {
        // The numbers say the install is there: its files are looked at too.
        const auto damage = InstallManifest::damaged(engine::GameConfig::FILE_NAME);
        if (!damage) return passOn();
        if (_repaired) {
            // Unpacked once this run and still not right: the disk keeps it so; going round again would not
            // end.
            rt::traceErrorf(
                "the installed file {} after the carried package was unpacked again; the start goes on",
                *damage);
            return passOn();
        }
        rt::traceErrorf("the installed file {}; the carried package is unpacked again", *damage);
        _repaired = true;
    }
    showMessage(languageText("tempWord303"), 0);
    _delay.start(UNPACK_DELAY_MS, [this, package] {
        _delay.stop();
        registerUnZip().decompress(package, engine::GameConfig::FILE_NAME, true);
    });
}

void WinRAR::onUnProgress(const engine::ZipEvent::Progress& progress) {
    showMessage(languageText("tempWord303") + percent(progress.progress) + "%", progress.progress);
}

void WinRAR::onUnComplete() {
    rt::trace("the carried package is unpacked");
    showMessage(languageText("tempWord304"));
    Memo& memo = *PusherFecade::memo;
    // The memo the package brought replaces the one in memory.
    memo.createXML();
    if (!current()) {
        // A package without its memo, or with older numbers than the app carries: the carried
        // numbers are recorded, so that the package is not unpacked again at every start.
        const ZzzzzMemo& carried = ZzzzzMemo::getInstance();
        rt::traceError("the carried package brought no current memo; the carried numbers are recorded");
        if (memo.resource() < carried.resource()) memo.setResource(carried.resource());
        if (memo.update() < carried.update()) memo.setUpdate(carried.update());
        if (!memo.reboot()) {
            // Unrecorded, the carried package would be unpacked again at every start.
            if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
            PusherFecade::environment->cannotWrite();
            return;
        }
    }
    AssetsPathConfig::getInstance().reAssetPath();
    // The scene's music was not there before the unpacking.
    SoundManager& sound = SoundManager::getInstance();
    if (!sound.sceneId().empty() && !sound.sceneUrl().empty()) sound.openSceneSound(sound.sceneId());
    _reload.start([this] {
        if (current()) return wake();
        // The memo could not be written: going round again would unpack for ever.
        rt::traceError("the memo of the carried package was not written; the update goes on without it");
        passOn();
    });
}

}  // namespace game
