/*
 * Does file work directly on POSIX descriptors and `std::filesystem`, and turns refused operations
 * into `FileError` with the system's number. Whole-file writes go through `replace`, which fills a
 * temporary beside the target and renames it over the target; `writeAt` changes a file in place
 * instead. Temporary names carry the process id and a counter, which is how
 * `removeStaleTemporaries` later tells the leftovers of other processes from names this one may be
 * using.
 */
#include "runtime/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace rt {
namespace fs = std::filesystem;

namespace {

// Takes the error number as an argument, so `errno` is read by the caller before the string
// building here can change it.
[[noreturn]] void fail(std::string_view operation, const fs::path& path, int error) {
    throw FileError(std::string(operation) + " " + path.string() + ": " + std::strerror(error), error);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }
    // Closes now so that a failing close is seen.
    int close() {
        int rc = ::close(_fd);
        // Forgotten even when the close failed, so the destructor cannot close the number again
        // after another thread may have been given it.
        _fd = -1;
        return rc;
    }

private:
    int _fd;
};

// Makes the folders above a file that is about to be written.
void ensureParent(const fs::path& path) {
    fs::path parent = path.parent_path();
    if (parent.empty()) return;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) fail("cannot write", path, ec.value());
    // Also catches a parent name that is taken by something other than a folder.
    if (!fs::is_directory(parent, ec)) fail("cannot write", path, ENOTDIR);
}

void writeFully(int fd, std::span<const uint8_t> bytes, uint64_t offset, const fs::path& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked. Example: of 10 bytes at offset 100 the first
        // call takes 6, so the next one writes the other 4 at 106. Giving the offset each time
        // leaves the descriptor's own position out of it.
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            // A signal arrived before anything was written; the same piece is tried again.
            if (errno == EINTR) continue;
            fail("cannot write", path, errno);
        }
        done += static_cast<size_t>(n);
    }
}

void syncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Folder sync is best effort: some file systems refuse it, the rename stands.
    if (fd.get() >= 0) ::fsync(fd.get());
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

fs::path temporaryBeside(const fs::path& path) {
    // Atomic, so threads writing at the same time get different names. The first one in process
    // 812 for "/d/a.json" is "/d/a.json.tmp-812-0", in the target's folder, since a rename works
    // only within one file system.
    static std::atomic<uint64_t> counter{0};
    fs::path temp = path;
    temp +=
        std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return temp;
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a file name is that of a temporary a write of another process made: "<name>.tmp-<pid>-<n>".
bool staleTemporary(const std::string& name) {
    // Example: "a.json.tmp-812-3" splits at 6 into pid "812" and count "3" and is stale unless
    // this process is 812. The last mark is taken because the target's own name may contain one. A
    // mark at 0 leaves no target name, so such a file is not counted as a temporary.
    const size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view rest = std::string_view(name).substr(mark + TEMPORARY_MARK.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view pid = rest.substr(0, dash), count = rest.substr(dash + 1);
    return allDigits(pid) && allDigits(count) && pid != std::to_string(::getpid());
}

}  // namespace

bool FileError::noSpace() const {
    return _code == ENOSPC || _code == EDQUOT;
}

bool File::exists(const fs::path& path) {
    std::error_code ec;
    // `symlink_status` does not follow links, so a link whose target is missing still exists here,
    // while `isDirectory` and `size` look at what the link points to.
    return fs::exists(fs::symlink_status(path, ec));
}

bool File::isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<uint64_t> File::size(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    uint64_t bytes = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return bytes;
}

std::vector<std::string> File::list(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) fail("cannot list", folder, ec.value());
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) fail("cannot list", folder, ec.value());
        names.push_back(it->path().filename().string());
    }
    // A failing step can leave the iterator at its end, which stops the loop before the check
    // inside it runs, so the error is looked at once more.
    if (ec) fail("cannot list", folder, ec.value());
    std::sort(names.begin(), names.end());
    return names;
}

void File::makeFolders(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) fail("cannot make folder", folder, ec.value());
    if (!fs::is_directory(folder, ec)) fail("cannot make folder", folder, ENOTDIR);
}

bool File::remove(const fs::path& path) {
    std::error_code ec;
    auto removed = fs::remove_all(path, ec);
    // Checked before the count, which is not a real count when the removal failed.
    if (ec) fail("cannot delete", path, ec.value());
    return removed > 0;
}

std::vector<uint8_t> File::readAll(const fs::path& path, uint64_t maxBytes) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open", path, errno);
    struct stat info {};
    // Asks the open descriptor rather than the path, so type and size belong to the very file that
    // is read, even if the path is renamed over meanwhile.
    if (::fstat(fd.get(), &info) != 0) fail("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) fail("cannot read", path, EISDIR);
    if (static_cast<uint64_t>(info.st_size) > maxBytes) fail("cannot read", path, EFBIG);
    std::vector<uint8_t> bytes;
    // The size is only a hint for the reservation; the loop reads until the end of the file,
    // whatever size was reported.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit still holds.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) fail("cannot read", path, EFBIG);
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::string File::readText(const fs::path& path, uint64_t maxBytes) {
    std::vector<uint8_t> bytes = readAll(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

void File::writeAll(const fs::path& path, std::span<const uint8_t> bytes) {
    replace(path, bytes, true);
}

void File::writeAllUnsynced(const fs::path& path, std::span<const uint8_t> bytes) {
    replace(path, bytes, false);
}

void File::syncFileSystem(const fs::path& path) {
    fs::path folder = path;
    std::error_code ec;
    while (!folder.empty() && !fs::is_directory(folder, ec)) folder = folder.parent_path();
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot sync", folder, errno);
    if (::syncfs(fd.get()) != 0) fail("cannot sync", folder, errno);
}

void File::replace(const fs::path& path, std::span<const uint8_t> bytes, bool sync) {
    if (isDirectory(path)) fail("cannot write", path, EISDIR);
    ensureParent(path);
    // A name already taken (left by an earlier process that had this one's
    // id) is passed over for the next one.
    fs::path temp;
    // `errno` is saved right after the open, before anything in the loop can overwrite it. Only a
    // taken name is tried again, at most 64 times; any other error ends the loop at once.
    int opened = -1, error = 0;
    for (int tries = 0; tries < 64; ++tries) {
        temp = temporaryBeside(path);
        opened = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        error = errno;
        if (opened >= 0 || error != EEXIST) break;
    }
    if (opened < 0) fail("cannot write", path, error);
    Descriptor fd(opened);
    try {
        writeFully(fd.get(), bytes, 0, path);
        // The order matters: the bytes must be on disk before the rename makes them visible under
        // the target's name, or a crash could leave that name on incomplete content. The close is
        // checked before the rename too, since it can report a late write error.
        if (sync && ::fsync(fd.get()) != 0) fail("cannot write", path, errno);
        if (fd.close() != 0) fail("cannot write", path, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot write", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        // The temporary is gone and the target still has its old content, as the rename is the
        // last step that can fail in the block.
        throw;
    }
    // The rename itself is an entry in the folder, so the folder is synced too for the new name to
    // last.
    if (sync) syncFolder(path.parent_path());
}

size_t File::removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    size_t removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || !staleTemporary(it->path().filename().string())) continue;
        // A separate error code, so that one file that cannot be removed does not end the walk; it
        // is just not counted.
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

void File::writeText(const fs::path& path, std::string_view text) {
    writeAll(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void File::writeAt(const fs::path& path, uint64_t offset, std::span<const uint8_t> bytes) {
    // Subtracts rather than adds, because `offset + bytes.size()` could wrap: the largest offset
    // plus 2 would come out as 1 and pass.
    if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) - bytes.size())
        fail("cannot write", path, EFBIG);
    ensureParent(path);
    // No O_TRUNC, so bytes outside the written range stay as they are.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail("cannot write", path, errno);
    writeFully(fd.get(), bytes, offset, path);
    if (fd.close() != 0) fail("cannot write", path, errno);
}

}  // namespace rt
