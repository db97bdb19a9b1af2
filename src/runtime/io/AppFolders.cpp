/*
 * Holds the app and documents folders as absolute paths and resolves relative names below them
 * through `resolveUnder`. The single instance starts from the current folder and the environment,
 * and the setters replace either folder later.
 */
#include "runtime/io/AppFolders.h"

#include <cstdlib>
#include <stdexcept>

#include "runtime/io/SafePath.h"

namespace rt {
namespace {

// Works on the text of the path, so "/a/./b/../c/" becomes "/a/c" without looking at the disk. The
// root "/" has no relative part and keeps its slash. An empty path throws before a setter has
// changed anything.
std::filesystem::path absoluteFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw std::invalid_argument("folder path is empty");
    std::filesystem::path normal = std::filesystem::absolute(folder).lexically_normal();
    // "/a/b/" and "/a/b" are one folder; keep the form without the slash.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

}  // namespace

AppFolders& AppFolders::getInstance() {
    static AppFolders instance;
    return instance;
}

AppFolders::AppFolders() {
    resetForTests();
}

void AppFolders::resetForTests() {
    _appFolder = std::filesystem::current_path();
    _documentsFolder =
        absoluteFolder(defaultDocumentsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

void AppFolders::setAppFolder(const std::filesystem::path& folder) {
    _appFolder = absoluteFolder(folder);
}

void AppFolders::setDocumentsFolder(const std::filesystem::path& folder) {
    _documentsFolder = absoluteFolder(folder);
}

std::filesystem::path AppFolders::resolveApp(std::string_view relative) const {
    return resolveUnder(_appFolder, relative);
}

std::filesystem::path AppFolders::resolveDocuments(std::string_view relative) const {
    return resolveUnder(_documentsFolder, relative);
}

std::filesystem::path AppFolders::defaultDocumentsFolder(const char* xdgDataHome, const char* home) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "sarnholt";
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "sarnholt";
    // Relative on purpose: `resetForTests` passes it through `absoluteFolder`, which places it
    // under the current folder.
    return "sarnholt-data";
}

}  // namespace rt
