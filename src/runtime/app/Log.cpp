#include "runtime/app/Log.h"

#include <algorithm>
#include <atomic>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace rt {
namespace {

std::mutex g_capturesMutex;
std::vector<LogCapture*> g_captures;
std::atomic<bool> g_console{true};

spdlog::logger& consoleLogger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("sarnholt");
        l->set_pattern("%H:%M:%S.%e %v");
        return l;
    }();
    return *logger;
}

}  // namespace

void trace(std::string_view line) {
    if (g_console.load()) consoleLogger().info("{}", line);
    std::lock_guard lock(g_capturesMutex);
    for (LogCapture* capture : g_captures) capture->append(line);
}

void traceError(std::string_view line) {
    std::string text = "[ERROR] ";
    text.append(line);
    trace(text);
}

void setConsoleLogging(bool on) { g_console.store(on); }

LogCapture::LogCapture() {
    std::lock_guard lock(g_capturesMutex);
    g_captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_capturesMutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

void LogCapture::append(std::string_view line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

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
