#include "game/pusher/serve/Environment.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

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

// The texts beside the storage dialogs: the space a package needs and has ({0}, {1}: megabytes),
// and a package that is damaged.
constexpr const char* SPACE_NEEDED = "pusher.spaceNeeded";
constexpr const char* DAMAGED_PACKAGE = "pusher.packageDamaged";

// Megabytes with one decimal, rounded up: what is needed is never shown as less.
std::string megabytes(uint64_t bytes) {
    const uint64_t tenths = (bytes * 10 + (1u << 20) - 1) >> 20;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void replaceFirst(std::string& text, std::string_view mark, const std::string& value) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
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

void Environment::lackOfSpace(uint64_t neededBytes) {
    std::string text = languageText(onIos() ? "tempWord308" : "tempWord309");
    std::string amounts = languageText(SPACE_NEEDED);
    // The disk that holds the writable root (or the nearest folder of it that exists).
    std::error_code ec;
    std::filesystem::path folder = engine::GameConfig::FILE_NAME;
    while (!folder.empty() && !std::filesystem::exists(folder, ec) && folder.has_parent_path() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    const auto space = std::filesystem::space(folder.empty() ? "." : folder, ec);
    if (neededBytes > 0 && !ec && !amounts.empty()) {
        replaceFirst(amounts, "{0}", megabytes(neededBytes));
        replaceFirst(amounts, "{1}", megabytes(space.available));
        text += "\n" + amounts;
    }
    rt::traceErrorf("not enough space to unpack: {} bytes needed, {} available", neededBytes,
                    ec ? 0 : space.available);
    PusherAlert::showExit(text);
}

void Environment::damagedPackage() {
    PusherAlert::showExit(languageText(DAMAGED_PACKAGE));
}

}  // namespace game
