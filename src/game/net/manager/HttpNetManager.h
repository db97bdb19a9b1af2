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

namespace rt {
class AmfRemoting;
}

namespace game {

// The client's one link to the HTTP remoting gateway: each operation sends
// one remote call of the service "Sarnholt" and returns at once; its answer
// reaches the responder later, on the main thread. Calls are neither queued
// nor timed out here, and several may be outstanding.
//
// A call whose answer does not come back counts as a failure; every fourth
// failure in a row shows the dialog `tempWord231`, whose closing quits. Any
// answer that comes back, result or fault, starts the count again. The other
// failures reach the `failed` handler of the call's responder, so that its
// caller can offer another try.
class HttpNetManager {
public:
    static constexpr const char* CNAME = "Sarnholt";
    // Failures in a row that leave the app running; the next one ends it.
    static constexpr uint32_t MAX_SILENT_FAILURES = 3;

    using ResultHandler = std::function<void(const rt::Value& result)>;
    using FaultHandler = std::function<void(const rt::Value& fault)>;
    using FailedHandler = std::function<void()>;
    struct Responder {
        Responder(ResultHandler onResult = {}, FaultHandler onFault = {}, FailedHandler onFailed = {})
            : result(std::move(onResult)), fault(std::move(onFault)), failed(std::move(onFailed)) {}

        ResultHandler result;
        FaultHandler fault;
        // The answer did not come back, and the failure did not end the app.
        FailedHandler failed;
    };

    // The first call binds the connection to GameConfig::HTTP_URL as it is then.
    static HttpNetManager& getInstance();
    // Drops the connection and its calls; the next getInstance binds anew (tests).
    static void resetForTests();
    ~HttpNetManager();

    void imei(Responder responder, const std::string& userName);
    void getServerList(Responder responder);
    void login(Responder responder);
    void getGameRoleServerInfo(Responder responder);
    void announcementInfo(Responder responder, const std::string& beLong, const std::string& language);
    void getVersion(Responder responder);
    // `pwd` is the password's MD5 digest in hexadecimal text.
    void verification(const std::string& userName, const std::string& pwd, Responder responder);
    void veriRegister(const std::string& userName, const std::string& pwd, Responder responder);
    void getPayUserOrderInfo(Responder responder, const std::string& param, const std::string& channel);
    void pay(const std::string& json, const std::string& platform, Responder responder);
    void getStatus(const std::string& id, Responder responder);
    void getHistory(Responder responder);

    // Failed calls since the last answer or the last dialog.
    uint32_t failCount() const { return _failCount; }
    // The gateway address the connection is bound to.
    const std::string& url() const;
    size_t pendingCalls() const;

private:
    HttpNetManager();
    // GameConfig::PLATFORM_USERNAME, or "0.0" while it is empty.
    static std::string imeiID();
    void call(const std::string& method, Responder responder, std::vector<rt::Value> args);
    void onStatus(const rt::Event& event);
    // Counts a failure; true when it showed the ending dialog.
    bool callFailed();

    std::unique_ptr<rt::AmfRemoting> _connection;
    rt::ScopedListener _statusListener;
    uint32_t _failCount = 0;
    // The `failed` handlers of the calls in flight, by call number.
    std::map<uint32_t, FailedHandler> _failedHandlers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
