#pragma once

#include <string>
#include <vector>

namespace game {

// The own accounts remembered on the device: the local store entry
// "storeUser", an array of entries oldest first, each holding only its
// `account`. Nothing else of an account, and never a password, is written;
// an entry read with more members is written back with its account alone.
class StoredAccounts {
public:
    // The accounts, oldest first; entries without an account are skipped.
    static std::vector<std::string> accounts();
    // Whether the entry exists at all.
    static bool exists();
    // Moves the account to the end, or appends it, and writes the array back.
    static void remember(const std::string& account);
};

}  // namespace game
