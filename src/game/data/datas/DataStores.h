#pragma once

#include <vector>

namespace game {

// Every store made through `DataStore` so far, so that the shutdown can drop them
// all at once: a client started again in the same process (the tests, the
// benchmarks' repetitions) finds each store as a fresh process does.
class DataStores {
public:
    using Reset = void (*)();
    // A store's instance was made; `reset` drops it.
    static void enlist(Reset reset);
    // Drops every instance made so far (each leaves the observer registry);
    // the next use of a store makes a fresh one.
    static void resetAll();

private:
    static std::vector<Reset>& enlisted();
};

}  // namespace game
