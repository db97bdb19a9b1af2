#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"

namespace rt {

// A remoting gateway connection: each `call` posts one AMF remoting packet
// (content type "application/x-amf") whose message targets the remote method
// and carries a response URI "/1", "/2"... of its own; the answer's
// "/n/onResult" message goes to that call's result handler and "/n/onStatus"
// to its fault handler. Any number of calls may be in flight.
//
// A call whose answer does not come back (HTTP error, time-out, an answer that
// cannot be decoded or holds nothing for it) runs neither handler: the
// connection dispatches "netStatus" with an object {code:
// "NetConnection.Call.Failed", level: "error", description, details (the
// gateway address), call (the number `call` returned)} as data. Handlers and events run from
// `Network::poll()`; any of them may destroy the connection.
class AmfRemoting : public EventDispatcher {
public:
    static inline const std::string NET_STATUS = "netStatus";
    static inline const std::string CALL_FAILED = "NetConnection.Call.Failed";
    static inline const std::string CONTENT_TYPE = "application/x-amf";

    using ResultHandler = std::function<void(const Value& result)>;
    using FaultHandler = std::function<void(const Value& fault)>;

    AmfRemoting();
    // Drops the calls in flight; none of their handlers runs.
    ~AmfRemoting() override;

    // Sets the gateway address for the calls made from now on.
    void connect(std::string url);
    const std::string& uri() const { return _url; }

    // Returns the call's number, unique for the connection. Throws
    // std::logic_error before `connect`.
    uint32_t call(const std::string& method, ResultHandler result, FaultHandler fault,
                  std::vector<Value> args);
    template <typename... Args>
    uint32_t call(const std::string& method, ResultHandler result, FaultHandler fault, Args&&... args) {
        std::vector<Value> list;
        list.reserve(sizeof...(Args));
        (list.emplace_back(std::forward<Args>(args)), ...);
        return call(method, std::move(result), std::move(fault), std::move(list));
    }

    // Drops the calls in flight without running their handlers.
    void close();
    size_t pendingCalls() const { return _calls.size(); }

    // The packet version: 3 (the default) carries values in AMF 3 inside the
    // AMF 0 envelope, 0 carries them in AMF 0.
    uint16_t objectEncoding() const { return _objectEncoding; }
    void setObjectEncoding(uint16_t encoding);
    // A call fails once no byte of it has moved for this long (0: never).
    int64_t timeout() const { return _timeoutMs; }
    void setTimeout(int64_t ms);
    // A call fails once it has taken this long in all, so that an answer
    // trickling in a byte at a time cannot hold it for ever (0: never).
    static constexpr int64_t DEFAULT_TOTAL_TIMEOUT_MS = 120000;
    int64_t totalTimeout() const { return _totalTimeoutMs; }
    void setTotalTimeout(int64_t ms);

private:
    struct PendingCall {
        ResultHandler result;
        FaultHandler fault;
        std::string url;
    };

    void onAnswer(uint32_t index, const HttpResponse& response);
    // Runs one answer message's handler; false when the connection was destroyed by it.
    bool deliver(const std::string& target, const Value& body);
    void fail(uint32_t index, const std::string& description);

    std::unique_ptr<HttpClient> _http = std::make_unique<HttpClient>();
    std::string _url;
    uint32_t _nextIndex = 1;
    uint16_t _objectEncoding = 3;
    int64_t _timeoutMs = 60000;
    int64_t _totalTimeoutMs = DEFAULT_TOTAL_TIMEOUT_MS;
    std::map<uint32_t, PendingCall> _calls;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rt
