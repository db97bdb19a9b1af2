/*
 * Runs one package through check, download, unpacking and record. wake starts the download, and
 * the events of LoadZip and UnZip bring control back to the handlers: onLoadComplete unpacks the
 * file, onUnComplete records the number and calls wake again. That second check passes control on
 * if the step is now current, or fetches again if the memo is still behind. Failures end in a
 * dialog and do not reach the next step.
 */
#include "game/pusher/serve/PackageWaiter.h"

#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/serve/PusherAlert.h"
#include "game/pusher/zip/LoadZip.h"
#include "game/pusher/zip/UnZip.h"
#include "game/utils/NetworkUtils.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"

namespace game {

std::string PackageWaiter::text(const char* key) const {
    return key ? languageText(key) : std::string();
}

void PackageWaiter::wake() {
    if (!PusherFecade::memo) PusherFecade::memo = std::make_shared<Memo>();
    if (current()) return passOn();
    if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
    // trySDCard has shown its own dialog when it fails, so the chain simply stops here.
    if (!PusherFecade::environment->trySDCard(true)) return;
    // A download of an earlier run is not resumed across starts.
    rt::File::remove(rt::AppFolders::getInstance().resolveDocuments(engine::GameConfig::ROOT + localName()));
    _package = packageName();
    _address = PusherConfig::HTTP_URL + _package;
    if (_texts.fetching) showMessage(text(_texts.fetching) + _package);

    if (_ask == Ask::Never || PusherFecade::lighting || NetworkUtils::isWifi()) return download(_texts.start);
    if (_ask == Ask::MarkWhenAsked) PusherFecade::lighting = true;
    auto dialog = PusherAlert::show(text(_texts.askText), engine::JAlert::OK, [this](uint32_t button) {
        // The close button arrives as 0 and counts as a refusal. The refusal names Waiter::wake
        // explicitly, because a plain wake() would start this same step over.
        if (button == engine::JAlert::OK) {
            if (_ask == Ask::MarkWhenTaken) PusherFecade::lighting = true;
            download(_texts.startAsked);
        } else {
            // Declined: the chain goes on without this package.
            Waiter::wake();
        }
    });
    // show returns null before the dialogs are set up, when there is no button to relabel.
    if (dialog) dialog->replaceBtnLabel(engine::JAlert::OK, text(_texts.askOk));
}

void PackageWaiter::download(const char* startKey) {
    registerLoadZip().load(_address, localName(), "");
    if (startKey) showMessage(text(startKey) + _package);
}

void PackageWaiter::onLoadProgress() {
    if (!_texts.progress || !mLoadZip) return;
    // progress() runs in percent while showMessage takes a fraction: 45 is passed as 0.45.
    showMessage(text(_texts.progress) + mLoadZip->progressDes(), mLoadZip->progress() / 100);
}

void PackageWaiter::onLoadComplete() {
    if (_texts.loaded) showMessage(text(_texts.loaded) + _package);
    registerUnZip().decompress(mLoadZip->file(), engine::GameConfig::FILE_NAME);
}

void PackageWaiter::onLoadIOError(const std::string& error) {
    rt::traceErrorf("the package {} was not downloaded: {}", _package, error);
    showFailed();
}

void PackageWaiter::onUnDamaged() {
    showFailed();
}

void PackageWaiter::showFailed() {
    // The configuration step names no failure of its own: it ends as a failed download does.
    PusherAlert::showExit(text(_texts.failed ? _texts.failed : "tempWord316") + _package);
}

void PackageWaiter::onUnProgress(const engine::ZipEvent::Progress& progress) {
    if (_texts.unpacking) showMessage(text(_texts.unpacking) + progress.url, progress.progress);
}

void PackageWaiter::onUnComplete() {
    if (_texts.unpacked) showMessage(text(_texts.unpacked) + (_texts.unpackedWithName ? _package : ""));
    // The number must be in the memo before reboot writes it and before wake runs again, or
    // current() would still see the old one and fetch the package once more.
    record();
    if (!PusherFecade::memo->reboot()) {
        // Unrecorded, the same package would be fetched again and again.
        if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
        PusherFecade::environment->cannotWrite();
        return;
    }
    if (!_reloadsConfig) return wake();
    _reload.start([this] { wake(); });
}

}  // namespace game
