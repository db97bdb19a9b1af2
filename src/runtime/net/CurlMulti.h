#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

namespace rt {

class HttpTransfer;

// The shared libcurl multi handle: every HTTP transfer of the process runs in
// it, and `perform` moves them all on without blocking.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Starts a transfer; the set holds it weakly.
    void add(const std::shared_ptr<HttpTransfer>& transfer);
    // Stops a transfer without completing it; unknown transfers are ignored.
    void remove(HttpTransfer& transfer);
    // Runs the transfers, reports their progress (unless told not to: it
    // stays for the next call that does), then completes the finished ones.
    void perform(bool withProgress = true);
    // Waits at most `timeoutMs` for one of the transfers' sockets (or one of
    // libcurl's own time-outs) to need `perform`; at once with none under way.
    void wait(int timeoutMs);
    size_t activeCount() const { return _transfers.size(); }

private:
    void* _multi;
    std::unordered_map<void*, std::weak_ptr<HttpTransfer>> _transfers;  // by easy handle
    // Finished transfers not yet completed; kept here so that a callback that
    // throws leaves the others to the next poll instead of losing them.
    std::deque<std::pair<std::weak_ptr<HttpTransfer>, int>> _finished;
};

}  // namespace rt
