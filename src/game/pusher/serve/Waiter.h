#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/zip/ZipEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class LoadZip;
class UnZip;

// One step of the update chain. Woken, a step either finds its files
// current and passes on at once (its `respond` first, then the next step),
// or does its work and then wakes itself again to check anew. The steps
// live as long as the facade and are re-used by every run.
class Waiter {
public:
    explicit Waiter(std::shared_ptr<Waiter> member = nullptr);
    virtual ~Waiter();
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    // The base wakes the next step, when there is one.
    virtual void wake();

    const std::shared_ptr<Waiter>& member() const { return mMember; }
    void setMember(std::shared_ptr<Waiter> member) { mMember = std::move(member); }
    void setRespond(std::function<void()> respond) { mRespond = std::move(respond); }
    // Forgets the next step and the callback.
    void reset();
    // Drops the listeners, the downloader, the unpacker and the callback.
    void dispose();

protected:
    // The files are current: `respond`, then the next step.
    void passOn();
    // The loading scene's text, its bar (0 to 1) and whether it is shown.
    static void showMessage(const std::string& text, double progress = 1, bool show = true);

    // The downloader and the unpacker, made once, with their events on the hooks below.
    LoadZip& registerLoadZip();
    UnZip& registerUnZip();

    virtual void onLoadProgress();
    virtual void onLoadComplete();
    virtual void onLoadIOError(const std::string& error);
    // A stalled download and an unreachable package server end the app.
    virtual void onLoadTimeout();
    virtual void onLoadNetError();
    virtual void onUnProgress(const engine::ZipEvent::Progress&) {}
    virtual void onUnComplete();
    // A package that cannot be unpacked ends the app, with a dialog of the
    // cause: a full disk, a disk that refuses the files, or a damaged package.
    virtual void onUnIOError(const std::string& error, engine::ZipEvent::Cause cause);
    // The dialog of a damaged (or missing) package: the one of a failed download.
    virtual void onUnDamaged();

    std::shared_ptr<Waiter> mMember;
    std::unique_ptr<LoadZip> mLoadZip;
    std::unique_ptr<UnZip> mUnZip;
    std::function<void()> mRespond;

private:
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
