/*
 * Passes reported paths to one process-wide listener guarded by a mutex.
 */
#include "runtime/io/UnreadableFiles.h"

#include <mutex>
#include <utility>

namespace rt {
namespace {

std::mutex g_mutex;
UnreadableFiles::Listener g_listener;

}  // namespace

void UnreadableFiles::report(const std::filesystem::path& file) {
    Listener listener;
    {
        std::lock_guard lock(g_mutex);
        // Calling a copy after unlocking lets the listener call report() or listen() without
        // deadlock.
        listener = g_listener;
    }
    if (listener) listener(file);
}

void UnreadableFiles::listen(Listener listener) {
    std::lock_guard lock(g_mutex);
    g_listener = std::move(listener);
}

}  // namespace rt
