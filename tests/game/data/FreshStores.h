// Stores made afresh for one test: a member of the fixture, declared before
// the members that bind the stores, resets them as the fixture is made (the
// next getInstance registers a new instance for the logout broadcast) and
// again as it goes.
#pragma once

namespace storetest {

template <typename... Stores>
struct FreshStores {
    FreshStores() { (Stores::resetForTests(), ...); }
    ~FreshStores() { (Stores::resetForTests(), ...); }
    FreshStores(const FreshStores&) = delete;
    FreshStores& operator=(const FreshStores&) = delete;
};

}  // namespace storetest
