/*
 * Works out the asset folders and maps asset addresses to files. `initialize` lets `setFolders`
 * derive everything from one base folder, then may redirect `ASSETS_PATH` alone to the app folder.
 * The results are shared static strings, so a path copied earlier does not follow a later
 * `reAssetPath`. `localFile` does not use these strings and asks `rt::AppFolders` directly.
 */
#include "game/configs/AssetsPathConfig.h"

#include <optional>

#include "engine/core/GameConfig.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/SafePath.h"

namespace game {

namespace {

using engine::GameConfig;

void setFolders(const std::string& base) {
    GameConfig::ASSETS_PATH = base + AssetsPathConfig::ASSETS_FOLDER;
    // A copy, so it keeps pointing at the writable folder when `initialize` later redirects
    // `ASSETS_PATH`.
    GameConfig::ITEM_ASSETS_PATH = GameConfig::ASSETS_PATH;
    AssetsPathConfig::EFFECT_PATH = GameConfig::ASSETS_PATH + "effect/";
    AssetsPathConfig::MODE_PATH = GameConfig::ASSETS_PATH + "mode/";
    AssetsPathConfig::SOUND_PATH = GameConfig::ASSETS_PATH + "sound/";
    // Relative: maps are always read from the folder shipped with the app.
    AssetsPathConfig::MAP_PATH = std::string(AssetsPathConfig::ASSETS_FOLDER) + "map/";
}

// `path` relative to `folder` when it lies inside it, else nothing.
std::optional<std::string> inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // Compares path text without touching the disk. For folder "/docs", "/docs/a/b" gives "a/b",
    // while "/other" gives "../other" and is rejected.
    std::filesystem::path relative = path.lexically_relative(folder);
    if (relative.empty() || relative.native().rfind("..", 0) == 0) return std::nullopt;
    return relative.generic_string();
}

}  // namespace

AssetsPathConfig& AssetsPathConfig::getInstance() {
    static AssetsPathConfig instance;
    return instance;
}

void AssetsPathConfig::initialize() {
    const std::string documents = rt::AppFolders::getInstance().documentsFolder().string();
    GameConfig::ROOT = std::string(ROOT_FOLDER) + "/";
    GameConfig::FILE_NAME = documents + "/" + ROOT_FOLDER;
    setFolders(documents + "/" + GameConfig::ROOT);
    if (GameConfig::DEBUG) {
        const std::string debugFolder = documents + "/" + DEBUG_FOLDER + "/";
        GameConfig::FILE_NAME = debugFolder;
        setFolders(debugFolder);
        // Debug builds leave before the memo test, so `ASSETS_PATH` stays in the debug folder even
        // without a memo.
        return;
    }
    // The loading scene's version text reads it; the update pipeline raises its numbers.
    if (readMemo) readMemo();
    std::error_code ec;
    // `MEMO_FILE` already starts with the assets folder, hence the join with `FILE_NAME`. The `ec`
    // overload does not throw; a failed check counts as no memo.
    if (!std::filesystem::exists(std::filesystem::path(GameConfig::FILE_NAME) / MEMO_FILE, ec))
        GameConfig::ASSETS_PATH = ASSETS_FOLDER;
}

void AssetsPathConfig::reAssetPath() {
    initialize();
}

const std::string& AssetsPathConfig::path() const {
    return GameConfig::ASSETS_PATH;
}

std::filesystem::path AssetsPathConfig::localFile(std::string_view address) {
    const rt::AppFolders& folders = rt::AppFolders::getInstance();
    if (!address.empty() && address.front() == '/') {
        // Checked as a relative path first, so that ".." cannot climb out of either folder.
        if (auto problem = rt::relativePathProblem(address.substr(1)))
            throw rt::PathError("asset address \"" + std::string(address) + "\": " + *problem);
        std::filesystem::path absolute = std::filesystem::path(address).lexically_normal();
        // The documents folder is tried first. If it is "/docs", "/docs/x.png" resolves there,
        // while "/map/x.png" loses its slash and resolves below the app folder.
        if (auto relative = inside(folders.documentsFolder(), absolute))
            return folders.resolveDocuments(*relative);
        return folders.resolveApp(address.substr(1));
    }
    return folders.resolveApp(address);
}

// Resets only the four folders of this class; the `GameConfig` paths and `readMemo` keep their
// values.
void AssetsPathConfig::resetForTests() {
    EFFECT_PATH = "assetsPath/effect/";
    MODE_PATH = "assetsPath/mode/";
    SOUND_PATH = "assetsPath/sound/";
    MAP_PATH = "assetsPath/map/";
}

}  // namespace game
