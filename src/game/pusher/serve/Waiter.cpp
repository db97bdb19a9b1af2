/*
 * Forms the base of the update chain: each step holds the next one and hands control on through
 * wake or passOn. A step that downloads or unpacks calls registerLoadZip or registerUnZip, which
 * create the worker and route its events to virtual handlers that the step can override. The
 * default handlers log progress and completion, and show a dialog for timeouts, network errors and
 * failed unpacking.
 */
#include "game/pusher/serve/Waiter.h"

#include "game/common/ShowLoading.h"
#include "game/net/core/LanguageText.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/serve/PushEvents.h"
#include "game/pusher/serve/PusherAlert.h"
#include "game/pusher/zip/LoadZip.h"
#include "game/pusher/zip/UnZip.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

std::string textOf(const rt::Event& event) {
    const auto* text = event.dataAs<std::string>();
    return text ? *text : std::string();
}

}  // namespace

Waiter::Waiter(std::shared_ptr<Waiter> member) : mMember(std::move(member)) {}

// Defined where LoadZip and UnZip are complete types, which unique_ptr needs in order to delete
// them.
Waiter::~Waiter() = default;

void Waiter::wake() {
    // Held: the next step may rebuild the chain.
    std::shared_ptr<Waiter> next = mMember;
    if (next) next->wake();
}

void Waiter::reset() {
    mMember.reset();
    mRespond = nullptr;
}

void Waiter::passOn() {
    // Copied because the callback may clear mRespond, through reset or dispose, while it is
    // running. It runs before the next step wakes, and Waiter::wake is named explicitly so that an
    // overriding wake is not entered again.
    std::function<void()> respond = mRespond;
    if (respond) respond();
    Waiter::wake();
}

void Waiter::showMessage(const std::string& text, double progress, bool show) {
    showLoading(text, progress, show);
}

LoadZip& Waiter::registerLoadZip() {
    // Returning the existing loader keeps the handlers from being registered twice when the step
    // downloads again.
    if (mLoadZip) return *mLoadZip;
    mLoadZip = std::make_unique<LoadZip>();
    LoadZip& load = *mLoadZip;
    _listeners.emplace_back(
        load.addEventListener(LoadZip::PROGRESS, [this](rt::Event&) { onLoadProgress(); }));
    _listeners.emplace_back(
        load.addEventListener(LoadZip::COMPLETE, [this](rt::Event&) { onLoadComplete(); }));
    _listeners.emplace_back(
        load.addEventListener(LoadZip::IO_ERROR, [this](rt::Event& e) { onLoadIOError(textOf(e)); }));
    _listeners.emplace_back(
        load.addEventListener(PushEvents::LOAD_NET_ERROR, [this](rt::Event&) { onLoadNetError(); }));
    _listeners.emplace_back(
        load.addEventListener(PushEvents::LOAD_TIMEOUT, [this](rt::Event&) { onLoadTimeout(); }));
    return load;
}

UnZip& Waiter::registerUnZip() {
    if (mUnZip) return *mUnZip;
    mUnZip = std::make_unique<UnZip>();
    UnZip& unzip = *mUnZip;
    _listeners.emplace_back(
        unzip.addEventListener(engine::ZipEvent::DECOMPRESS_PROGRESS, [this](rt::Event& e) {
            if (const auto* progress = e.dataAs<engine::ZipEvent::Progress>()) onUnProgress(*progress);
        }));
    _listeners.emplace_back(unzip.addEventListener(engine::ZipEvent::DECOMPRESS_COMPLETE,
                                                   [this](rt::Event&) { onUnComplete(); }));
    _listeners.emplace_back(
        unzip.addEventListener(engine::ZipEvent::DECOMPRESS_IOERROR, [this](rt::Event& e) {
            // An event that is no ZipEvent gets Cause::NONE, which onUnIOError treats as a damaged
            // package.
            const auto* failed = dynamic_cast<const engine::ZipEvent*>(&e);
            onUnIOError(textOf(e), failed ? failed->cause() : engine::ZipEvent::Cause::NONE);
        }));
    return unzip;
}

void Waiter::onLoadProgress() {
    if (mLoadZip) rt::trace("update download: " + mLoadZip->progressDes());
}

void Waiter::onLoadComplete() {
    rt::trace("update download complete");
}

void Waiter::onLoadIOError(const std::string& error) {
    rt::traceError("update download failed: " + error);
}

void Waiter::onLoadTimeout() {
    PusherAlert::showExit(languageText("tempWord315"));
}

void Waiter::onLoadNetError() {
    PusherAlert::showExit(languageText("tempWord316"));
}

void Waiter::onUnComplete() {
    rt::trace("update unpacked");
}

void Waiter::onUnIOError(const std::string& error, engine::ZipEvent::Cause cause) {
    rt::traceError("update package not unpacked: " + error);
    if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
    switch (cause) {
        case engine::ZipEvent::Cause::NO_SPACE:
            // With 0 bytes, lackOfSpace leaves the amounts out of its dialog.
            PusherFecade::environment->lackOfSpace(mUnZip ? mUnZip->bytesNeeded() : 0);
            break;
        case engine::ZipEvent::Cause::NOT_WRITTEN:
            PusherFecade::environment->cannotWrite();
            break;
        default:
            onUnDamaged();
            break;
    }
}

void Waiter::onUnDamaged() {
    if (!PusherFecade::environment) PusherFecade::environment = std::make_shared<Environment>();
    PusherFecade::environment->damagedPackage();
}

void Waiter::dispose() {
    // Listeners go first, so no handler runs while the workers are destroyed. mMember stays, so
    // the step can still pass control on; reset is what cuts the chain.
    _listeners.clear();
    mLoadZip.reset();
    mUnZip.reset();
    mRespond = nullptr;
}

}  // namespace game
