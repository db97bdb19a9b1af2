#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The own accounts remembered on the device: the local store entry
// "storeUser", an array of entries oldest first, each holding only its
// `account`. Nothing else of an account, and never a password, is written;
// an entry read with more members is written back with its account alone.
// The list is bounded: the oldest accounts drop out beyond MAX_ACCOUNTS.
class StoredAccounts {
public:
    static constexpr size_t MAX_ACCOUNTS = 10;

    // The accounts, oldest first; entries without an account are skipped.
    static std::vector<std::string> accounts();
    // Whether the entry exists at all.
    static bool exists();
    // Moves the account to the end, or appends it, and writes back the array
    // of the last MAX_ACCOUNTS.
    static void remember(const std::string& account);
};

}  // namespace game
