#include "game/pusher/zip/InstallManifest.h"

#include <zlib.h>

#include <exception>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameConfig.h"
#include "game/pusher/version/Memo.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/io/File.h"
#include "runtime/io/SafePath.h"
#include "runtime/io/UnreadableFiles.h"

namespace game {

namespace {

// A manifest larger than this is no manifest: a few million files would not fit a phone.
constexpr uint64_t MAX_MANIFEST_BYTES = 64ull << 20;

std::mutex g_suspectsMutex;

// The files of this run whose read failed (under g_suspectsMutex).
std::set<std::filesystem::path>& suspects() {
    static std::set<std::filesystem::path> files;
    return files;
}

uint32_t crcOf(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = rt::File::readAll(file);
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < bytes.size();) {
        const auto piece = static_cast<uInt>(std::min<size_t>(bytes.size() - at, 1u << 30));
        crc = crc32(crc, bytes.data() + at, piece);
        at += piece;
    }
    return static_cast<uint32_t>(crc);
}

// The names below `root` marked in an earlier run (or this one) for their checksum.
std::set<std::string> markedNames(const std::filesystem::path& root) {
    std::set<std::string> names;
    const auto path = root / InstallManifest::SUSPECTS;
    if (!rt::File::exists(path)) return names;
    try {
        std::istringstream lines(rt::File::readText(path, MAX_MANIFEST_BYTES));
        for (std::string name; std::getline(lines, name);)
            if (!name.empty() && !rt::relativePathProblem(name)) names.insert(name);
    } catch (const std::exception& e) {
        rt::traceErrorf("the install's marks {} are unreadable: {}", path.string(), e.what());
    }
    return names;
}

// Writes the marks again; none leaves no file.
void writeMarks(const std::filesystem::path& root, const std::set<std::string>& names) {
    const auto path = root / InstallManifest::SUSPECTS;
    try {
        if (names.empty()) {
            rt::File::remove(path);
            return;
        }
        std::string text;
        for (const auto& name : names) text += name + "\n";
        rt::File::writeText(path, text);
    } catch (const std::exception& e) {
        // The mark of this run still holds; only the next run's check is the poorer.
        rt::traceErrorf("the install's marks were not written: {}", e.what());
    }
}

// The name of `file` below `root`, or nothing when it lies elsewhere.
std::optional<std::string> nameBelow(const std::filesystem::path& root, const std::filesystem::path& file) {
    if (root.empty()) return std::nullopt;
    const auto relative = file.lexically_normal().lexically_relative(root.lexically_normal());
    const std::string name = relative.generic_string();
    if (name.empty() || name == "." || rt::relativePathProblem(name)) return std::nullopt;
    return name;
}

}  // namespace

InstallManifest::Loaded InstallManifest::load(const std::filesystem::path& root) {
    Loaded loaded;
    const auto path = root / FILE;
    if (!rt::File::exists(path)) {
        loaded.problem = "missing";
        return loaded;
    }
    try {
        const std::string text = rt::File::readText(path, MAX_MANIFEST_BYTES);
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            loaded.problem = "empty";
            return loaded;
        }
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("not a record of files");
        for (const auto& [name, value] : json.items()) {
            // The manifest lies in a writable folder: only names that stay inside the folder count.
            if (rt::relativePathProblem(name) || !value.is_array() || value.size() != 2) continue;
            loaded.files[name] = {value[0].get<uint64_t>(), value[1].get<uint32_t>()};
        }
    } catch (const std::exception& e) {
        loaded.files.clear();
        loaded.problem = fmt::format("unreadable ({})", e.what());
    }
    return loaded;
}

bool InstallManifest::record(const std::filesystem::path& root, const std::vector<rt::ZipEntry>& entries,
                             bool whole) {
    std::map<std::string, File> files = whole ? std::map<std::string, File>{} : load(root).files;
    std::set<std::string> marks = whole ? std::set<std::string>{} : markedNames(root);
    for (const rt::ZipEntry& entry : entries) {
        if (entry.isDirectory()) continue;
        std::string name = entry.name;
        if (const size_t slash = name.find('/'); slash != std::string::npos) name.erase(0, slash + 1);
        // The memo is the client's own to rewrite as its numbers move.
        if (name.empty() || name == Memo::PACKAGE_ENTRY || rt::relativePathProblem(name)) continue;
        files[name] = {entry.size, entry.crc};
        // Written again as recorded: no longer in doubt.
        marks.erase(name);
        std::lock_guard lock(g_suspectsMutex);
        suspects().erase(rt::resolveUnder(root, name).lexically_normal());
    }
    writeMarks(root, marks);
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, file] : files) json[name] = {file.size, file.crc};
    try {
        rt::File::writeText(root / FILE, json.dump());
        return true;
    } catch (const std::exception& e) {
        rt::traceErrorf("the install's manifest was not written: {}", e.what());
        return false;
    }
}

std::optional<std::string> InstallManifest::damaged(const std::filesystem::path& root) {
    const Loaded loaded = load(root);
    // Without its record nothing of the install can be checked: it counts as damaged.
    if (loaded.problem) return std::string(FILE) + ": " + *loaded.problem;
    const std::set<std::string> marked = markedNames(root);
    std::set<std::filesystem::path> failed;
    {
        std::lock_guard lock(g_suspectsMutex);
        failed = suspects();
    }
    for (const auto& [name, file] : loaded.files) {
        const auto path = rt::resolveUnder(root, name);
        const std::optional<uint64_t> size = rt::File::size(path);
        if (!size) return name + ": missing";
        if (*size == 0 && file.size != 0) return fmt::format("{}: empty, {} bytes expected", name, file.size);
        if (*size != file.size) return fmt::format("{}: {} bytes, {} expected", name, *size, file.size);
        if (!failed.count(path.lexically_normal()) && !marked.count(name)) continue;
        try {
            if (crcOf(path) != file.crc) return name + ": overwritten (its checksum differs)";
        } catch (const std::exception& e) {
            return name + ": unreadable (" + e.what() + ")";
        }
    }
    // The marked files are as recorded: what failed to read them was not the disk.
    if (!marked.empty()) writeMarks(root, {});
    return std::nullopt;
}

void InstallManifest::suspect(const std::filesystem::path& file) {
    const auto path = std::filesystem::path(file).lexically_normal();
    {
        std::lock_guard lock(g_suspectsMutex);
        if (!suspects().insert(path).second) return;
    }
    // A file of the writable folder is marked for the next run's check too: this run's may be over.
    const std::filesystem::path root = engine::GameConfig::FILE_NAME;
    const auto name = nameBelow(root, path);
    if (!name || !rt::File::exists(root / FILE)) return;
    std::set<std::string> marks = markedNames(root);
    if (marks.insert(*name).second) writeMarks(root, marks);
}

void InstallManifest::watchReads() {
    rt::UnreadableFiles::listen([](const std::filesystem::path& file) { suspect(file); });
}

void InstallManifest::resetForTests() {
    rt::UnreadableFiles::listen({});
    std::lock_guard lock(g_suspectsMutex);
    suspects().clear();
}

}  // namespace game
