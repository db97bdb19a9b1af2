#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/pusher/serve/StepTimer.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class HttpClient;
struct HttpResponse;
}  // namespace rt

namespace game {

// Downloads one package from the package server into a file of the writable
// root: a length query first, then ranged chunks of RANGE bytes streamed to
// their place in the file, so that a retried download resumes from the
// chunks already on disk. A failed request is retried after RETRY_MS; a chunk
// that brings nothing for STALL_MS ends the download.
//
// Events: "progress" (data LoadProgress), "complete", "ioError" (data the
// error text: a chunk failed more than MAX_FAILURES times in a row, or the
// package cannot be fetched at all: above `maxPackageBytes`, or a server that
// ignores ranges), PushEvents::LOAD_NET_ERROR (the length query failed more
// than MAX_FAILURES times in a row) and PushEvents::LOAD_TIMEOUT.
class LoadZip : public rt::EventDispatcher {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr uint64_t RANGE = 9999999;
    static constexpr int MAX_FAILURES = 12;
    static constexpr double RETRY_MS = 10000;
    static constexpr double STALL_MS = 30000;

    // The largest package taken; the build settings may change it.
    static inline uint64_t maxPackageBytes = uint64_t{512} << 20;

    struct LoadProgress {
        double bytesLoaded = 0;  // the share done, in percent
        double bytesTotal = 100;
    };

    LoadZip();
    ~LoadZip() override;

    // Starts afresh from the length query: the package at `url` into the
    // file `fileName` of the writable root; `info` heads the progress log lines.
    void load(const std::string& url, const std::string& fileName, const std::string& info);
    // Stops whatever is in flight; no event follows.
    void stop();

    // The share done, in percent.
    double progress() const { return _progress; }
    // "1.500M/10.000M(15.000%)".
    const std::string& progressDes() const { return _progressDes; }
    const std::filesystem::path& file() const { return _file; }
    const std::string& netUrl() const { return _neturl; }
    int repeatCount() const { return _repeatCount; }

private:
    void queryLength();
    void onLength(const rt::HttpResponse& response);
    void lengthFailed(const std::string& reason);
    void startChunk();
    void armStall();
    void onChunkProgress(uint64_t onHand);
    void onChunkDone(const rt::HttpResponse& response);
    void chunkFailed(const rt::HttpResponse& response);
    void setProgress(uint64_t onHand);
    void refuse(const std::string& reason);

    std::unique_ptr<rt::HttpClient> _http;
    std::filesystem::path _file;
    std::string _neturl;
    std::string _info;
    uint64_t _contentLength = 0;
    uint64_t _startPoint = 0;
    uint64_t _endPoint = 0;
    double _progress = 0;
    std::string _progressDes;
    int _repeatCount = 0;
    StepTimer _repeatId;
    StepTimer _timeout;
};

}  // namespace game
