#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/pusher/serve/ConfigReload.h"
#include "game/pusher/serve/Waiter.h"

namespace engine {
class JAlert;
}

namespace game {

// A step that fetches a package from the package server: when the memo is
// behind the server, it checks the storage, removes a leftover download,
// maybe asks about downloading over a mobile connection, downloads, unpacks
// into the writable root, records the package's number in the memo and
// checks itself again; a memo that cannot be written ends the run in the
// storage dialog. Each step says which package, how it asks and what it
// shows through its `Package`.
class PackageWaiter : public Waiter {
public:
    // Language keys of the loading texts; null where the step shows none.
    struct Texts {
        const char* fetching = nullptr;    // + package name, before the download
        const char* askText = nullptr;     // the mobile-data question
        const char* askOk = nullptr;       // its OK label
        const char* startAsked = nullptr;  // + package name, the download after the question
        const char* start = nullptr;       // + package name, the download at once
        const char* progress = nullptr;    // + progress text
        const char* failed = nullptr;      // + package name, the failure dialog
        const char* loaded = nullptr;      // + package name, the download complete
        const char* unpacking = nullptr;   // + entry name
        const char* unpacked = nullptr;    // the end of the unpacking
        bool unpackedWithName = false;     // the package name follows it
    };
    enum class Ask {
        Never,          // never asks about the mobile connection
        MarkWhenAsked,  // the question is marked as answered for the run once asked
        MarkWhenTaken,  // only once the player accepts
    };

    PackageWaiter(std::shared_ptr<Waiter> member, Texts texts, Ask ask, bool reloadsConfig)
        : Waiter(std::move(member)), _texts(texts), _ask(ask), _reloadsConfig(reloadsConfig) {}

    void wake() override;

protected:
    // The memo holds the package already.
    virtual bool current() const = 0;
    // resource_N.zip and the like, asked once before each download.
    virtual std::string packageName() = 0;
    // The download's file in the writable root.
    virtual std::string localName() const = 0;
    // Writes the package's number into the memo.
    virtual void record() = 0;

private:
    std::string text(const char* key) const;
    void download(const char* startKey);
    void onLoadProgress() override;
    void onLoadComplete() override;
    void onLoadIOError(const std::string& error) override;
    void onUnProgress(const engine::ZipEvent::Progress& progress) override;
    void onUnComplete() override;
    // A damaged package ends as a failed download does.
    void onUnDamaged() override;
    void showFailed();

    Texts _texts;
    Ask _ask;
    bool _reloadsConfig;
    // The package being fetched.
    std::string _package;
    std::string _address;
    ConfigReload _reload;
};

}  // namespace game
