#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

enum class HttpMethod { Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first header of that name, compared without case; empty when absent.
std::string findHeader(const HttpHeaders& headers, std::string_view name);

// The schemes a redirect of a request to `url` may lead to: an https request
// never continues over plain http.
std::string_view redirectSchemesFor(std::string_view url);

// One HTTP request as the client sends it.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<uint8_t> body;  // sent with POST
    // The request fails with a time-out once no byte has moved for this long
    // (0: never). Measured on the network clock, so a slow but steady download
    // is not cut.
    int64_t timeoutMs = 60000;
    // The request fails with a time-out once it has taken this long in all,
    // however steadily bytes trickle in (0: never). Also on the network clock.
    int64_t totalTimeoutMs = 0;
    // Answers longer than this are refused rather than held in memory
    // (downloads to a file are not limited).
    size_t maxBodyBytes = 64u * 1024 * 1024;
    // The exchange ends once the answer's headers are in: the status and the
    // headers (a length query), no body.
    bool headersOnly = false;
};

}  // namespace rt
