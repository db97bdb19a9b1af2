/*
 * Forwards each read and write to one key/value store held in a function-local static, which the
 * first call to need it opens.
 */
#include "game/common/LocalStore.h"

#include <memory>

#include "runtime/io/KeyValueStore.h"

namespace game {
namespace {

std::unique_ptr<rt::KeyValueStore>& slot() {
    static std::unique_ptr<rt::KeyValueStore> store;
    return store;
}

}  // namespace

rt::KeyValueStore& LocalStore::store() {
    auto& store = slot();
    if (!store) store = std::make_unique<rt::KeyValueStore>(NAME);
    return *store;
}

rt::Value LocalStore::get(std::string_view key) {
    return store().get(key);
}

bool LocalStore::put(std::string_view key, const rt::Value& value) {
    return store().put(key, value);
}

bool LocalStore::has(std::string_view key) {
    return store().has(key);
}

bool LocalStore::del(std::string_view key) {
    return store().del(key);
}

void LocalStore::resetForTests() {
    // Destroys the store object and leaves the slot empty, which is what makes `store()` build a
    // new one.
    slot().reset();
}

}  // namespace game
