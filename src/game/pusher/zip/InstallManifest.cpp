#include "game/pusher/zip/InstallManifest.h"

#include <zlib.h>

#include <exception>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/pusher/version/Memo.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/io/File.h"
#include "runtime/io/SafePath.h"

namespace game {

namespace {

// A manifest larger than this is no manifest: a few million files would not fit a phone.
constexpr uint64_t MAX_MANIFEST_BYTES = 64ull << 20;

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

}  // namespace

std::map<std::string, InstallManifest::File> InstallManifest::load(const std::filesystem::path& root) {
    std::map<std::string, File> files;
    const auto path = root / FILE;
    if (!rt::File::exists(path)) return files;
    try {
        const auto json = nlohmann::json::parse(rt::File::readText(path, MAX_MANIFEST_BYTES));
        for (const auto& [name, value] : json.items()) {
            // The manifest lies in a writable folder: only names that stay inside the folder count.
            if (rt::relativePathProblem(name) || !value.is_array() || value.size() != 2) continue;
            files[name] = {value[0].get<uint64_t>(), value[1].get<uint32_t>()};
        }
    } catch (const std::exception& e) {
        rt::traceErrorf("the install's manifest {} is unreadable ({}); the files are not checked",
                        path.string(), e.what());
        files.clear();
    }
    return files;
}

bool InstallManifest::record(const std::filesystem::path& root, const std::vector<rt::ZipEntry>& entries,
                             bool whole) {
    std::map<std::string, File> files = whole ? std::map<std::string, File>{} : load(root);
    for (const rt::ZipEntry& entry : entries) {
        if (entry.isDirectory()) continue;
        std::string name = entry.name;
        if (const size_t slash = name.find('/'); slash != std::string::npos) name.erase(0, slash + 1);
        // The memo is the client's own to rewrite as its numbers move.
        if (name.empty() || name == Memo::PACKAGE_ENTRY || rt::relativePathProblem(name)) continue;
        files[name] = {entry.size, entry.crc};
        // Written again as recorded: no longer in doubt.
        suspects().erase(rt::resolveUnder(root, name).lexically_normal());
    }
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
    for (const auto& [name, file] : load(root)) {
        const auto path = rt::resolveUnder(root, name);
        const std::optional<uint64_t> size = rt::File::size(path);
        if (!size) return name + ": missing";
        if (*size == 0 && file.size != 0) return fmt::format("{}: empty, {} bytes expected", name, file.size);
        if (*size != file.size) return fmt::format("{}: {} bytes, {} expected", name, *size, file.size);
        if (!suspects().count(path.lexically_normal())) continue;
        try {
            if (crcOf(path) != file.crc) return name + ": overwritten (its checksum differs)";
        } catch (const std::exception& e) {
            return name + ": unreadable (" + e.what() + ")";
        }
    }
    return std::nullopt;
}

void InstallManifest::suspect(const std::filesystem::path& file) {
    suspects().insert(std::filesystem::path(file).lexically_normal());
}

void InstallManifest::resetForTests() {
    suspects().clear();
}

}  // namespace game
