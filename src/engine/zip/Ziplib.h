#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/zip/ZipEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
class ZipReader;
}  // namespace rt

namespace engine {

// Packs chosen files and folders into a zip archive in memory, and unpacks
// an archive into a folder one entry at a time, reporting by ZipEvents.
//
// Unpacking is what downloaded update packages go through, so the whole
// archive is checked before anything is written: entry names that are
// absolute, carry a drive letter, a backslash or a ".." segment, or lead
// outside the target folder, and archives beyond the limits below, fail it
// with "decompress_ioError". Folder entries (names ending in "/") make their
// folder; every other entry is written as a file. Entries are inflated and
// written on the file worker, so frames go on between entries: one entry a
// frame, or with `setInOneGo` every entry handed to the worker at once, which
// goes through them without waiting for frames (the events then come at the
// frames after their entries are written, in the same order) and syncs the
// disk once, before the last entry, instead of after every file. An entry named
// by `setLastEntry` is written after every other one: a file whose presence
// says "unpacked" then exists only once everything else does.
class Ziplib : public rt::EventDispatcher {
public:
    // Guards against archive bombs; the declared sizes are checked up front
    // and each entry's real size again while it is inflated.
    struct Limits {
        size_t maxEntries = 100000;
        uint64_t maxEntryBytes = uint64_t{512} << 20;
        uint64_t maxTotalBytes = uint64_t{4} << 30;
    };

    Ziplib();
    explicit Ziplib(Limits limits);
    ~Ziplib() override;

    bool isCompressing() const { return _isCompressing; }
    bool isDecompressing() const { return _isDecompressing; }
    // The archive made by the last `compress`; null before.
    const std::shared_ptr<const std::vector<uint8_t>>& data() const { return _data; }

    // Packing. A path added twice is packed once, in its first place.
    void addFile(const std::filesystem::path& file);
    void removeFile(const std::filesystem::path& file);
    // Packs every added file (its whole content) and folder (a folder entry,
    // then its listing, inner folders likewise) under its own name, then
    // fires "compress_complete". Throws rt::FileError when a file cannot be read.
    void compress();
    void clear();

    // Unpacks the archive `source` into `nativePath` (or its sub-folder
    // `fileName` when not empty). `isSplineHead` cuts each entry's name up to
    // and including its first "/"; `spend` pauses that many milliseconds of
    // the virtual clock before each entry after a written one.
    void decompress(std::vector<uint8_t> source, const std::string& fileName,
                    const std::filesystem::path& nativePath, bool isSplineHead = false, int spend = 0);

    // The entry (its name after the cut of `decompress`) written last; "" for none.
    void setLastEntry(std::string name) { _lastEntry = std::move(name); }
    // Unpackings without a pause hand every entry to the worker at once.
    void setInOneGo(bool inOneGo) { _inOneGo = inOneGo; }

    void dispose();

private:
    struct Planned {
        size_t index;
        std::string name;  // after the cut
        std::filesystem::path target;
        bool folder;
    };

    void packFolder(class ZipWriter& writer, const std::string& name, const std::filesystem::path& folder);
    std::vector<Planned> plan(const std::string& fileName, const std::filesystem::path& nativePath,
                              bool isSplineHead) const;
    void nextEntry();
    void unpackInOneGo(const std::filesystem::path& nativePath);
    void onOneGoEntry(uint64_t run, size_t position, const std::string& error, ZipEvent::Cause cause,
                      bool written);
    void onEntryWritten(uint64_t run, const std::string& error, ZipEvent::Cause cause);
    void fail(const std::string& message, ZipEvent::Cause cause);
    void dispatchZipEvent(const char* type, std::any data = {},
                          ZipEvent::Cause cause = ZipEvent::Cause::NONE);
    void reset();
    void stopWorker();

    Limits _limits;
    bool _isCompressing = false;
    bool _isDecompressing = false;
    std::shared_ptr<const std::vector<uint8_t>> _data;
    std::vector<std::pair<std::string, std::filesystem::path>> _packing;

    // The unpacking under way; `_run` tells its file completions from those
    // of an unpacking dropped by `dispose`.
    std::shared_ptr<rt::ZipReader> _reader;
    std::vector<Planned> _plan;
    std::string _lastEntry;
    bool _inOneGo = false;
    // Set when the unpacking in one go fails or is dropped: the worker skips what is left.
    std::shared_ptr<std::atomic<bool>> _stopped;
    size_t _next = 0;
    int _spend = 0;
    uint64_t _run = 0;
    std::unique_ptr<rt::Timer> _pause;
    rt::ScopedListener _pauseListener;
    // Expires with the wrapper, so work that finishes later can tell.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine
