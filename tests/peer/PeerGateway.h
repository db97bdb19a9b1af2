#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "peer/HttpListener.h"

#include "runtime/codec/Value.h"

namespace testpeer {

class GatewayConnection;

// One remote call as the gateway received it.
struct GatewayCall {
    std::string target;       // "Sarnholt.login"
    std::string method;       // "login"
    std::string responseUri;  // "/1"
    std::vector<rt::Value> args;
    uint16_t version = 0;  // the packet version of the request (0 or 3)
};

// What the gateway does with one call.
struct GatewayAnswer {
    enum class Kind {
        Result,    // "/n/onResult" with `value`
        Fault,     // "/n/onStatus" with `value`, a fault object
        FailCall,  // the whole request gets HTTP 500, so the call fails to come back
        Hold,      // no answer until `releaseHeld`
    };
    Kind kind = Kind::Result;
    rt::Value value;

    static GatewayAnswer result(rt::Value value);
    // A fault object as remoting gateways send them: code, description, level "error".
    static GatewayAnswer fault(const std::string& description, const std::string& code = "Server.Processing");
    static GatewayAnswer failCall();
    static GatewayAnswer hold();
};

// The HTTP remoting gateway of the test peer: an HTTP/1.1 server on the
// peer's I/O context that takes AMF remoting packets (POST, any path) and
// answers each call of the service "Sarnholt" through a handler table keyed by
// method name, recording every call. A call of another service, or of a
// method without handler, gets a fault. One request per connection.
class PeerGateway {
public:
    static constexpr const char* SERVICE = "Sarnholt";
    static constexpr size_t MAX_HEAD = 16 * 1024;
    static constexpr size_t MAX_BODY = 4 * 1024 * 1024;

    using Handler = std::function<GatewayAnswer(const GatewayCall&)>;
    using Log = std::function<void(const std::string&)>;

    PeerGateway(asio::io_context& io, const std::string& host, uint16_t port, Log log);
    ~PeerGateway();
    PeerGateway(const PeerGateway&) = delete;
    PeerGateway& operator=(const PeerGateway&) = delete;

    uint16_t port() const { return _listener.port(); }
    // The address the client posts to.
    std::string url() const;

    void setHandler(const std::string& method, Handler handler);
    // Shorthands: every call of the method gets this result, this fault, fails or is held.
    void answer(const std::string& method, rt::Value value);
    void fault(const std::string& method, const std::string& description = "refused");
    void failCalls(const std::string& method);
    void hold(const std::string& method);
    // Answers every held request by the handlers as they are now.
    void releaseHeld();
    size_t heldCount() const { return _held.size(); }

    // Every call in arrival order; those of one method.
    const std::vector<GatewayCall>& calls() const { return _calls; }
    std::vector<GatewayCall> calls(const std::string& method) const;
    size_t callCount(const std::string& method) const { return calls(method).size(); }
    // Requests that were no well-formed remoting packet.
    const std::vector<std::string>& faults() const { return _faults; }
    void clearRecords();

private:
    friend class GatewayConnection;
    struct Held {
        std::shared_ptr<GatewayConnection> connection;
        std::vector<GatewayCall> calls;
    };

    // A complete request: its calls are recorded and answered (or held).
    void onRequest(const std::shared_ptr<GatewayConnection>& connection, const std::string& body);
    void respond(const std::shared_ptr<GatewayConnection>& connection, const std::vector<GatewayCall>& calls);
    GatewayAnswer answerOf(const GatewayCall& call) const;
    void refuse(const std::shared_ptr<GatewayConnection>& connection, const std::string& fault);
    void log(const std::string& line) const;

    std::map<std::string, Handler> _handlers;
    std::vector<GatewayCall> _calls;
    std::vector<Held> _held;
    std::vector<std::string> _faults;
    Log _log;
    // Last, so its connections close before the records they report to go.
    HttpListener<GatewayConnection> _listener;
};

}  // namespace testpeer
