#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// One asynchronous read or write started through `FileIo`. When the worker
// has done it, the next `FileIo::poll()` on the UI thread dispatches
// "complete" (a read's bytes are then in `bytes()`) or "ioError" (with the
// message as a std::string in the event data and in `error()`).
class FileRequest : public EventDispatcher {
public:
    enum class Kind { Read, Write, WriteAt };

    FileRequest(Kind kind, std::filesystem::path path) : _kind(kind), _path(std::move(path)) {}

    Kind kind() const { return _kind; }
    const std::filesystem::path& path() const { return _path; }
    bool done() const { return _done; }
    bool failed() const { return _done && !_error.empty(); }
    const std::string& error() const { return _error; }
    const std::vector<uint8_t>& bytes() const { return _bytes; }
    // Hands the read bytes over, leaving the request empty.
    std::vector<uint8_t> takeBytes() { return std::move(_bytes); }

private:
    friend class FileIo;
    void finish(std::vector<uint8_t> bytes, std::string error);

    Kind _kind;
    std::filesystem::path _path;
    bool _done = false;
    std::string _error;
    std::vector<uint8_t> _bytes;
};

}  // namespace rt
