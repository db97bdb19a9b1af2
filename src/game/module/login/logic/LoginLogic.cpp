/*
 * Compares the language exactly and case-sensitively, so "zh_tw" or an empty language falls
 * through to "0".
 */
#include "game/module/login/logic/LoginLogic.h"

#include "engine/core/GameConfig.h"

namespace game {

std::string LoginLogic::getGameLangageType() {
    const std::string& language = engine::GameConfig::LANGUAGE;
    if (language == "zh_TW") return "1";
    if (language == "en") return "2";
    return "0";
}

}  // namespace game
