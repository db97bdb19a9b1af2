#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/net/HttpRequest.h"
#include "runtime/net/HttpResponse.h"
#include "runtime/net/HttpTransfer.h"

namespace rt {

// HTTP requests over libcurl, moved on by `Network::poll()`. Each request
// completes exactly once through its callback, on the UI thread, unless it is
// cancelled; any number may be in flight. https certificates are verified.
class HttpClient {
public:
    using RequestId = uint64_t;

    HttpClient();
    // Cancels every request still in flight; their callbacks are not called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId send(HttpRequest request, HttpDone done);
    RequestId get(std::string url, HttpDone done, HttpHeaders headers = {});
    RequestId post(std::string url, std::vector<uint8_t> body, std::string contentType, HttpDone done,
                   HttpHeaders headers = {});

    // A GET whose body is appended to the file at `path`: a file that already
    // has bytes is resumed with a Range request; a whole (200) answer starts
    // the file over; a 416 answer to a file that is already complete succeeds.
    // `progress` gets the file's size so far and the whole size (0 if unknown).
    RequestId download(HttpRequest request, std::string path, HttpProgress progress, HttpDone done);

    // A GET of the bytes `range` ("Range: bytes=first-last"), streamed into the
    // file at `path` at their place (the file is created when missing; its
    // other bytes stay). Refused with HttpError::Range: an answer that is not
    // 206 from `first` (a server that ignores ranges) or that runs past the
    // range. A shorter answer than asked fails, unless the range reaches
    // past the file's end. `progress` gets the place reached in the file and
    // the range's end (both as file offsets).
    RequestId downloadRange(HttpRequest request, std::string path, HttpByteRange range, HttpProgress progress,
                            HttpDone done);

    // Stops a request without calling its callback; false when it is not in flight.
    bool cancel(RequestId id);
    void cancelAll();
    bool isPending(RequestId id) const { return _transfers.count(id) != 0; }
    size_t pendingCount() const { return _transfers.size(); }

private:
    RequestId start(HttpRequest request, std::string path, HttpProgress progress, HttpDone done,
                    std::optional<HttpByteRange> range = std::nullopt);

    RequestId _nextId = 1;
    std::map<RequestId, std::shared_ptr<HttpTransfer>> _transfers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rt
