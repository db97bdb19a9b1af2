#pragma once

#include <filesystem>
#include <functional>

namespace rt {

// Where a reader tells that it refused a file's bytes (cut, garbled, not what
// its name says): the runtime does not know which files must be whole, so it
// hands the path to whoever listens (the game marks its install's files for
// their checksum). Reports from any thread; without a listener they go nowhere.
class UnreadableFiles {
public:
    using Listener = std::function<void(const std::filesystem::path& file)>;

    static void report(const std::filesystem::path& file);
    // One listener at a time; an empty one stops the reports.
    static void listen(Listener listener);
};

}  // namespace rt
