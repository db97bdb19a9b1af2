#include "runtime/app/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace rt {
namespace {

std::mutex g_capturesMutex;
std::vector<LogCapture*> g_captures;
// A run of one error line (under g_capturesMutex): the first lines of it are
// written, the rest only counted.
constexpr std::string_view kErrorPrefix = "[ERROR] ";
constexpr size_t kWrittenPerRun = 10;
constexpr size_t kRepeatsPerReport = 1000;
// What tells a repeat: the line itself for an error line, "\x1f" and the kind
// for a line of a kind, nothing for other lines (which never fold).
std::string g_lastLine;
bool g_lastIsKind = false;
size_t g_run = 0;
size_t g_repeats = 0;
std::atomic<size_t> g_captureCount{0};
std::atomic<bool> g_console{true};
std::atomic<LogLevel> g_level{LogLevel::INFO};
constexpr std::string_view kWarnPrefix = "[WARN] ";

std::mutex g_secretNamesMutex;
std::shared_ptr<const std::vector<std::string>> g_extraSecretNames =
    std::make_shared<std::vector<std::string>>();

spdlog::logger& consoleLogger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("sarnholt");
        l->set_pattern("%H:%M:%S.%e %v");
        return l;
    }();
    return *logger;
}

constexpr std::string_view kMask = "***";

// Field names are compared lower-cased and without separators, so that
// "session_key", "sessionKey" and "Session-Key" are one name.
std::string normalizedName(std::string_view name) {
    std::string n;
    n.reserve(name.size());
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.') continue;
        n.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return n;
}

constexpr std::array<std::string_view, 13> kSecretNames = {
    "pwd",        "pass",     "sign",  "sig",  "sessionid",     "appkey",     "apikey",
    "privatekey", "giftcode", "cdkey", "auth", "authorization", "passwordmd5"};
constexpr std::array<std::string_view, 6> kSecretWords = {"password", "passwd",    "token",
                                                          "secret",   "signature", "sessionkey"};

bool isSecretName(std::string_view name, const std::vector<std::string>& extra) {
    std::string n = normalizedName(name);
    if (n.empty()) return false;
    for (auto word : kSecretWords)
        if (n.find(word) != std::string::npos) return true;
    if (std::find(kSecretNames.begin(), kSecretNames.end(), n) != kSecretNames.end()) return true;
    return std::find(extra.begin(), extra.end(), n) != extra.end();
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool isBareValueEnd(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '&':
        case ',':
        case ';':
        case '}':
        case ']':
        case ')':
        case '"':
        case '\'':
        case '\\':
        case '<':
        case '>':
            return true;
        default:
            return false;
    }
}

size_t skipSpaces(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i;
}

// The end of a quoted text that opens at `open` with `quote`; backslash escapes are skipped.
size_t quotedEnd(std::string_view s, size_t open, char quote) {
    for (size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == quote) return i;
    }
    return std::string_view::npos;
}

// The end (one past) of a bracketed value opening at `open`, quotes respected.
size_t bracketedEnd(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            size_t q = quotedEnd(s, i, c);
            if (q == std::string_view::npos) return s.size();
            i = q;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
        }
    }
    return s.size();
}

// Appends the masked form of the value starting at `i` and returns the index after it.
size_t maskValue(std::string_view s, size_t i, std::string& out) {
    const size_t n = s.size();
    if (i + 1 < n && s[i] == '\\' && (s[i + 1] == '"' || s[i + 1] == '\'')) {
        // A quoted value inside an escaped JSON text: \"value\".
        char close[2] = {'\\', s[i + 1]};
        size_t end = s.find(std::string_view(close, 2), i + 2);
        out.append(s.substr(i, 2)).append(kMask);
        if (end == std::string_view::npos) return n;
        out.append(close, 2);
        return end + 2;
    }
    if (s[i] == '"' || s[i] == '\'') {
        size_t end = quotedEnd(s, i, s[i]);
        out.push_back(s[i]);
        out.append(kMask);
        if (end == std::string_view::npos) return n;
        out.push_back(s[i]);
        return end + 1;
    }
    if (s[i] == '{' || s[i] == '[') {
        out.append(kMask);
        return bracketedEnd(s, i);
    }
    size_t end = i;
    while (end < n && !isBareValueEnd(s[end])) ++end;
    if (end > i) out.append(kMask);
    return end;
}

}  // namespace

std::string redact(std::string_view s) {
    std::shared_ptr<const std::vector<std::string>> extra;
    {
        std::lock_guard lock(g_secretNamesMutex);
        extra = g_extraSecretNames;
    }
    std::string out;
    out.reserve(s.size());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        if (!isNameChar(s[i])) {
            out.push_back(s[i++]);
            continue;
        }
        const size_t start = i;
        while (i < n && isNameChar(s[i])) ++i;
        std::string_view name = s.substr(start, i - start);
        out.append(name);
        if (!isSecretName(name, *extra)) continue;

        // <password>value</password>
        if (start > 0 && s[start - 1] == '<' && i < n && s[i] == '>') {
            out.push_back('>');
            size_t end = s.find('<', i + 1);
            if (end == std::string_view::npos) end = n;
            if (end > i + 1) out.append(kMask);
            i = end;
            continue;
        }
        // The closing quote of a quoted name ("name", 'name', \"name\"), then "=" or ":".
        size_t k = i;
        if (k + 1 < n && s[k] == '\\' && (s[k + 1] == '"' || s[k + 1] == '\''))
            k += 2;
        else if (k < n && (s[k] == '"' || s[k] == '\''))
            k += 1;
        k = skipSpaces(s, k);
        if (k >= n || (s[k] != '=' && s[k] != ':')) continue;
        k = skipSpaces(s, k + 1);
        out.append(s.substr(i, k - i));
        i = k;
        if (i < n) i = maskValue(s, i, out);
    }
    return out;
}

void addSecretFieldName(std::string_view name) {
    std::string n = normalizedName(name);
    if (n.empty()) throw std::invalid_argument("secret field name is empty");
    std::lock_guard lock(g_secretNamesMutex);
    auto next = std::make_shared<std::vector<std::string>>(*g_extraSecretNames);
    if (std::find(next->begin(), next->end(), n) == next->end()) next->push_back(std::move(n));
    g_extraSecretNames = std::move(next);
}

void resetSecretFieldNames() {
    std::lock_guard lock(g_secretNamesMutex);
    g_extraSecretNames = std::make_shared<std::vector<std::string>>();
}

// Where trace lines go; every call holds g_capturesMutex.
struct LogSink {
    static void emit(std::string_view line, bool console) {
        if (console) consoleLogger().info("{}", line);
        for (LogCapture* capture : g_captures) capture->append(line);
    }
    // Reports the repeats of the last line counted so far.
    static void emitRepeats(bool console) {
        if (g_repeats == 0) return;
        emit(g_lastIsKind ? fmt::format("({} more lines like the line above)", g_repeats)
                          : fmt::format("(the line above came {} more times)", g_repeats),
             console);
        g_repeats = 0;
    }
    // Writes the line unless it is one repeat too many of `key` ("" for a line that never folds).
    static void fold(std::string_view key, bool isKind, const std::string& line, bool console) {
        // A flood of one error (a server repeating one bad frame) becomes a count.
        const bool repeat = !key.empty() && key == g_lastLine;
        if (repeat && ++g_run > kWrittenPerRun) {
            if (++g_repeats == kRepeatsPerReport) emitRepeats(console);
            return;
        }
        if (!repeat) {
            emitRepeats(console);
            g_lastLine = std::string(key);
            g_lastIsKind = isKind;
            g_run = 1;
        }
        emit(line, console);
    }
};

namespace {

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// A line's level by its prefix: errors and warnings carry theirs.
LogLevel levelOf(std::string_view line) {
    if (startsWith(line, kErrorPrefix)) return LogLevel::ERROR;
    if (startsWith(line, kWarnPrefix)) return LogLevel::WARN;
    return LogLevel::INFO;
}

// Writes a line of that level; a repeated error or warning folds.
void write(LogLevel level, std::string_view line) {
    const bool console = g_console.load(std::memory_order_relaxed);
    // Nobody reads the line: skip the redaction and formatting work.
    if (!logs(level) || (!console && g_captureCount.load(std::memory_order_relaxed) == 0)) return;
    const std::string safe = redact(line);
    std::lock_guard lock(g_capturesMutex);
    const bool folds = level == LogLevel::ERROR || level == LogLevel::WARN;
    LogSink::fold(folds ? std::string_view(safe) : std::string_view(), false, safe, console);
}

}  // namespace

void setLogLevel(LogLevel level) {
    g_level.store(level);
}

LogLevel logLevel() {
    return g_level.load(std::memory_order_relaxed);
}

bool logs(LogLevel level) {
    return level <= g_level.load(std::memory_order_relaxed);
}

std::optional<LogLevel> logLevelNamed(std::string_view name) {
    if (name == "error") return LogLevel::ERROR;
    if (name == "warn") return LogLevel::WARN;
    if (name == "info") return LogLevel::INFO;
    if (name == "debug") return LogLevel::DEBUG;
    return std::nullopt;
}

void trace(std::string_view line) {
    write(levelOf(line), line);
}

void traceWarn(std::string_view line) {
    std::string text(kWarnPrefix);
    text.append(line);
    write(LogLevel::WARN, text);
}

void traceDebug(std::string_view line) {
    write(LogLevel::DEBUG, line);
}

void traceOfKind(std::string_view kind, std::string_view line) {
    const bool console = g_console.load(std::memory_order_relaxed);
    if (!logs(levelOf(line)) || (!console && g_captureCount.load(std::memory_order_relaxed) == 0)) return;
    const std::string safe = redact(line);
    std::string key = "\x1f";
    key.append(kind);
    std::lock_guard lock(g_capturesMutex);
    LogSink::fold(key, true, safe, console);
}

void traceError(std::string_view line) {
    std::string text(kErrorPrefix);
    text.append(line);
    trace(text);
}

void setConsoleLogging(bool on) {
    g_console.store(on);
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_capturesMutex);
    // A new reader sees its first line whole, whatever came before it.
    LogSink::emitRepeats(g_console.load(std::memory_order_relaxed));
    g_lastLine.clear();
    g_run = 0;
    g_captures.push_back(this);
    g_captureCount.store(g_captures.size());
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_capturesMutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
    g_captureCount.store(g_captures.size());
}

void LogCapture::append(std::string_view line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

size_t LogCapture::count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace rt
