/*
 * Turns requests into HttpTransfer objects and keeps each one alive in _transfers, under its id,
 * while it is in flight. The public request calls all end in start(), where an empty path means
 * that the answer is kept in memory. An entry leaves the map on completion, through the wrapper
 * callback made in start(), or on cancelling, so isPending() is already false inside a request's
 * own callback.
 */
#include "runtime/net/HttpClient.h"

#include <stdexcept>
#include <utility>

namespace rt {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    cancelAll();
}

HttpClient::RequestId HttpClient::send(HttpRequest request, HttpDone done) {
    return start(std::move(request), {}, nullptr, std::move(done));
}

HttpClient::RequestId HttpClient::get(std::string url, HttpDone done, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return send(std::move(request), std::move(done));
}

HttpClient::RequestId HttpClient::post(std::string url, std::vector<uint8_t> body, std::string contentType,
                                       HttpDone done, HttpHeaders headers) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    // With an empty contentType no header is added, and libcurl sends its form default unless the
    // given headers name a type.
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
    return send(std::move(request), std::move(done));
}

HttpClient::RequestId HttpClient::download(HttpRequest request, std::string path, HttpProgress progress,
                                           HttpDone done) {
    // An empty path would make start() build an in-memory transfer instead.
    if (path.empty()) throw std::invalid_argument("download needs a file path");
    request.method = HttpMethod::Get;
    return start(std::move(request), std::move(path), std::move(progress), std::move(done));
}

HttpClient::RequestId HttpClient::downloadRange(HttpRequest request, std::string path, HttpByteRange range,
                                                HttpProgress progress, HttpDone done) {
    if (path.empty()) throw std::invalid_argument("download needs a file path");
    request.method = HttpMethod::Get;
    return start(std::move(request), std::move(path), std::move(progress), std::move(done), range);
}

HttpClient::RequestId HttpClient::start(HttpRequest request, std::string path, HttpProgress progress,
                                        HttpDone done, std::optional<HttpByteRange> range) {
    const RequestId id = _nextId++;
    // Held weakly by the callback: once the client is gone the flag has expired, and _transfers
    // must not be touched.
    std::weak_ptr<bool> alive = _alive;
    auto finished = [this, id, alive, done = std::move(done)](const HttpResponse& response) {
        // The transfer is held by its caller for the length of this call.
        if (alive.lock()) _transfers.erase(id);
        if (done) done(response);
    };
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(path), std::move(progress),
                                                   std::move(finished), range);
    transfer->start();
    // Recorded only after start() succeeds, so a throw leaves no entry behind. Completion comes
    // from a later perform(), not from within start().
    _transfers.emplace(id, std::move(transfer));
    return id;
}

bool HttpClient::cancel(RequestId id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return false;
    // This reference keeps the transfer alive through cancel() once the map has let go of it.
    auto transfer = std::move(it->second);
    _transfers.erase(it);
    transfer->cancel();
    return true;
}

void HttpClient::cancelAll() {
    // Emptied before the loop, so that it walks a local map while the client already has nothing
    // pending.
    auto transfers = std::move(_transfers);
    _transfers.clear();
    for (auto& [id, transfer] : transfers) transfer->cancel();
}

}  // namespace rt
