#include "game/pusher/serve/Environment.h"

#include <exception>

#include "engine/core/GameConfig.h"
#include "game/net/core/LanguageText.h"
#include "game/pusher/serve/PusherAlert.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"

namespace game {

namespace {

bool onIos() {
    return engine::GameConfig::OS == "ios";
}

}  // namespace

bool Environment::trySDCard(bool isWarn) {
    try {
        rt::File::makeFolders(rt::AppFolders::getInstance().resolveDocuments(engine::GameConfig::ROOT));
        return true;
    } catch (const std::exception& e) {
        rt::traceErrorf("the writable root cannot be made: {}", e.what());
        if (isWarn) cannotWrite();
        return false;
    }
}

void Environment::cannotWrite() {
    PusherAlert::showExit(languageText(onIos() ? "tempWord306" : "tempWord307"));
}

void Environment::lackOfSpace() {
    PusherAlert::showExit(languageText(onIos() ? "tempWord308" : "tempWord309"));
}

}  // namespace game
