#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace rt {

// The trace log of the client. Errors carry the prefix "[ERROR] " so that
// operators and tests can find refused input and failures by one marker. A
// flood is folded kind by kind, whatever else comes between its lines: the
// first ten lines of a kind are written, the rest only counted, and the count
// follows as "(N more lines like "<the kind's last line written>")" at most
// once a second of the clock, when a line comes or a frame ends; a kind quiet
// for a second starts afresh. A kind is an error or warning line itself, the
// format of `traceErrorf` and `traceWarnf`, or a kind named by the caller
// (`traceOfKind`); other lines never fold.
// Lines come at four levels: errors ("[ERROR] "), warnings ("[WARN] "), what
// the player and the client did (plain `trace`: sign-in steps, screens,
// requests by name) and details (files unpacked, every frame sent). Lines
// above the log level are dropped before anything is formatted.
enum class LogLevel { ERROR, WARN, INFO, DEBUG };
// INFO unless set.
void setLogLevel(LogLevel level);
LogLevel logLevel();
// "error", "warn", "info" or "debug"; nothing for another name.
std::optional<LogLevel> logLevelNamed(std::string_view name);

void trace(std::string_view line);
void traceError(std::string_view line);
void traceWarn(std::string_view line);
void traceDebug(std::string_view line);
// Whether a line of that level is written: callers that build a costly line check first.
bool logs(LogLevel level);

// A line of one kind that a flood can bring once per object (an object the
// map cannot place, a record refused), at the level its prefix says: the
// kind's lines fold, the first ten written, the rest counted.
void traceOfKind(std::string_view kind, std::string_view line);

template <typename... Args>
void tracef(fmt::format_string<Args...> format, Args&&... args) {
    trace(fmt::format(format, std::forward<Args>(args)...));
}

// A line whose format is its kind: the lines of one format fold together,
// whatever they name.
template <typename... Args>
void traceFoldedf(fmt::format_string<Args...> format, Args&&... args) {
    const fmt::string_view kind = format;
    traceOfKind({kind.data(), kind.size()}, fmt::format(format, std::forward<Args>(args)...));
}

// Errors and warnings fold by their format.
template <typename... Args>
void traceErrorf(fmt::format_string<Args...> format, Args&&... args) {
    const fmt::string_view kind = format;
    traceOfKind({kind.data(), kind.size()}, "[ERROR] " + fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void traceErrorFoldedf(fmt::format_string<Args...> format, Args&&... args) {
    traceErrorf(format, std::forward<Args>(args)...);
}

template <typename... Args>
void traceWarnf(fmt::format_string<Args...> format, Args&&... args) {
    const fmt::string_view kind = format;
    traceOfKind({kind.data(), kind.size()}, "[WARN] " + fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void traceDebugf(fmt::format_string<Args...> format, Args&&... args) {
    if (logs(LogLevel::DEBUG)) traceDebug(fmt::format(format, std::forward<Args>(args)...));
}

// Writes the counts of folded kinds whose second has passed (the app loop,
// once a frame), or every count held (`flushAllFoldedLines`: at exit).
void flushFoldedLines();
void flushAllFoldedLines();

// Switches console output on or off (the lines still reach captures).
void setConsoleLogging(bool on);

// Masks the values of secret fields (passwords, tokens, signatures, session
// keys) in "name=value", "name: value", JSON-ish and XML-ish text. A field is
// secret when its name, compared without case, "_", "-" or ".", is one of the
// known secret names or contains one of the strong secret words (password,
// token, secret, signature, sessionkey). Every trace line passes through it.
std::string redact(std::string_view text);
// Adds a field name that `redact` treats as secret from now on.
void addSecretFieldName(std::string_view name);
// Drops the names added by `addSecretFieldName` (tests).
void resetSecretFieldNames();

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
    friend struct LogSink;
    void append(std::string_view line);

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace rt
