#pragma once

#include <cstdint>
#include <string>

#include "runtime/codec/Value.h"

namespace engine {

// The run settings: static values written at start-up by the build settings
// and the asset paths, and at login by the login code. Each keeps the last
// value written; `resetForTests` puts every field back to its initial value.
class GameConfig {
public:
    // Set at start-up from the screen.
    static inline std::string WIDTH_HEIGHT_RATIO;  // aspect-ratio class: "43", "32", "1610", "159", "169"
    static inline std::string LANGUAGE;            // language code, "zh-CN"
    static inline std::string LANGUGAE_PATH;       // language folder below the asset root, "locale/zh-CN/"

    // Build settings.
    static inline bool DEBUG = false;     // resources from a fixed folder; broadcasts are logged
    static inline bool SPLASH = false;    // show the splash image at start-up
    static inline std::string HTTP_URL;   // address of the HTTP remoting gateway
    static inline std::string PLATFORM;   // distribution-channel code
    static inline std::string CHANNEL;    // channel sub-code sent to the gateway
    static inline std::string OS;         // an OSType value; on "ios" item loaders read synchronously
    static inline std::string SERVER_ID;  // id of the chosen game server

    // Asset paths.
    static inline std::string ROOT;              // writable resource folder's name followed by "/"
    static inline std::string FILE_NAME;         // native path of the writable resource folder
    static inline std::string ASSETS_PATH;       // root of the language files and the configuration database
    static inline std::string ITEM_ASSETS_PATH;  // root of the item files read by the item loaders

    // Login.
    static inline std::string PLATFORM_USERNAME;    // user name given by the channel SDK
    static inline std::string PLATFORM_USERPASS;    // credential returned by the gateway; never logged
    static inline std::string PLATFORM_LOGIN_DATA;  // the channel SDK's login data as JSON text
    static inline rt::Value SERVER_LIST;            // the server list returned by the gateway
    static inline std::string SERVER_IP;            // entrance server
    static inline uint32_t SERVER_PORT = 0;
    static inline std::string GAME_SERVER_IP;  // game server, named by the entrance server
    static inline uint32_t GAME_SERVER_PORT = 0;
    static inline uint32_t SERVER_LINE = 0;   // line number named by the entrance server
    static inline std::string GAME_USERNAME;  // game credentials sent to the game server
    static inline std::string GAME_USERPASS;  // never logged
    static inline std::string GAME_BELONG;    // the account's server group id

    // The game connection counts as lost once no complete frame, keep-alive
    // replies included, has come for this long (milliseconds; 0: never). The
    // keep-alive goes out every 6 s, so a sound server is never near it.
    static constexpr int64_t DEFAULT_SILENCE_LIMIT_MS = 30000;
    static inline int64_t SILENCE_LIMIT_MS = DEFAULT_SILENCE_LIMIT_MS;

    // Character set of texts written and read as bytes.
    static inline const std::string CODEMODE = "utf-8";
    // Row of the currency table whose symbol and price list the price texts use.
    static inline uint32_t MONEY_FLAG = 1;

    // Key of the optional byte scrambler (ByteUtils::encryption). A setting
    // rather than a constant so that no key is built into the code path; no
    // frame is scrambled with it.
    static constexpr uint8_t DEFAULT_KEY = 0x5A;
    static inline uint8_t KEY = DEFAULT_KEY;

    // Forgets the passwords and the channel's login data (logout).
    static void clearCredentials();

    static void resetForTests();
};

}  // namespace engine
