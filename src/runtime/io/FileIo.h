#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/io/File.h"
#include "runtime/io/FileRequest.h"

namespace rt {

// The file worker: one background thread that does slow file work in the
// order it was asked for, and a per-frame `poll()` that hands the results
// back on the UI thread. No game state is touched off the UI thread.
class FileIo {
public:
    // Work for the worker thread; it returns what `poll()` then runs on the
    // UI thread. The work must not touch UI objects: it should capture plain
    // data, and its result may carry weak references to UI objects.
    using Completion = std::function<void()>;
    using Job = std::function<Completion()>;

    static void submit(Job job);
    // Runs the completions that are ready; returns how many ran.
    static size_t poll();
    // Waits until the worker has run every submitted job (their completions
    // then wait for `poll()`); false when `timeout` passed first.
    static bool waitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits for the worker and drops completions not yet polled.
    static void resetForTests();
    // The worker runs `jobs` more jobs, then waits for `releaseForTests()`
    // before the next: a test stops work in the middle at a known point.
    static void holdAfterForTests(size_t jobs);
    static void releaseForTests();

    // The request is kept until its event has been dispatched, so a caller
    // may drop its pointer once it listens.
    static std::shared_ptr<FileRequest> read(const std::filesystem::path& path,
                                             uint64_t maxBytes = File::kNoLimit);
    static std::shared_ptr<FileRequest> write(const std::filesystem::path& path, std::vector<uint8_t> bytes);
    static std::shared_ptr<FileRequest> writeAt(const std::filesystem::path& path, uint64_t offset,
                                                std::vector<uint8_t> bytes);

private:
    static std::shared_ptr<FileRequest> start(std::shared_ptr<FileRequest> request,
                                              std::function<std::vector<uint8_t>()> work);
};

}  // namespace rt
