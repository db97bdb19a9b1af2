#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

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
    // Runs the transfers, reports their progress, then completes the finished ones.
    void perform();
    size_t activeCount() const { return _transfers.size(); }

private:
    void* _multi;
    std::unordered_map<void*, std::weak_ptr<HttpTransfer>> _transfers;  // by easy handle
};

}  // namespace rt
