/*
 * Puts the static run settings back, either just the login secrets or all of them.
 */
#include "engine/core/GameConfig.h"

namespace engine {

// User names, server addresses and the server list stay, so they are still there after a logout.
void GameConfig::clearCredentials() {
    PLATFORM_USERPASS.clear();
    PLATFORM_LOGIN_DATA.clear();
    GAME_USERPASS.clear();
}

void GameConfig::resetForTests() {
    WIDTH_HEIGHT_RATIO.clear();
    LANGUAGE.clear();
    LANGUGAE_PATH.clear();
    DEBUG = false;
    SPLASH = false;
    HTTP_URL.clear();
    PLATFORM.clear();
    CHANNEL.clear();
    OS.clear();
    SERVER_ID.clear();
    ROOT.clear();
    FILE_NAME.clear();
    ASSETS_PATH.clear();
    ITEM_ASSETS_PATH.clear();
    PLATFORM_USERNAME.clear();
    PLATFORM_USERPASS.clear();
    PLATFORM_LOGIN_DATA.clear();
    SERVER_LIST = rt::Value();
    SERVER_IP.clear();
    SERVER_PORT = 0;
    GAME_SERVER_IP.clear();
    GAME_SERVER_PORT = 0;
    SERVER_LINE = 0;
    GAME_USERNAME.clear();
    GAME_USERPASS.clear();
    GAME_BELONG.clear();
    // These last three have initial values other than zero or empty, so clearing them would not
    // restore them.
    SILENCE_LIMIT_MS = DEFAULT_SILENCE_LIMIT_MS;
    MONEY_FLAG = 1;
    KEY = DEFAULT_KEY;
}

}  // namespace engine
