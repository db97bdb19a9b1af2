/*
 * Lazily builds a single memo from the file shipped inside the app and shares it with later
 * callers.
 */
#include "game/pusher/version/ZzzzzMemo.h"

#include <exception>

#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"

namespace game {

namespace {

std::unique_ptr<ZzzzzMemo>& slot() {
    static std::unique_ptr<ZzzzzMemo> instance;
    return instance;
}

std::filesystem::path carriedFile() {
    try {
        return rt::AppFolders::getInstance().resolveApp(ZzzzzMemo::URL);
    } catch (const std::exception& e) {
        // Logged, not rethrown, so getInstance still yields an object.
        rt::traceErrorf("the carried memo is not read: {}", e.what());
        return {};
    }
}

}  // namespace

ZzzzzMemo::ZzzzzMemo() : _memo(std::make_unique<Memo>(carriedFile())) {}

const ZzzzzMemo& ZzzzzMemo::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new ZzzzzMemo());
    return *instance;
}

// References taken from getInstance earlier dangle after this.
void ZzzzzMemo::resetForTests() {
    slot().reset();
}

}  // namespace game
