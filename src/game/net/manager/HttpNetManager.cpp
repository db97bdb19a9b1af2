/*
 * Sends each gateway operation through one private `call`, which wraps the responder's handlers so
 * that an answer first clears the failure count. Failures arrive separately, as status events of
 * the connection, and are matched to their call by number. Both paths share the count and the map
 * of `failed` handlers. The public operations only choose a remote method and the order of its
 * arguments.
 */
#include "game/net/manager/HttpNetManager.h"

#include "engine/core/GameConfig.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/LoginAlert.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/app/Log.h"
#include "runtime/net/AmfRemoting.h"

namespace game {

namespace {

using engine::GameConfig;

// Holding the pointer inside a function creates it on first use; `resetForTests` can empty it and
// `getInstance` fill it again.
std::unique_ptr<HttpNetManager>& slot() {
    static std::unique_ptr<HttpNetManager> instance;
    return instance;
}

}  // namespace

HttpNetManager& HttpNetManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new HttpNetManager());
    return *instance;
}

void HttpNetManager::resetForTests() {
    slot().reset();
}

HttpNetManager::HttpNetManager() : _connection(std::make_unique<rt::AmfRemoting>()) {
    _connection->connect(GameConfig::HTTP_URL);
    _statusListener = _connection->addEventListener(rt::AmfRemoting::NET_STATUS,
                                                    [this](rt::Event& event) { onStatus(event); });
}

// Defined here, where `rt::AmfRemoting` is a complete type, as the `unique_ptr` needs for deleting
// it; the header only declares that class.
HttpNetManager::~HttpNetManager() = default;

const std::string& HttpNetManager::url() const {
    return _connection->uri();
}

size_t HttpNetManager::pendingCalls() const {
    return _connection->pendingCalls();
}

std::string HttpNetManager::imeiID() {
    return GameConfig::PLATFORM_USERNAME.empty() ? "0.0" : GameConfig::PLATFORM_USERNAME;
}

void HttpNetManager::call(const std::string& method, Responder responder, std::vector<rt::Value> args) {
    // Without an address the call counts as a failure at once, and `failed` runs before `call`
    // returns.
    if (_connection->uri().empty()) {
        rt::traceErrorf("gateway call {} not sent: no gateway address is set", method);
        if (!callFailed() && responder.failed) responder.failed();
        return;
    }
    // An answer that comes back shows that the gateway is reachable.
    std::weak_ptr<bool> alive = _alive;
    // The call number is known only when the connection's `call` returns, after the handlers below
    // have been built, so they share a cell that is filled afterwards.
    auto number = std::make_shared<uint32_t>(0);
    // Once the manager is gone, the expired `alive` stops this from touching its members; the
    // caller's own handler still runs.
    auto answered = [this, alive, number] {
        if (alive.expired()) return;
        _failCount = 0;
        _failedHandlers.erase(*number);
    };
    *number = _connection->call(
        std::string(CNAME) + "." + method,
        [answered, handler = std::move(responder.result)](const rt::Value& result) {
            // The bookkeeping comes first, so a handler that starts another call finds the failure
            // count already at 0.
            answered();
            if (handler) handler(result);
        },
        [answered, handler = std::move(responder.fault)](const rt::Value& fault) {
            answered();
            if (handler) handler(fault);
        },
        std::move(args));
    // Stored after the call is made, which relies on answers coming later: one delivered inside
    // the connection's `call` would erase number 0 and leave this entry behind.
    if (responder.failed) _failedHandlers[*number] = std::move(responder.failed);
}

// Statuses other than a failed call are only traced; an event without data reads as an empty code.
void HttpNetManager::onStatus(const rt::Event& event) {
    const auto* info = event.dataAs<rt::Value>();
    const std::string code = info ? (*info)["code"].toText() : std::string();
    if (code != rt::AmfRemoting::CALL_FAILED) {
        rt::tracef("gateway status {}", code);
        return;
    }
    // The handler is moved out and its entry erased before it runs, because it may start a new
    // call that changes the map.
    FailedHandler failed;
    if (auto it = _failedHandlers.find(static_cast<uint32_t>((*info)["call"].asInt()));
        it != _failedHandlers.end()) {
        failed = std::move(it->second);
        _failedHandlers.erase(it);
    }
    // The failure is counted even when the call has no `failed` handler; when the dialog is shown,
    // the handler is dropped without running.
    if (!callFailed() && failed) failed();
}

// The first three failures raise the count to 1, 2 and 3 and return false. The fourth finds 3,
// sets the count back to 0, shows the dialog and returns true.
bool HttpNetManager::callFailed() {
    if (_failCount < MAX_SILENT_FAILURES) {
        ++_failCount;
        return false;
    }
    _failCount = 0;
    LoginAlert::showExit(languageText("tempWord231"));
    return true;
}

void HttpNetManager::imei(Responder responder, const std::string& userName) {
    call("getImeiResult", std::move(responder), {userName});
}

void HttpNetManager::getServerList(Responder responder) {
    call("getServerList", std::move(responder), {imeiID(), GameConfig::OS, "1"});
}

// The gateway gets these arguments by position, so their order is part of the call; the same holds
// for the other operations.
void HttpNetManager::login(Responder responder) {
    call("login", std::move(responder),
         {GameConfig::PLATFORM_LOGIN_DATA, GameConfig::SERVER_ID, GameConfig::PLATFORM, GameConfig::CHANNEL,
          GameConfig::OS, imeiID()});
}

void HttpNetManager::getGameRoleServerInfo(Responder responder) {
    call("getGameRoleServerInfo", std::move(responder),
         {GameConfig::PLATFORM, GameConfig::GAME_USERNAME, PusherConfig::CLIENT_AUDIT});
}

void HttpNetManager::announcementInfo(Responder responder, const std::string& beLong,
                                      const std::string& language) {
    call("getAnnouncementInfo", std::move(responder), {beLong, language});
}

void HttpNetManager::getVersion(Responder responder) {
    call("getVersion", std::move(responder), {GameConfig::PLATFORM, GameConfig::OS, imeiID()});
}

void HttpNetManager::verification(const std::string& userName, const std::string& pwd, Responder responder) {
    call("verification", std::move(responder), {userName, pwd, GameConfig::PLATFORM});
}

// The remote method is named `register`, a reserved word in C++, so this method cannot share its
// name.
void HttpNetManager::veriRegister(const std::string& userName, const std::string& pwd, Responder responder) {
    call("register", std::move(responder), {userName, pwd, GameConfig::PLATFORM, GameConfig::CHANNEL});
}

void HttpNetManager::getPayUserOrderInfo(Responder responder, const std::string& param,
                                         const std::string& channel) {
    call("GetCreateOrder", std::move(responder), {param, channel});
}

void HttpNetManager::pay(const std::string& json, const std::string& platform, Responder responder) {
    call("pay", std::move(responder), {json, platform});
}

void HttpNetManager::getStatus(const std::string& id, Responder responder) {
    call("getPayResult", std::move(responder), {id});
}

// Sends the user name as it stands, so an empty one stays empty here, without the "0.0" that
// `imeiID` puts in its place.
void HttpNetManager::getHistory(Responder responder) {
    call("getAllOrderInfo", std::move(responder), {GameConfig::PLATFORM_USERNAME});
}

}  // namespace game
