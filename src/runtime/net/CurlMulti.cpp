/*
 * Drives the transfers on one curl multi handle. add() registers an easy handle and records a weak
 * reference under it; each perform() lets libcurl move data, queues the results of ended transfers
 * in _finished, reports progress and then completes the queue in order. A transfer is under way
 * only while its handle is in _transfers, so remove() also keeps an already queued result from
 * being delivered.
 */
#include "runtime/net/CurlMulti.h"

#include <curl/curl.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/net/HttpTransfer.h"

namespace rt {

CurlMulti::CurlMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("curl_multi_init failed");
}

CurlMulti::~CurlMulti() {
    // Easy handles have to leave the multi handle before it is cleaned up. They are not freed
    // here, since each belongs to its HttpTransfer.
    for (auto& [easy, weak] : _transfers) curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlMulti::add(const std::shared_ptr<HttpTransfer>& transfer) {
    void* easy = transfer->easyHandle();
    CURLMcode code = curl_multi_add_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(easy));
    if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
    _transfers[easy] = transfer;
}

void CurlMulti::remove(HttpTransfer& transfer) {
    auto it = _transfers.find(transfer.easyHandle());
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(it->first));
    _transfers.erase(it);
}

void CurlMulti::wait(int timeoutMs) {
    if (_transfers.empty() || timeoutMs <= 0) return;
    int ready = 0;
    curl_multi_wait(static_cast<CURLM*>(_multi), nullptr, 0, timeoutMs, &ready);
}

void CurlMulti::perform(bool withProgress) {
    if (_transfers.empty() && _finished.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);

    // Callbacks run below, outside libcurl, so that they may start, cancel or
    // destroy transfers; every step therefore works on weak references.
    std::vector<std::weak_ptr<HttpTransfer>> all;
    all.reserve(_transfers.size());
    for (auto& [easy, weak] : _transfers) all.push_back(weak);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(_multi), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = _transfers.find(msg->easy_handle);
        // The result is copied out now because removing the handle further down invalidates msg.
        if (it != _transfers.end()) _finished.emplace_back(it->second, static_cast<int>(msg->data.result));
    }

    if (withProgress) {
        for (auto& weak : all) {
            if (auto transfer = weak.lock()) transfer->reportProgress();
        }
    }
    while (!_finished.empty()) {
        auto [weak, result] = std::move(_finished.front());
        _finished.pop_front();
        auto transfer = weak.lock();
        if (!transfer || !_transfers.count(transfer->easyHandle())) continue;
        // Taken off before complete(), which clears the transfer's active flag: from then on its
        // destructor no longer removes the handle itself.
        remove(*transfer);
        transfer->complete(result);
    }
}

}  // namespace rt
