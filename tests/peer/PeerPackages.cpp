/*
 * Serves in-memory packages over HTTP and can spoil the answers on request with error statuses,
 * stalls and cuts. A connection gathers bytes until the request head is complete, then asks the
 * server for a plan: head text, shared file bytes, a span and perhaps a place to stop. It sends
 * the head and walks the span in pieces. Fault settings are read while the plan is made, so
 * changing them leaves answers already under way as they were.
 */
#include "peer/PeerPackages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include <asio/buffer.hpp>
#include <asio/ip/address.hpp>
#include <asio/write.hpp>

namespace testpeer {

namespace {

constexpr const char* PREFIX = "/packages/";

// Reads a whole decimal number. Signs, spaces, trailing characters and values past 64 bits give
// none, so "99,200-299" from a list of ranges is refused instead of being read as 99.
std::optional<uint64_t> number(std::string_view text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `length` is the length promised, not the length sent: a cut or stalled answer still announces
// its full span, so the client can tell that bytes are missing. `extra` holds complete header
// lines with their CRLF.
std::string head(int status, const std::string& reason, uint64_t length, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: application/zip" +
           "\r\nContent-Length: " + std::to_string(length) + "\r\n" + extra + "Connection: close\r\n\r\n";
}

}  // namespace

// One accepted connection: reads one GET head, then writes the planned answer
// piece by piece, stopping where a fault says.
class PackageConnection : public std::enable_shared_from_this<PackageConnection> {
public:
    PackageConnection(asio::ip::tcp::socket socket, PeerPackages& server)
        : _socket(std::move(socket)), _server(server) {}

    void start() { readSome(); }
    // May be called more than once. The flag is set before the socket closes, so a handler that
    // runs later sees it and stops.
    void close() {
        if (_closed) return;
        _closed = true;
        asio::error_code ignored;
        _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }
    bool closed() const { return _closed; }
    bool held() const { return _held && !_closed; }

private:
    void readSome() {
        _socket.async_read_some(asio::buffer(_buffer),
                                [self = shared_from_this()](const asio::error_code& error, size_t count) {
                                    if (self->_closed || self->_answered) return;
                                    if (error) return self->close();
                                    self->_in.append(self->_buffer.data(), count);
                                    self->parse();
                                    if (!self->_closed && !self->_answered) self->readSome();
                                });
    }

    void parse() {
        const size_t end = _in.find("\r\n\r\n");
        if (end == std::string::npos) {
            // The limit is tested only while the end of the head is missing; such a connection
            // closes without an answer or a record.
            if (_in.size() > PeerPackages::MAX_HEAD) close();
            return;
        }
        _answered = true;
        const std::string_view text(_in.data(), end);
        const size_t lineEnd = text.find("\r\n");
        const std::string_view requestLine = text.substr(0, lineEnd);
        std::string target;
        // Any other method leaves the target empty, which `answer` turns into a 404.
        if (requestLine.substr(0, 4) == "GET ") {
            const std::string_view rest = requestLine.substr(4);
            target = std::string(rest.substr(0, rest.find(' ')));
        }
        const std::string range(headerValue(text, "range").value_or(""));
        _plan = _server.answer(target, range);
        _next = _plan.first;
        write(_plan.head);
    }

    void write(std::string bytes) {
        // asio::async_write does not copy the bytes, so they must live in a member until the
        // handler has run.
        _out = std::move(bytes);
        asio::async_write(_socket, asio::buffer(_out),
                          [self = shared_from_this()](const asio::error_code& error, size_t) {
                              if (error || self->_closed) return self->close();
                              self->writeBody();
                          });
    }

    void writeBody() {
        // The stop is tested before the end of the span: a stall exactly at the end holds the
        // connection after the last byte instead of closing it, and a range starting at or past
        // the stall sends its head and no body.
        if (_plan.stopAt && _next >= *_plan.stopAt) {
            if (_plan.cut) return close();
            _held = true;  // stays open and silent
            return;
        }
        if (!_plan.bytes || _next >= _plan.end) return close();
        // A piece ends at the nearest of the span's end, 64 KiB further on, and the stop. From 0
        // with a stop at 100000 the pieces are 65536 and 34464 bytes, and the next call finds the
        // stop reached.
        uint64_t until = std::min<uint64_t>(_plan.end, _next + PeerPackages::PIECE);
        if (_plan.stopAt && *_plan.stopAt > _next) until = std::min(until, *_plan.stopAt);
        const auto* data = reinterpret_cast<const char*>(_plan.bytes->data());
        std::string piece(data + _next, data + until);
        _next = until;
        write(std::move(piece));
    }

    asio::ip::tcp::socket _socket;
    PeerPackages& _server;
    std::array<char, 4096> _buffer{};
    std::string _in;
    std::string _out;
    PeerPackages::Plan _plan;
    uint64_t _next = 0;
    bool _answered = false;
    bool _held = false;
    bool _closed = false;
};

PeerPackages::PeerPackages(asio::io_context& io, const std::string& host, uint16_t port, Log log)
    : _log(std::move(log)), _listener(io, host, port, [this](asio::ip::tcp::socket socket) {
          return std::make_shared<PackageConnection>(std::move(socket), *this);
      }) {}

PeerPackages::~PeerPackages() = default;

std::string PeerPackages::url() const {
    return _listener.url(PREFIX);
}

void PeerPackages::put(const std::string& name, std::vector<uint8_t> bytes) {
    // Answers under way share the old bytes through their plan, so replacing or removing a package
    // does not disturb them.
    _packages[name] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

void PeerPackages::remove(const std::string& name) {
    _packages.erase(name);
}

void PeerPackages::failNext(const std::string& name, int status, size_t count) {
    _failures[name] = {status, count};
}

// It has no count, so it hits ranged answers until it is replaced or `clearFaults` runs.
void PeerPackages::stallAt(const std::string& name, uint64_t offset) {
    _stalls[name] = offset;
}

void PeerPackages::cutAt(const std::string& name, uint64_t offset, size_t count) {
    _cuts[name] = {offset, count};
}

void PeerPackages::clearFaults() {
    _failures.clear();
    _stalls.clear();
    _cuts.clear();
    _ignoreRanges = false;
}

void PeerPackages::releaseHeld() {
    for (auto& connection : _listener.connections())
        if (connection->held()) connection->close();
}

size_t PeerPackages::heldCount() const {
    return static_cast<size_t>(std::count_if(_listener.connections().begin(), _listener.connections().end(),
                                             [](const auto& c) { return c->held(); }));
}

std::vector<PackageRequest> PeerPackages::requests(const std::string& name) const {
    std::vector<PackageRequest> out;
    for (const auto& request : _requests)
        if (request.name == name) out.push_back(request);
    return out;
}

std::vector<std::string> PeerPackages::ranges(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& request : _requests)
        if (request.name == name && !request.range.empty()) out.push_back(request.range);
    return out;
}

PeerPackages::Plan PeerPackages::answer(const std::string& target, const std::string& range) {
    PackageRequest request;
    std::string path = target;
    // "/packages/a.zip?v=3" gives the name "a.zip" and the query "v=3". A path outside the prefix
    // keeps an empty name and gets 404.
    if (const size_t question = path.find('?'); question != std::string::npos) {
        request.query = path.substr(question + 1);
        path.resize(question);
    }
    if (path.rfind(PREFIX, 0) == 0) request.name = path.substr(std::string_view(PREFIX).size());
    request.range = range;
    Plan plan;
    // Takes the body length from the plan, so `first` and `end` must be final before the call.
    // Every answer goes through here, which is why refused requests are recorded too.
    auto finish = [&](int status, const std::string& reason, const std::string& extra = "") {
        request.status = status;
        plan.status = status;
        plan.head = head(status, reason, plan.end - plan.first, extra);
        log("GET " + target + (range.empty() ? "" : " " + range) + ": " + std::to_string(status));
        _requests.push_back(request);
        return plan;
    };

    auto package = _packages.find(request.name);
    if (request.name.empty() || package == _packages.end()) return finish(404, "Not Found");
    if (auto failure = _failures.find(request.name);
        failure != _failures.end() && failure->second.second > 0) {
        // A missing package was refused above and does not use up a failure. The status is read
        // before the erase, which invalidates the iterator.
        if (--failure->second.second == 0) {
            const int status = failure->second.first;
            _failures.erase(failure);
            return finish(status, "Failure");
        }
        return finish(failure->second.first, "Failure");
    }
    plan.bytes = package->second;
    const uint64_t size = plan.bytes->size();
    plan.end = size;
    if (range.empty() || _ignoreRanges) return finish(200, "OK");

    // "bytes=first-last" or "bytes=first-".
    std::string_view spec = range;
    // For a file of 100 bytes, "bytes=10-" gives 10 and 99, and so 90 bytes. "bytes=-5" has no
    // first number and gets 400; suffix ranges are not served.
    std::optional<uint64_t> first, last;
    if (spec.substr(0, 6) == "bytes=") {
        spec.remove_prefix(6);
        const size_t dash = spec.find('-');
        if (dash != std::string_view::npos) {
            first = number(spec.substr(0, dash));
            last = spec.substr(dash + 1).empty() ? std::optional<uint64_t>(size ? size - 1 : 0)
                                                 : number(spec.substr(dash + 1));
        }
    }
    if (!first || !last || *last < *first) {
        // An empty span makes the announced length 0 and lets the connection close right after the
        // head, though `plan.bytes` is set.
        plan.end = plan.first = 0;
        return finish(400, "Bad Range");
    }
    if (*first >= size) {
        plan.end = plan.first = 0;
        return finish(416, "Range Not Satisfiable",
                      "Content-Range: bytes */" + std::to_string(size) + "\r\n");
    }
    plan.first = *first;
    plan.end = std::min(*last + 1, size);
    // Stalls and cuts hit the ranged answers, whose bodies the client reads.
    if (auto stall = _stalls.find(request.name); stall != _stalls.end()) plan.stopAt = stall->second;
    // A cut must lie strictly inside the range: with a cut at 100, the range 0-299 breaks off
    // after 100 bytes, while a resumed 100-299 passes and uses up no count. When a stall is set
    // too, the cut replaces its place.
    if (auto cut = _cuts.find(request.name); cut != _cuts.end() && cut->second.second > 0 &&
                                             cut->second.first > plan.first && cut->second.first < plan.end) {
        plan.stopAt = cut->second.first;
        plan.cut = true;
        if (--cut->second.second == 0) _cuts.erase(cut);
    }
    return finish(206, "Partial Content",
                  "Content-Range: bytes " + std::to_string(plan.first) + "-" + std::to_string(plan.end - 1) +
                      "/" + std::to_string(size) + "\r\n");
}

void PeerPackages::log(const std::string& line) const {
    if (_log) _log("packages: " + line);
}

}  // namespace testpeer
