#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The folders of the game's assets, each ending in "/". The language files
// and the configuration database come from the writable resource folder once
// an update has been unpacked there (its update memo exists) and from the
// app folder before; effects, unit bodies, sounds and item files always from
// the writable folder; maps always from the app folder. The folders hold the
// defaults below until `initialize`.
class AssetsPathConfig {
public:
    // The writable resource folder in the documents folder, and the one debug builds use instead.
    static constexpr const char* ROOT_FOLDER = "kavrel1990jdk3305_sh";
    static constexpr const char* DEBUG_FOLDER = "sarnholt_resource_sh";
    static constexpr const char* ASSETS_FOLDER = "assetsPath/";
    // The update memo, below a resource folder.
    static constexpr const char* MEMO_FILE = "assetsPath/zzzzz/memo.xml";

    static inline std::string EFFECT_PATH = "assetsPath/effect/";
    static inline std::string MODE_PATH = "assetsPath/mode/";
    static inline std::string SOUND_PATH = "assetsPath/sound/";
    static inline std::string MAP_PATH = "assetsPath/map/";

    // Reads the update memo unless it has been read: set by the updater as the
    // program starts (PusherFecade::enrollWithAssetPaths). Unset, nothing.
    static inline std::function<void()> readMemo;

    static AssetsPathConfig& getInstance();

    // Computes the folders (and GameConfig's ROOT, FILE_NAME, ASSETS_PATH and
    // ITEM_ASSETS_PATH) from the documents folder and the debug switch. Outside
    // debug builds it also reads the update memo, once (`readMemo`).
    void initialize();
    // The same again, after the update pipeline has unpacked a package.
    void reAssetPath();
    // GameConfig::ASSETS_PATH.
    const std::string& path() const;

    // The file an asset address names: a path inside the documents folder
    // as it is; any other address, with or without a leading "/", below the
    // app folder. An address with a ".." segment or otherwise leaving its
    // folder throws rt::PathError.
    static std::filesystem::path localFile(std::string_view address);

    // The folders back to their defaults.
    static void resetForTests();

private:
    AssetsPathConfig() = default;
};

}  // namespace game
