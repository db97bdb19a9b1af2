/*
 * Serves scripted remoting answers over HTTP for tests. Each accepted socket becomes a
 * GatewayConnection, which collects one POST and passes its body to onRequest(). There the packet
 * is decoded, its calls are recorded, and respond() runs the handler registered for each method
 * and sends one combined answer. A handler may also fail the request or hold it; held requests
 * wait until releaseHeld() sends them through respond() again.
 */
#include "peer/PeerGateway.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include <asio/buffer.hpp>
#include <asio/ip/address.hpp>
#include <asio/write.hpp>

#include "runtime/codec/AmfPacket.h"

namespace testpeer {

namespace {

std::string httpResponse(int status, const std::string& reason, const std::string& contentType,
                         const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

// One accepted HTTP connection: reads one request, hands its body to the
// gateway, writes one answer and closes.
class GatewayConnection : public std::enable_shared_from_this<GatewayConnection> {
public:
    // The gateway is kept by reference, so it must outlive every connection made for it.
    GatewayConnection(asio::ip::tcp::socket socket, PeerGateway& gateway)
        : _socket(std::move(socket)), _gateway(gateway) {}

    // The object must already be owned by a shared_ptr, because readSome() calls
    // shared_from_this(). That rules out starting the read from the constructor.
    void start() { readSome(); }

    // The bytes move into a member because the asynchronous write reads them after this call
    // returns. For the same reason a connection gets a single reply: replacing _out during a write
    // would take the buffer away from it. On a closed connection the reply is dropped.
    void reply(std::string bytes) {
        if (_closed) return;
        _out = std::move(bytes);
        asio::async_write(_socket, asio::buffer(_out),
                          [self = shared_from_this()](const asio::error_code&, size_t) { self->close(); });
    }

    // Can be called repeatedly; later calls do nothing. Socket errors are ignored since the other
    // side may have disconnected first.
    void close() {
        if (_closed) return;
        _closed = true;
        asio::error_code ignored;
        _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

    bool closed() const { return _closed; }

private:
    // Keeps one read pending at a time, and the captured shared_ptr keeps the connection alive
    // meanwhile. Once the request is complete or refused no further read is started.
    void readSome() {
        _socket.async_read_some(asio::buffer(_buffer),
                                [self = shared_from_this()](const asio::error_code& error, size_t count) {
                                    if (self->_closed || self->_answered) return;
                                    if (error) {
                                        self->close();
                                        return;
                                    }
                                    self->_in.append(self->_buffer.data(), count);
                                    self->parse();
                                    if (!self->_closed && !self->_answered) self->readSome();
                                });
    }

    void parse() {
        // npos means the head has not been read yet. After it has, later reads skip this block and
        // only wait for the rest of the body.
        if (_bodyLength == std::string::npos) {
            size_t end = _in.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (_in.size() > PeerGateway::MAX_HEAD) fail(431, "request head too large");
                return;
            }
            if (!readHead(_in.substr(0, end))) return;
            // Removes the head and its four-byte blank line, so _in now begins with the body: a
            // head of 100 bytes erases 104.
            _in.erase(0, end + 4);
        }
        if (_in.size() < _bodyLength) return;
        // Set before the hand-over so that reading stops even when the gateway holds the request
        // and no reply has been sent. Bytes beyond the announced length are left out of the body.
        _answered = true;
        _gateway.onRequest(shared_from_this(), _in.substr(0, _bodyLength));
    }

    // Checks run in a fixed order and the first failure answers: 405 for another method, 400 for a
    // length that is not entirely digits such as "12x", 411 for none, 413 for one over the limit.
    // The body length is set only when all pass.
    bool readHead(const std::string& head) {
        size_t lineEnd = head.find("\r\n");
        std::string_view requestLine = std::string_view(head).substr(0, lineEnd);
        if (requestLine.substr(0, 5) != "POST ") return fail(405, "only POST is answered");
        std::optional<size_t> length;
        if (auto value = headerValue(head, "content-length")) {
            size_t parsed = 0;
            auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
            if (error != std::errc() || end != value->data() + value->size())
                return fail(400, "bad Content-Length");
            length = parsed;
        }
        if (!length) return fail(411, "no Content-Length");
        if (*length > PeerGateway::MAX_BODY) return fail(413, "request body too large");
        _bodyLength = *length;
        return true;
    }

    // Returns false so that readHead() can refuse and leave in one statement. The refusal is
    // recorded with the gateway before the reply is sent.
    bool fail(int status, const std::string& reason) {
        _answered = true;
        _gateway.refuse(shared_from_this(), std::to_string(status) + " " + reason);
        reply(httpResponse(status, reason, "text/plain", reason));
        return false;
    }

    asio::ip::tcp::socket _socket;
    PeerGateway& _gateway;
    std::array<char, 4096> _buffer{};
    std::string _in;
    std::string _out;
    size_t _bodyLength = std::string::npos;
    bool _answered = false;
    bool _closed = false;
};

GatewayAnswer GatewayAnswer::result(rt::Value value) {
    return {Kind::Result, std::move(value)};
}

// The fault travels as an object with code, description and level, which respond() sends to the
// call's onStatus address.
GatewayAnswer GatewayAnswer::fault(const std::string& description, const std::string& code) {
    rt::Value info = rt::Value::object();
    info.set("code", code);
    info.set("description", description);
    info.set("level", "error");
    return {Kind::Fault, info};
}

GatewayAnswer GatewayAnswer::failCall() {
    return {Kind::FailCall, {}};
}

GatewayAnswer GatewayAnswer::hold() {
    return {Kind::Hold, {}};
}

// The listener's callback captures this, so the gateway has to stay at the same address while the
// listener exists.
PeerGateway::PeerGateway(asio::io_context& io, const std::string& host, uint16_t port, Log log)
    : _log(std::move(log)), _listener(io, host, port, [this](asio::ip::tcp::socket socket) {
          return std::make_shared<GatewayConnection>(std::move(socket), *this);
      }) {}

PeerGateway::~PeerGateway() = default;

std::string PeerGateway::url() const {
    return _listener.url("/gateway");
}

void PeerGateway::setHandler(const std::string& method, Handler handler) {
    // Replaces any earlier handler for the method. Handlers are looked up when a request is
    // answered, so the new one also applies to requests already held.
    _handlers[method] = std::move(handler);
}

void PeerGateway::answer(const std::string& method, rt::Value value) {
    setHandler(method, [value](const GatewayCall&) { return GatewayAnswer::result(value); });
}

void PeerGateway::fault(const std::string& method, const std::string& description) {
    setHandler(method, [description](const GatewayCall&) { return GatewayAnswer::fault(description); });
}

void PeerGateway::failCalls(const std::string& method) {
    setHandler(method, [](const GatewayCall&) { return GatewayAnswer::failCall(); });
}

void PeerGateway::hold(const std::string& method) {
    setHandler(method, [](const GatewayCall&) { return GatewayAnswer::hold(); });
}

std::vector<GatewayCall> PeerGateway::calls(const std::string& method) const {
    std::vector<GatewayCall> out;
    // Returns copies in order of arrival, matched on the method name without its service prefix.
    for (const auto& call : _calls)
        if (call.method == method) out.push_back(call);
    return out;
}

// Forgets only what was recorded; handlers and held requests stay as they are.
void PeerGateway::clearRecords() {
    _calls.clear();
    _faults.clear();
}

void PeerGateway::log(const std::string& line) const {
    if (_log) _log("gateway: " + line);
}

// Only notes the fault; sending the HTTP error is left to the caller.
void PeerGateway::refuse(const std::shared_ptr<GatewayConnection>&, const std::string& fault) {
    _faults.push_back(fault);
    log("refused request: " + fault);
}

void PeerGateway::onRequest(const std::shared_ptr<GatewayConnection>& connection, const std::string& body) {
    rt::AmfPacket packet;
    try {
        packet = rt::AmfPacket::decode(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    } catch (const std::exception& error) {
        refuse(connection, std::string("not a remoting packet: ") + error.what());
        connection->reply(httpResponse(400, "Bad Request", "text/plain", "not a remoting packet"));
        return;
    }
    std::vector<GatewayCall> calls;
    for (const auto& message : packet.messages) {
        GatewayCall call;
        call.target = message.targetUri;
        size_t dot = call.target.find('.');
        // Cuts at the first dot: "A.b" gives "b" and "A.b.c" gives "b.c". A target without a dot
        // is used whole, though answerOf() then reports an unknown service.
        call.method = dot == std::string::npos ? call.target : call.target.substr(dot + 1);
        call.responseUri = message.responseUri;
        // A body that is not an array leaves the arguments empty.
        if (const rt::ValueArray* args = message.body.asArray()) call.args = args->dense;
        call.version = packet.version;
        log("call " + call.target + " " + call.responseUri);
        // Recorded before any handler runs, so calls that are later held, failed or faulted also
        // show up in calls().
        _calls.push_back(call);
        calls.push_back(std::move(call));
    }
    respond(connection, calls);
}

GatewayAnswer PeerGateway::answerOf(const GatewayCall& call) const {
    // The match must start at position 0 and include the dot, so a service whose name merely
    // begins with SERVICE is not accepted.
    if (call.target.rfind(std::string(SERVICE) + ".", 0) != 0)
        return GatewayAnswer::fault("unknown service in " + call.target, "Server.ResourceNotFound");
    auto handler = _handlers.find(call.method);
    if (handler == _handlers.end() || !handler->second)
        return GatewayAnswer::fault("no method " + call.method, "Server.ResourceNotFound");
    return handler->second(call);
}

void PeerGateway::respond(const std::shared_ptr<GatewayConnection>& connection,
                          const std::vector<GatewayCall>& calls) {
    rt::AmfPacket answer;
    // The answer uses the version the request came with. A packet without calls gets version 0 and
    // a 200 with no messages.
    answer.version = calls.empty() ? 0 : calls.front().version;
    for (const auto& call : calls) {
        GatewayAnswer reply = answerOf(call);
        if (reply.kind == GatewayAnswer::Kind::Hold) {
            // One held call holds the entire request, and answers built so far are discarded. On
            // release every call is run again: if the second of two calls holds, the first one's
            // handler runs twice.
            _held.push_back({connection, calls});
            return;
        }
        if (reply.kind == GatewayAnswer::Kind::FailCall) {
            // A single failing call likewise turns the complete request into a 500, whatever the
            // calls before it returned.
            connection->reply(httpResponse(500, "Internal Server Error", "text/plain", "failed"));
            return;
        }
        const char* suffix = reply.kind == GatewayAnswer::Kind::Result ? "/onResult" : "/onStatus";
        // The client matches an answer to its call by this address: response URI "/1" becomes
        // "/1/onResult" or "/1/onStatus".
        answer.messages.push_back({call.responseUri + suffix, "null", reply.value});
    }
    std::vector<uint8_t> bytes = answer.encode();
    connection->reply(httpResponse(200, "OK", "application/x-amf", std::string(bytes.begin(), bytes.end())));
}

void PeerGateway::releaseHeld() {
    // The list is taken out first because respond() appends to _held when a handler still holds,
    // which would upset a loop over _held itself. A test therefore sets a new handler before
    // releasing; otherwise the request is simply held again.
    std::vector<Held> held = std::move(_held);
    _held.clear();
    for (auto& request : held) respond(request.connection, request.calls);
}

}  // namespace testpeer
