#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/net/core/FrameCheck.h"

namespace game {

// The build settings, as the settings file and the command line give them.
struct BuildSettings {
    std::string gatewayUrl;  // the AMF endpoint of the gateway: "", http:// or https://
    std::string webRoot;     // the gateway server's web root: "", http:// or https://
    std::string platform;    // the distribution-channel code
    std::string channel = "0";
    std::string os = "android";  // "android", "ios" or "win"
    bool splash = true;
    bool debug = false;
    // How much the log says: "error", "warn", "info" or "debug" (rt::LogLevel).
    std::string logLevel = "info";
    // The login answer of the desktop stand-in of the publisher SDK, a JSON
    // object as text ("" without: its sign-in fails).
    std::string loginData;
    // The publisher SDK's app id (up to 2^31 - 1) and app key (32 lowercase hexadecimal digits).
    uint64_t publisherAppId = 0;
    std::string publisherAppKey;
    // The largest update package downloaded and unpacked, in bytes.
    uint64_t maxPackageBytes = uint64_t{512} << 20;
    uint64_t checkMultiplier = kDefaultCheckMultiplier;
    uint64_t checkAddend = kDefaultCheckAddend;
    uint64_t checkModulus = kDefaultCheckModulus;
};

// The build settings of the client: the gateway addresses, the channel and
// platform codes, the OS, the splash and debug switches, the login answer of
// the desktop stand-in of the publisher SDK, the publisher's app id and key,
// and the three constants of the frame check value. They come from the settings file of the app folder and
// the command line, in that order, over the defaults below; `initialize` then writes them into the run
// settings. Nothing secret is built in: the check constants' defaults are the local test peer's.
class GameData {
public:
    // The settings file's name in the app folder.
    static constexpr const char* SETTINGS_FILE = "settings.json";

    using Settings = BuildSettings;

    static const Settings& settings() { return _settings; }

    // Reads a settings file (a JSON object of the keys above). A missing
    // file keeps the settings; an unreadable or malformed one is refused with
    // an "[ERROR] " line and changes nothing; an entry with an unknown key or
    // a bad value is refused with an "[ERROR] " line naming it while the good
    // entries are taken. Returns whether the whole file was taken.
    static bool loadSettings(const std::filesystem::path& file);
    static bool applySettings(std::string_view json, const std::string& source = "settings");
    // One setting from text ("true"/"false", decimal whole numbers, JSON
    // text for the login data), as the command line gives it; the reason
    // when it is refused, and then nothing changes.
    static std::optional<std::string> set(std::string_view key, std::string_view value);
    // "KEY=VALUE" for `set`.
    static std::optional<std::string> setAssignment(std::string_view assignment);

    // Writes the settings into the run settings: GameConfig, the gateway's
    // web root (also PlatformConfig's web address), the publisher's app id and
    // key, the update package limit and the check constants.
    static void initialize();

    // The gateway server's web root as written by `initialize`.
    static const std::string& webRoot() { return _webRoot; }

    static void resetForTests();

private:
    static inline Settings _settings;
    static inline std::string _webRoot;
};

}  // namespace game
