#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/net/HttpRequest.h"

namespace rt {

enum class HttpError {
    None,       // the exchange completed; see `status` for the server's verdict
    Timeout,    // no byte moved for the request's time-out
    Transport,  // could not connect, connection cut, bad URL, TLS failure...
    TooLarge,   // the answer exceeded the request's size limit
    Status,     // a download whose answer is not a success status
    Range,      // a ranged answer that does not continue the file
    File,       // the download file could not be written
};

// The outcome of one request.
struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;
    int status = 0;  // 0 when no answer came
    HttpHeaders headers;
    std::vector<uint8_t> body;
    // Downloads: the file's size when done and the whole size when known (0 otherwise).
    uint64_t bytesLoaded = 0;
    uint64_t bytesTotal = 0;

    bool ok() const { return error == HttpError::None; }
    // The first header of that name, compared without case; empty when absent.
    std::string header(std::string_view name) const { return findHeader(headers, name); }
    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace rt
