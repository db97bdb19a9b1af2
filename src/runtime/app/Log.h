#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace rt {

// The trace log of the client. Errors carry the prefix "[ERROR] " so that
// operators and tests can find refused input and failures by one marker.
void trace(std::string_view line);
void traceError(std::string_view line);

template <typename... Args>
void tracef(fmt::format_string<Args...> format, Args&&... args) {
    trace(fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void traceErrorf(fmt::format_string<Args...> format, Args&&... args) {
    traceError(fmt::format(format, std::forward<Args>(args)...));
}

// Switches console output on or off (the lines still reach captures).
void setConsoleLogging(bool on);

// Collects every trace line written while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear();

private:
    friend void trace(std::string_view line);
    void append(std::string_view line);

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace rt
