#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/net/HttpRequest.h"
#include "runtime/net/HttpResponse.h"
#include "runtime/net/NetTicker.h"

namespace rt {

using HttpProgress = std::function<void(uint64_t loaded, uint64_t total)>;
using HttpDone = std::function<void(const HttpResponse&)>;

// The bytes first..last (inclusive) of a download, written at their place in the file.
struct HttpByteRange {
    uint64_t first = 0;
    uint64_t last = 0;
};

// One request in flight on the shared curl multi handle. An in-memory
// transfer keeps the answer's body; a download appends it to a file, resuming
// from the file's current size. Its callbacks run from the network poll only.
class HttpTransfer : public NetTicker, public std::enable_shared_from_this<HttpTransfer> {
public:
    // `downloadPath` empty: the body is kept in memory. With `range`, the
    // download asks for those bytes only and writes them at their place.
    HttpTransfer(HttpRequest request, std::string downloadPath, HttpProgress progress, HttpDone done,
                 std::optional<HttpByteRange> range = std::nullopt);
    ~HttpTransfer() override;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Hands the transfer to the network poll; refused requests complete at the next poll.
    void start();
    // Stops the transfer; its completion callback is not called.
    void cancel();
    bool active() const { return _active; }

    // Driven by the curl multi handle and the network poll.
    void* easyHandle() const { return _easy; }
    void reportProgress();
    void complete(int curlCode);
    bool tick(int64_t nowMs) override;

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);

    void configure();
    bool writeToFile(const char* data, size_t size);
    bool openFile(int status);
    bool openRangeFile(int status);
    void finishDownload(HttpResponse& response);
    void finish(HttpResponse response);
    void fail(HttpError error, std::string text);
    int responseCode() const;
    void touch();

    HttpRequest _request;
    std::string _downloadPath;
    HttpProgress _progress;
    HttpDone _done;

    void* _easy = nullptr;
    void* _headerList = nullptr;
    char _errorBuffer[256] = {};
    bool _active = false;
    int64_t _startedAt = 0;
    int64_t _lastActivity = 0;
    int64_t _lastDown = -1;
    int64_t _lastUp = -1;

    HttpHeaders _headers;
    std::vector<uint8_t> _body;
    HttpError _failure = HttpError::None;
    std::string _failureText;

    // Downloads.
    std::optional<HttpByteRange> _range;
    bool _stoppedAtHeaders = false;
    std::FILE* _file = nullptr;
    bool _fileDecided = false;
    uint64_t _offset = 0;  // the file's size when the request went out
    uint64_t _loaded = 0;
    uint64_t _total = 0;
    bool _progressDirty = false;
};

}  // namespace rt
