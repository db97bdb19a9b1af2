#pragma once

#include <any>
#include <string>

#include "runtime/events/Event.h"

namespace engine {

// The events of the zip wrapper. They never bubble.
class ZipEvent : public rt::Event {
public:
    // Data: a Progress.
    static constexpr const char* DECOMPRESS_PROGRESS = "decompress_progress";
    // No data.
    static constexpr const char* DECOMPRESS_COMPLETE = "decompress_complete";
    // Data: the error's message as a std::string; `cause` tells what failed.
    static constexpr const char* DECOMPRESS_IOERROR = "decompress_ioError";
    // No data.
    static constexpr const char* COMPRESS_COMPLETE = "compress_complete";

    // One written entry: its place in the archive (from 1) over the number
    // of entries, above 0 up to 1, and its name as unpacked.
    struct Progress {
        double progress = 0;
        std::string url;
    };

    // What made an unpacking fail.
    enum class Cause {
        NONE,
        // The archive is damaged or refused: unreadable, a wrong checksum, an
        // entry leading outside the folder, beyond the limits. Missing, too.
        DAMAGED,
        // The disk (or the user's quota) is full.
        NO_SPACE,
        // Another refusal of the file system (no right, a read-only disk).
        NOT_WRITTEN,
    };

    explicit ZipEvent(std::string type, bool bubbles = false, bool cancelable = false, std::any data = {},
                      Cause cause = Cause::NONE)
        : rt::Event(std::move(type), bubbles, std::move(data)), _cancelable(cancelable), _cause(cause) {}

    bool cancelable() const { return _cancelable; }
    Cause cause() const { return _cause; }

private:
    bool _cancelable;
    Cause _cause;
};

}  // namespace engine
