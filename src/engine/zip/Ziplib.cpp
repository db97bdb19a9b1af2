/*
 * Packs the added paths through a ZipWriter in one blocking call, and unpacks in steps driven by
 * the file worker. `decompress` opens the archive and has `plan` check and order all entries; then
 * either `nextEntry` submits one file at a time and `onEntryWritten` calls it again, or
 * `unpackInOneGo` submits everything and `onOneGoEntry` follows the results. Worker jobs use only
 * what they captured; the completions they return touch the wrapper, after checking that `_life`
 * still exists and that `_run` is still their run. Listeners may dispose of or destroy the wrapper
 * during an event, so state is settled before an event or checked again after it.
 */
#include "engine/zip/Ziplib.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "engine/zip/ZipWriter.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"
#include "runtime/io/SafePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The last segment of a path, also for a folder given with a trailing "/".
std::string ownName(const fs::path& path) {
    // The path "a/b/" has an empty last element, so its parent "a/b" supplies the name "b".
    fs::path name = path.filename();
    if (name.empty()) name = path.parent_path().filename();
    return name.string();
}

// Whether targets, with links and "." resolved as far as they exist, lie in
// a root. Resolving a path costs a look at each of its folders: the root is
// resolved once and each folder of the entries once, their names joined on
// (a name that is a link itself is resolved whole).
class Containment {
public:
    explicit Containment(const fs::path& root) {
        std::error_code error;
        // The root need not exist yet. If resolving it fails, `_usable` stays false and `holds`
        // refuses every target.
        _base = fs::weakly_canonical(root, error);
        _usable = !error;
        // "dir/" ends in an empty element that no entry's path shares.
        if (!_base.has_filename()) _base = _base.parent_path();
    }

    bool holds(const fs::path& target) {
        if (!_usable) return false;
        std::optional<fs::path> resolved = resolve(target);
        if (!resolved) return false;
        // Compares whole path elements, not characters: the root "/a/b" holds "/a/b/c" and itself,
        // but not "/a/bc".
        auto [baseEnd, _] = std::mismatch(_base.begin(), _base.end(), resolved->begin(), resolved->end());
        return baseEnd == _base.end();
    }

private:
    std::optional<fs::path> resolve(const fs::path& target) {
        std::error_code error;
        const fs::path name = target.filename();
        // A name that does not exist yet is not a link, so it counts as plain and takes the cheap
        // way through the folder cache.
        const bool plainName = !name.empty() && name != "." && name != ".." &&
                               !fs::is_symlink(fs::symlink_status(target, error));
        if (!plainName) {
            fs::path whole = fs::weakly_canonical(target, error);
            if (error) return std::nullopt;
            return whole;
        }
        const std::string folder = target.parent_path().string();
        // A cached folder is right only while the folders on disk stay as they are; the object
        // lives for a single `plan` call, which itself writes nothing.
        auto known = _folders.find(folder);
        if (known == _folders.end()) {
            fs::path resolvedFolder = fs::weakly_canonical(target.parent_path(), error);
            if (error) return std::nullopt;
            known = _folders.emplace(folder, std::move(resolvedFolder)).first;
        }
        return known->second / name;
    }

    fs::path _base;
    bool _usable = false;
    std::unordered_map<std::string, fs::path> _folders;
};

// Whether a relative path has no named segment ("", "/", "./"): the folder itself.
bool namesNothing(std::string_view relative) {
    size_t start = 0;
    while (start <= relative.size()) {
        // Without a further "/", `find` gives npos and the minimum cuts it to the size; `start`
        // then passes the size and ends the loop. For "./" the segments are "." and "", so the
        // answer is true; "a/" returns false at "a".
        size_t end = std::min(relative.find('/', start), relative.size());
        std::string_view segment = relative.substr(start, end - start);
        if (!segment.empty() && segment != ".") return false;
        start = end + 1;
    }
    return true;
}

// What a failure of reading or writing an entry says of its cause.
ZipEvent::Cause causeOf(const std::exception& e) {
    // Only an rt::FileError speaks of the file system; any other exception, such as one from
    // inflating an entry, is put down to the archive.
    if (const auto* file = dynamic_cast<const rt::FileError*>(&e))
        return file->noSpace() ? ZipEvent::Cause::NO_SPACE : ZipEvent::Cause::NOT_WRITTEN;
    return ZipEvent::Cause::DAMAGED;
}

// Clears a flag when the scope ends, thrown out of or not.
struct FlagGuard {
    bool& flag;
    ~FlagGuard() { flag = false; }
};

}  // namespace

Ziplib::Ziplib() : Ziplib(Limits{}) {}

Ziplib::Ziplib(Limits limits) : _limits(limits) {}

// Jobs still on the worker hold their own references to what they need, so the destructor does not
// wait for them; it only tells those of an unpacking in one go to skip their work.
Ziplib::~Ziplib() {
    stopWorker();
}

void Ziplib::dispatchZipEvent(const char* type, std::any data, ZipEvent::Cause cause) {
    ZipEvent event(type, false, false, std::move(data), cause);
    dispatchEvent(event);
}

void Ziplib::addFile(const fs::path& file) {
    if (_isCompressing) {
        rt::traceWarn("zip: a file cannot be added while compressing");
        return;
    }
    // Paths are compared by their text. Adding a known one again keeps its place in the list.
    std::string key = file.string();
    for (auto& [path, member] : _packing) {
        if (path == key) {
            member = file;
            return;
        }
    }
    _packing.emplace_back(std::move(key), file);
}

void Ziplib::removeFile(const fs::path& file) {
    if (_isCompressing) {
        rt::traceWarn("zip: a file cannot be removed while compressing");
        return;
    }
    std::erase_if(_packing, [key = file.string()](const auto& member) { return member.first == key; });
}

// Recursive: the folder entry comes before its contents, so an empty folder is kept too. A folder
// "res" holding "a/b.txt" gives "res/", "res/a/" and "res/a/b.txt".
void Ziplib::packFolder(ZipWriter& writer, const std::string& name, const fs::path& folder) {
    writer.putNextEntry(name + "/");
    for (const std::string& item : rt::File::list(folder)) {
        fs::path inner = folder / item;
        std::string innerName = name + "/" + item;
        if (rt::File::isDirectory(inner)) {
            packFolder(writer, innerName, inner);
        } else {
            writer.putNextEntry(innerName);
            writer.write(rt::File::readAll(inner));
        }
    }
}

void Ziplib::compress() {
    if (_isCompressing) {
        rt::traceWarn("zip: already compressing, the call is refused");
        return;
    }
    {
        // The flag is cleared at the end of this block, also by an exception, and before the event
        // goes out, so a listener can already add files or compress again.
        _isCompressing = true;
        FlagGuard done{_isCompressing};
        ZipWriter writer;
        for (const auto& [path, member] : _packing) {
            // Only the last segment goes into the archive, so added paths need different ones:
            // "x/a.txt" and "y/a.txt" together end in ZipWriter's std::invalid_argument.
            std::string name = ownName(member);
            if (rt::File::isDirectory(member)) {
                packFolder(writer, name, member);
            } else {
                writer.putNextEntry(name);
                writer.write(rt::File::readAll(member));
            }
        }
        writer.closeEntry();
        // Replaced only after everything was read and packed; an exception above leaves the
        // previous archive in place. Holders of the old pointer keep the old bytes.
        _data = std::make_shared<const std::vector<uint8_t>>(writer.finish());
    }
    dispatchZipEvent(ZipEvent::COMPRESS_COMPLETE);
}

void Ziplib::clear() {
    if (_isCompressing) {
        rt::traceWarn("zip: the compression cannot be cleared while it runs");
        return;
    }
    if (_isDecompressing) {
        rt::traceWarn("zip: the decompression cannot be cleared while it runs");
        return;
    }
    reset();
}

// Unlike `clear`, this does not refuse while an unpacking runs but drops it.
void Ziplib::dispose() {
    reset();
}

// Brings the wrapper back to idle. The limits and the choices made by `setLastEntry` and
// `setInOneGo` stay.
void Ziplib::reset() {
    _data.reset();
    _packing.clear();
    _isCompressing = false;
    _isDecompressing = false;
    _reader.reset();
    _plan.clear();
    _next = 0;
    ++_run;  // writes still on the worker are then ignored
    // The listener goes before the timer it is attached to.
    _pauseListener.reset();
    _pause.reset();
    stopWorker();
}

void Ziplib::stopWorker() {
    // The jobs share this flag. Letting go of it afterwards gives the next unpacking a flag of its
    // own, while old jobs still see theirs set. It is null when no unpacking in one go is under
    // way.
    if (_stopped) *_stopped = true;
    _stopped.reset();
}

std::vector<Ziplib::Planned> Ziplib::plan(const std::string& fileName, const fs::path& nativePath,
                                          bool isSplineHead) const {
    const auto& entries = _reader->entries();
    if (entries.size() > _limits.maxEntries)
        throw rt::DecodeError(
            fmt::format("zip: {} entries, more than the {} allowed", entries.size(), _limits.maxEntries));
    uint64_t total = 0;
    std::vector<Planned> planned;
    Containment inTarget(nativePath);
    for (size_t i = 0; i < entries.size(); ++i) {
        const rt::ZipEntry& entry = entries[i];
        if (auto problem = rt::relativePathProblem(entry.name))
            throw rt::PathError(fmt::format("zip: entry \"{}\" refused: {}", entry.name, *problem));
        if (entry.size > _limits.maxEntryBytes)
            throw rt::DecodeError(fmt::format("zip: entry \"{}\" of {} bytes, more than the {} allowed",
                                              entry.name, entry.size, _limits.maxEntryBytes));
        // Checked after each addition, so the sum cannot run away: with the default limits it
        // never exceeds 4 GiB plus 512 MiB, far below where 64 bits wrap.
        total += entry.size;
        if (total > _limits.maxTotalBytes)
            throw rt::DecodeError(
                fmt::format("zip: more than the {} bytes allowed in all", _limits.maxTotalBytes));

        std::string name = entry.name;
        // With the cut, "pkg/a/b.txt" becomes "a/b.txt", and under a `fileName` of "v2" the
        // relative path is "v2/a/b.txt". A name without "/" stays whole.
        if (size_t slash = name.find('/'); isSplineHead && slash != std::string::npos)
            name.erase(0, slash + 1);
        std::string relative = fileName.empty() ? name : fileName + "/" + name;
        // A cut folder entry may name the target folder itself ("pkg/" -> "").
        fs::path target = namesNothing(relative) ? nativePath : rt::resolveUnder(nativePath, relative);
        if (!inTarget.holds(target))
            throw rt::PathError(fmt::format("zip: entry \"{}\" leads outside the target folder", entry.name));
        // The reader's index is kept with each entry, because the reordering below breaks the
        // match between plan position and archive position.
        planned.push_back({i, std::move(name), std::move(target), entry.isDirectory()});
    }
    // Entries with the chosen name move to the end and the others keep their order; if none has
    // that name, nothing changes.
    if (!_lastEntry.empty())
        std::stable_partition(planned.begin(), planned.end(),
                              [&](const Planned& entry) { return entry.name != _lastEntry; });
    return planned;
}

// Listeners must be attached before this call: a refused archive, an empty one and the first
// progress event of the stepwise way are all reported before it returns. A bad archive comes as an
// event, not as an exception.
void Ziplib::decompress(std::vector<uint8_t> source, const std::string& fileName, const fs::path& nativePath,
                        bool isSplineHead, int spend) {
    if (_isDecompressing) {
        rt::traceWarn("zip: already decompressing, the call is refused");
        return;
    }
    _isDecompressing = true;
    // From here on, completions of an earlier run no longer match and are ignored.
    ++_run;
    _spend = std::max(spend, 0);
    _next = 0;
    try {
        _reader = std::make_shared<rt::ZipReader>(rt::ZipReader::fromMemory(std::move(source)));
        _plan = plan(fileName, nativePath, isSplineHead);
    } catch (const std::exception& e) {
        _reader.reset();
        fail(e.what(), ZipEvent::Cause::DAMAGED);
        return;
    }
    if (_inOneGo && _spend == 0) return unpackInOneGo(nativePath);
    nextEntry();
}

void Ziplib::fail(const std::string& message, ZipEvent::Cause cause) {
    // The wrapper stays marked as unpacking until it is disposed.
    rt::traceErrorf("unzip failed: {}", message);
    // Jobs of an unpacking in one go that have not begun yet then write nothing. The event comes
    // last, since a listener may destroy the wrapper, and the callers return at once for the same
    // reason.
    stopWorker();
    _reader.reset();
    _plan.clear();
    dispatchZipEvent(ZipEvent::DECOMPRESS_IOERROR, message, cause);
}

// Runs until one file is handed to the worker, the plan is done or a folder cannot be made.
// Folders are made right here and send no event.
void Ziplib::nextEntry() {
    // A loop, not recursion: an archive of many folder entries skips them in a row.
    for (;;) {
        if (_next == _plan.size()) {
            // Settled before the event, so that a listener can start the next unpacking from
            // inside it.
            _isDecompressing = false;
            _reader.reset();
            _plan.clear();
            dispatchZipEvent(ZipEvent::DECOMPRESS_COMPLETE);
            return;
        }
        // After the increment `_next` is the entry's place counted from 1, which the progress
        // uses: the third of four entries reports 0.75.
        const Planned& entry = _plan[_next++];
        rt::traceDebugf("url:{}", entry.target.string());
        rt::traceDebugf("entry.name:{}", entry.name);
        if (entry.folder) {
            try {
                rt::File::makeFolders(entry.target);
            } catch (const std::exception& e) {
                fail(e.what(), causeOf(e));
                return;
            }
            continue;
        }
        // A file entry whose target is already a folder is passed over without an event.
        if (rt::File::isDirectory(entry.target)) continue;

        // Taken before the event. If a listener disposes of the wrapper, the plan is emptied and
        // `entry` refers to nothing, so the check after the event must come before any further use
        // of it.
        const uint64_t run = _run;
        std::weak_ptr<int> life = _life;
        dispatchZipEvent(ZipEvent::DECOMPRESS_PROGRESS,
                         ZipEvent::Progress{double(_next) / double(_plan.size()), entry.name});
        if (life.expired() || run != _run) return;  // a listener disposed or destroyed us

        // All that the job needs is captured by value or shared, since it may run after the
        // wrapper is gone. `self` is carried along only for the completion.
        rt::FileIo::submit([reader = _reader, index = entry.index, target = entry.target,
                            maxBytes = _limits.maxEntryBytes, life, run,
                            self = this]() -> rt::FileIo::Completion {
            std::string error;
            ZipEvent::Cause cause = ZipEvent::Cause::NONE;
            try {
                std::vector<uint8_t> bytes = reader->read(index, maxBytes);
                rt::File::writeAll(target, bytes);
            } catch (const std::exception& e) {
                error = e.what();
                cause = causeOf(e);
                // An empty text means success to `onEntryWritten`, so an exception without a
                // message needs one here.
                if (error.empty()) error = "unzip: writing " + target.string() + " failed";
            }
            return [life, run, self, error, cause] {
                if (!life.expired()) self->onEntryWritten(run, error, cause);
            };
        });
        // The loop stops with one file under way; its completion brings control back here through
        // `onEntryWritten`.
        return;
    }
}

void Ziplib::unpackInOneGo(const fs::path& nativePath) {
    // Without entries there is no last job whose completion could end the unpacking, so it ends
    // here.
    if (_plan.empty()) {
        _isDecompressing = false;
        _reader.reset();
        dispatchZipEvent(ZipEvent::DECOMPRESS_COMPLETE);
        return;
    }
    _stopped = std::make_shared<std::atomic<bool>>(false);
    const uint64_t run = _run;
    std::weak_ptr<int> life = _life;
    // The order of submission matters: the last job's sync covers the other files only if their
    // jobs have run before it.
    for (size_t i = 0; i < _plan.size(); ++i) {
        const Planned& entry = _plan[i];
        // The entries are not synced one by one: the last one waits until all
        // before it are on the disk, and is synced itself.
        const bool last = i + 1 == _plan.size();
        rt::FileIo::submit([reader = _reader, index = entry.index, target = entry.target,
                            folder = entry.folder, maxBytes = _limits.maxEntryBytes, stopped = _stopped,
                            position = i + 1, last, root = nativePath, life, run,
                            self = this]() -> rt::FileIo::Completion {
            // The entries after a failed one, and all of a dropped unpacking, are not written.
            if (*stopped) return [] {};
            std::string error;
            ZipEvent::Cause cause = ZipEvent::Cause::NONE;
            // Stays false for folders and for files passed over, which therefore send no progress
            // event.
            bool written = false;
            try {
                if (last) rt::File::syncFileSystem(root);
                if (folder) {
                    rt::File::makeFolders(target);
                } else if (!rt::File::isDirectory(target)) {
                    std::vector<uint8_t> bytes = reader->read(index, maxBytes);
                    if (last)
                        rt::File::writeAll(target, bytes);
                    else
                        rt::File::writeAllUnsynced(target, bytes);
                    written = true;
                }
            } catch (const std::exception& e) {
                *stopped = true;
                error = e.what();
                cause = causeOf(e);
                if (error.empty()) error = "unzip: writing " + target.string() + " failed";
            }
            // Each job that was not skipped reports back, written or not, because the completion
            // of the last position is what ends the unpacking.
            return [life, run, self, position, error, cause, written] {
                if (!life.expired()) self->onOneGoEntry(run, position, error, cause, written);
            };
        });
    }
}

void Ziplib::onOneGoEntry(uint64_t run, size_t position, const std::string& error, ZipEvent::Cause cause,
                          bool written) {
    // Drops reports of a run that was disposed of or replaced in the meantime.
    if (run != _run || !_isDecompressing) return;
    if (!error.empty()) {
        fail(error, cause);
        return;
    }
    // `position` counts from 1, so its entry is at `position - 1`, and the position equal to the
    // total is the last one.
    const size_t total = _plan.size();
    if (written) {
        std::weak_ptr<int> life = _life;
        dispatchZipEvent(ZipEvent::DECOMPRESS_PROGRESS,
                         ZipEvent::Progress{double(position) / double(total), _plan[position - 1].name});
        if (life.expired() || run != _run) return;  // a listener disposed or destroyed us
    }
    // The last entry gets here even when it is a folder, since only the event above depends on
    // `written`.
    if (position < total) return;
    _isDecompressing = false;
    _stopped.reset();
    _reader.reset();
    _plan.clear();
    dispatchZipEvent(ZipEvent::DECOMPRESS_COMPLETE);
}

void Ziplib::onEntryWritten(uint64_t run, const std::string& error, ZipEvent::Cause cause) {
    if (run != _run || !_isDecompressing) return;
    if (!error.empty()) {
        fail(error, cause);
        return;
    }
    rt::traceDebugf("close:{}", _next);
    // Without a pause the next entry follows directly; otherwise the timer's listener calls
    // `nextEntry`.
    if (_spend <= 0) {
        nextEntry();
        return;
    }
    if (!_pause) {
        _pause = std::make_unique<rt::Timer>(_spend, 1);
        _pauseListener = _pause->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { nextEntry(); });
    }
    // One timer serves every pause, so it is reset before each start.
    _pause->reset();
    _pause->start();
}

}  // namespace engine
