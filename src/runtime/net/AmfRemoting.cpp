/*
 * Sends each remote call as its own HTTP post and matches answers to calls by number. call() files
 * the handlers in _calls; onAnswer() decodes the response and gives each message to deliver(),
 * while failures end in fail(). Both remove the entry before running outside code, so a call is
 * settled at most once. That outside code may destroy the connection, so no member may be touched
 * afterwards without a check.
 */
#include "runtime/net/AmfRemoting.h"

#include <charconv>
#include <stdexcept>

#include "runtime/app/Log.h"
#include "runtime/codec/AmfPacket.h"
#include "runtime/codec/DecodeError.h"

namespace rt {

namespace {

// "/12/onResult" -> 12 and true; "/12/onStatus" -> 12 and false.
bool parseAnswerTarget(const std::string& target, uint32_t& index, bool& isResult) {
    if (target.size() < 2 || target[0] != '/') return false;
    const char* begin = target.data() + 1;
    const char* end = target.data() + target.size();
    auto [next, ec] = std::from_chars(begin, end, index);
    // A number too big for 32 bits fails here as well: "/4294967296/onResult" is no valid target.
    if (ec != std::errc() || next == begin) return false;
    std::string_view rest(next, static_cast<size_t>(end - next));
    if (rest == "/onResult") {
        isResult = true;
        return true;
    }
    if (rest == "/onStatus") {
        isResult = false;
        return true;
    }
    return false;
}

}  // namespace

AmfRemoting::AmfRemoting() = default;

AmfRemoting::~AmfRemoting() {
    _http->cancelAll();
}

void AmfRemoting::connect(std::string url) {
    _url = std::move(url);
}

void AmfRemoting::setObjectEncoding(uint16_t encoding) {
    if (encoding != 0 && encoding != 3) throw std::invalid_argument("object encoding must be 0 or 3");
    _objectEncoding = encoding;
}

void AmfRemoting::setTimeout(int64_t ms) {
    if (ms < 0) throw std::invalid_argument("negative time-out");
    _timeoutMs = ms;
}

void AmfRemoting::setTotalTimeout(int64_t ms) {
    if (ms < 0) throw std::invalid_argument("negative time-out");
    _totalTimeoutMs = ms;
}

uint32_t AmfRemoting::call(const std::string& method, ResultHandler result, FaultHandler fault,
                           std::vector<Value> args) {
    if (_url.empty()) throw std::logic_error("AmfRemoting::call before connect");
    const uint32_t index = _nextIndex;
    AmfPacket packet;
    packet.version = _objectEncoding;
    packet.messages.push_back(AmfMessage{method, "/" + std::to_string(index), Value::array(std::move(args))});

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = _url;
    request.headers.emplace_back("Content-Type", CONTENT_TYPE);
    request.body = packet.encode();
    request.timeoutMs = _timeoutMs;
    request.totalTimeoutMs = _totalTimeoutMs;
    // The number is used up only after encoding, so an exception from encode() leaves neither a
    // gap nor a pending entry.
    ++_nextIndex;
    // The HTTP client belongs to this connection, so its callbacks end with it.
    _http->send(std::move(request),
                [this, index](const HttpResponse& response) { onAnswer(index, response); });
    // The entry is filed after send(), which relies on answers arriving later, from
    // Network::poll(). The address is kept per call because connect() may change _url while the
    // call is in flight.
    _calls[index] = PendingCall{std::move(result), std::move(fault), _url};
    return index;
}

void AmfRemoting::close() {
    _calls.clear();
    _http->cancelAll();
}

void AmfRemoting::onAnswer(uint32_t index, const HttpResponse& response) {
    if (!response.ok()) return fail(index, response.errorText);
    if (response.status != 200) return fail(index, "HTTP status " + std::to_string(response.status));
    AmfPacket packet;
    try {
        packet = AmfPacket::decode(response.body);
    } catch (const DecodeError& error) {
        return fail(index, std::string("undecodable answer: ") + error.what());
    }
    // An answer may carry the messages of several calls.
    for (const auto& message : packet.messages) {
        // False means a handler destroyed this connection, so the remaining messages are dropped
        // and _calls is not read again.
        if (!deliver(message.targetUri, message.body)) return;
    }
    // A handler that called close() has emptied _calls, and then no failure is reported.
    if (_calls.count(index)) fail(index, "the answer holds nothing for /" + std::to_string(index));
}

bool AmfRemoting::deliver(const std::string& target, const Value& body) {
    uint32_t index = 0;
    bool isResult = false;
    if (!parseAnswerTarget(target, index, isResult)) {
        traceErrorf("remoting answer with an unknown target \"{}\" ignored", target);
        return true;
    }
    auto it = _calls.find(index);
    if (it == _calls.end()) {
        traceErrorf("remoting answer for /{}, which is not in flight, ignored", index);
        return true;
    }
    // Taking the entry out first lets the handler use call() or close() freely, and a second
    // message for the same number is ignored.
    PendingCall call = std::move(it->second);
    _calls.erase(it);
    // The connection holds the only shared pointer to this flag, so the weak one expires with it
    // and can be tested without touching a member.
    std::weak_ptr<bool> alive = _alive;
    if (isResult && call.result) call.result(body);
    if (!isResult && call.fault) call.fault(body);
    return !alive.expired();
}

void AmfRemoting::fail(uint32_t index, const std::string& description) {
    auto it = _calls.find(index);
    if (it == _calls.end()) return;
    const std::string url = std::move(it->second.url);
    _calls.erase(it);
    traceErrorf("remoting call /{} to {} failed: {}", index, url, description);
    Value info = Value::object();
    info.set("code", CALL_FAILED);
    info.set("level", "error");
    info.set("description", description);
    info.set("details", url);
    info.set("call", index);
    // This stays the last step, because a listener may destroy the connection.
    dispatchEventWith(NET_STATUS, false, info);
}

}  // namespace rt
