#pragma once

#include <string>

namespace game {

// Rules of the login road.
class LoginLogic {
public:
    // The language code of the announcement request from GameConfig::LANGUAGE:
    // "zh_TW" is "1", "en" is "2", every other value "0".
    static std::string getGameLangageType();
};

}  // namespace game
