#pragma once

#include <string_view>

#include "runtime/codec/Value.h"

namespace rt {
class KeyValueStore;
}

namespace game {

// The device's persistent key/value store of the game ("LSODB" in the
// documents folder), opened on first use. Every write is saved at once.
class LocalStore {
public:
    static constexpr std::string_view NAME = "LSODB";

    // The value under `key`; undefined when absent.
    static rt::Value get(std::string_view key);
    // Stores and saves; false when it could not be stored.
    static bool put(std::string_view key, const rt::Value& value);
    // True for a key that is present, even with an empty value.
    static bool has(std::string_view key);
    // Removes and saves.
    static bool del(std::string_view key);

    // Closes the store; the next use opens it again in the documents folder.
    static void resetForTests();

private:
    static rt::KeyValueStore& store();
};

}  // namespace game
