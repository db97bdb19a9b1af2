#include "runtime/app/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <stdexcept>
#include <unordered_map>

#include "runtime/app/Clock.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace rt {
namespace {

std::mutex g_capturesMutex;
std::vector<LogCapture*> g_captures;
constexpr std::string_view kErrorPrefix = "[ERROR] ";
// Folding (under g_capturesMutex): a kind of line (an error or warning line
// itself, a traced format, a kind named by the caller) writes its first ten
// lines; after them its lines are only counted, and the count comes as one
// line at most once a window. A kind quiet for a window starts afresh. The
// kinds are folded apart, so that floods of several kinds interleaved cost
// what each costs alone.
constexpr size_t kWrittenPerRun = 10;
constexpr int64_t kFoldWindowMs = 1000;
// Kinds tracked at once; beyond them (after the quiet ones are dropped) the
// lines of new kinds fold as one kind, so that a flood of ever-new lines
// cannot grow the table.
constexpr size_t kMaxKinds = 512;
constexpr std::string_view kOtherKind = "\x1e";
struct Fold {
    std::string lastWritten;  // the kind's last line written, which its count names
    size_t written = 0;       // lines written in this run
    size_t held = 0;          // lines counted since the last line written or count
    int64_t lastSeen = 0;     // when the kind last came
    int64_t reported = 0;     // when its last line or count was written
};
std::unordered_map<std::string, Fold> g_folds;
size_t g_holding = 0;   // kinds with lines counted and not yet reported
int64_t g_nextDue = 0;  // when the first of their counts is due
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
    static bool quiet(const Fold& fold, int64_t now) {
        // The clock of a test may be set back: a kind from the future is quiet too.
        return now < fold.lastSeen || now - fold.lastSeen >= kFoldWindowMs;
    }
    // Writes the count of the lines of that kind held back.
    static void report(Fold& fold, int64_t now, bool console) {
        if (fold.held == 0) return;
        emit(fmt::format("({} more lines like \"{}\")", fold.held, fold.lastWritten), console);
        fold.held = 0;
        fold.reported = now;
        --g_holding;
    }
    static bool due(const Fold& fold, int64_t now) {
        return now < fold.reported || now - fold.reported >= kFoldWindowMs;
    }
    // Counts of kinds whose window has passed (`all`: every count held).
    static void reportDue(bool all, bool console) {
        if (g_holding == 0) return;
        const int64_t now = Clock::millis();
        if (!all && now < g_nextDue) return;
        g_nextDue = INT64_MAX;
        for (auto& [key, fold] : g_folds) {
            if (fold.held == 0) continue;
            if (all || due(fold, now))
                report(fold, now, console);
            else
                g_nextDue = std::min(g_nextDue, fold.reported + kFoldWindowMs);
        }
    }
    // Makes room for another kind: the quiet ones without a count go.
    static void sweep(int64_t now) {
        for (auto it = g_folds.begin(); it != g_folds.end();)
            it = it->second.held == 0 && quiet(it->second, now) ? g_folds.erase(it) : std::next(it);
    }
    static Fold& foldOf(std::string_view key, int64_t now) {
        auto it = g_folds.find(std::string(key));
        if (it != g_folds.end()) return it->second;
        if (g_folds.size() >= kMaxKinds) sweep(now);
        if (g_folds.size() >= kMaxKinds) return g_folds[std::string(kOtherKind)];
        return g_folds[std::string(key)];
    }
    // Whether a line of the kind `key` is written ("" for a line that never
    // folds); a line held back is counted. `line` makes the line when it is written.
    template <typename MakeLine>
    static void fold(std::string_view key, const MakeLine& line, bool console) {
        const int64_t now = Clock::millis();
        reportDue(false, console);
        if (key.empty()) {
            emit(line(), console);
            return;
        }
        Fold& fold = foldOf(key, now);
        if (fold.written > 0 && quiet(fold, now)) {
            report(fold, now, console);
            fold.written = 0;
        }
        fold.lastSeen = now;
        if (fold.written < kWrittenPerRun) {
            ++fold.written;
            fold.lastWritten = line();
            fold.reported = now;
            emit(fold.lastWritten, console);
            return;
        }
        if (due(fold, now)) {
            ++fold.held;
            ++g_holding;
            report(fold, now, console);
            return;
        }
        if (fold.held++ == 0) {
            ++g_holding;
            g_nextDue = std::min(g_nextDue, fold.reported + kFoldWindowMs);
        }
    }
    static void reset(bool console) {
        reportDue(true, console);
        g_folds.clear();
        g_holding = 0;
        g_nextDue = 0;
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

bool nobodyReads() {
    return !g_console.load(std::memory_order_relaxed) && g_captureCount.load(std::memory_order_relaxed) == 0;
}

// Writes a line of that level, folded with the lines of its kind ("" for none).
void write(LogLevel level, std::string_view kind, std::string_view line) {
    // Nobody reads the line: skip the redaction and formatting work.
    if (!logs(level) || nobodyReads()) return;
    const bool console = g_console.load(std::memory_order_relaxed);
    std::lock_guard lock(g_capturesMutex);
    // Only a line written is redacted: a flood held back costs a count.
    LogSink::fold(
        kind, [&] { return redact(line); }, console);
}

// An error or warning line folds with its repeats; other lines never fold.
std::string_view repeatKind(LogLevel level, std::string_view line) {
    return level == LogLevel::ERROR || level == LogLevel::WARN ? line : std::string_view();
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
    const LogLevel level = levelOf(line);
    write(level, repeatKind(level, line), line);
}

void traceWarn(std::string_view line) {
    std::string text(kWarnPrefix);
    text.append(line);
    write(LogLevel::WARN, text, text);
}

void traceDebug(std::string_view line) {
    write(LogLevel::DEBUG, {}, line);
}

void traceOfKind(std::string_view kind, std::string_view line) {
    // The key of a named kind cannot be mistaken for a line folded by its text.
    std::string key = "\x1f";
    key.append(kind);
    write(levelOf(line), key, line);
}

void flushFoldedLines() {
    if (nobodyReads()) return;
    std::lock_guard lock(g_capturesMutex);
    LogSink::reportDue(false, g_console.load(std::memory_order_relaxed));
}

void flushAllFoldedLines() {
    std::lock_guard lock(g_capturesMutex);
    LogSink::reportDue(true, g_console.load(std::memory_order_relaxed));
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
    // A new reader sees its first lines whole, whatever came before it.
    LogSink::reset(g_console.load(std::memory_order_relaxed));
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
