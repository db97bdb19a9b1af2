#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "peer/HttpListener.h"

namespace testpeer {

class PackageConnection;

// One request as the package server received it.
struct PackageRequest {
    std::string name;   // the package named by the path below "/packages/", without the query
    std::string query;  // after "?", "" without
    std::string range;  // the Range header as sent, "" without
    int status = 0;     // the answer's status
};

// The package server of the test peer: HTTP/1.1 GETs of "/packages/<name>"
// on the peer's I/O context, answered from the packages put here: the whole
// file (200, with its length), or one byte range (206 with Content-Range;
// an end past the file is cut to its end; a start past it gets 416). Faults
// for tests: error statuses, ranges ignored, a stream that stops at a place
// and holds the connection open (a stall), or a connection cut at a place.
// One request per connection.
class PeerPackages {
public:
    static constexpr size_t MAX_HEAD = 16 * 1024;
    // Bytes per write of an answer's body.
    static constexpr size_t PIECE = 64 * 1024;

    using Log = std::function<void(const std::string&)>;

    PeerPackages(asio::io_context& io, const std::string& host, uint16_t port, Log log);
    ~PeerPackages();
    PeerPackages(const PeerPackages&) = delete;
    PeerPackages& operator=(const PeerPackages&) = delete;

    uint16_t port() const { return _listener.port(); }
    // The base address of the packages, ending in "/".
    std::string url() const;

    void put(const std::string& name, std::vector<uint8_t> bytes);
    void remove(const std::string& name);
    bool has(const std::string& name) const { return _packages.count(name) > 0; }

    // The next `count` requests of the package get this status and no body.
    void failNext(const std::string& name, int status, size_t count = 1);
    // Every request gets the whole file with 200, as a server without ranges does.
    void ignoreRanges(bool on) { _ignoreRanges = on; }
    // Ranged answers that reach this place of the file stop sending there and
    // hold the connection open until `releaseHeld`.
    void stallAt(const std::string& name, uint64_t offset);
    // The next `count` ranged answers that span this place of the file close the connection there.
    void cutAt(const std::string& name, uint64_t offset, size_t count = 1);
    void clearFaults();
    // Closes the held connections.
    void releaseHeld();
    size_t heldCount() const;

    const std::vector<PackageRequest>& requests() const { return _requests; }
    std::vector<PackageRequest> requests(const std::string& name) const;
    // The Range headers of the package's requests that sent one, in order.
    std::vector<std::string> ranges(const std::string& name) const;
    void clearRecords() { _requests.clear(); }

private:
    friend class PackageConnection;
    struct Plan {
        int status = 200;
        std::string head;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        uint64_t first = 0;
        uint64_t end = 0;  // exclusive
        std::optional<uint64_t> stopAt;
        bool cut = false;
    };

    Plan answer(const std::string& target, const std::string& range);
    void log(const std::string& line) const;

    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> _packages;
    std::map<std::string, std::pair<int, size_t>> _failures;
    std::map<std::string, uint64_t> _stalls;
    std::map<std::string, std::pair<uint64_t, size_t>> _cuts;
    bool _ignoreRanges = false;
    std::vector<PackageRequest> _requests;
    Log _log;
    // Last, so its connections close before the packages they send from go.
    HttpListener<PackageConnection> _listener;
};

}  // namespace testpeer
