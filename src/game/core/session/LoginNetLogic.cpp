/*
 * Drives the sign-in from the gateway's HTTP calls to the two server connections. Gateway answers
 * come back to handlers here, which store results in GameConfig or LoginData and report by bus
 * event, dialog or log. Opening the entrance leads to request 101, whose reply closes the entrance
 * and opens the game connection, which then sends request 1001. The order matters: a server must
 * be in use before the entrance opens, and the gateway login must have filled in the game account
 * before request 1001.
 */
#include "game/core/session/LoginNetLogic.h"

#include <memory>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/net/SocketCode.h"
#include "game/common/LocalStore.h"
#include "game/core/session/EntranceSocket.h"
#include "game/core/session/GameSocket.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/core/session/SocketErrors.h"
#include "game/data/type/EventType.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/ServerAddress.h"
#include "game/net/manager/HttpNetManager.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/LoginAlert.h"
#include "game/net/session/LoginData.h"
#include "game/net/session/LoginGameServer.h"
#include "game/net/session/LoginSelectCity.h"
#include "game/net/session/PusherConfig.h"
#include "game/net/session/ServerRecord.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Json.h"
#include "runtime/codec/Md5.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/TcpSocket.h"

namespace game {

namespace {

using engine::GameConfig;

constexpr double kMoveDelayMs = 3000;

// The instance is built on first use; after resetForTests empties this slot, the next getInstance
// builds a fresh one.
std::unique_ptr<LoginNetLogic>& slot() {
    static std::unique_ptr<LoginNetLogic> instance;
    return instance;
}

// Without a bus the event is dropped silently, and the step it announces goes unheard.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// The reason travels as the event's data, so listeners can tell "login", "verification" and
// "name&password" apart.
void loginFailed(const std::string& reason) {
    dispatch(EventType::LOGIN_PLATFORM_LOGIN_FAILED, reason);
}

// A step's call that did not come back: the player may try again.
void gatewayUnreached() {
    dispatch(EventType::LOGIN_PLATFORM_LOGIN_FAILED, std::string(LoginNetLogic::GATEWAY_UNREACHED));
}

// The gateway's answers come back to whichever instance is current then.
HttpNetManager::Responder responder(void (LoginNetLogic::*onResult)(const rt::Value&),
                                    std::function<void()> onFault,
                                    HttpNetManager::FailedHandler onFailed = gatewayUnreached) {
    // The handlers stand in the order result, fault, failed. The fault's value is discarded, so a
    // caller's fault handler learns only that the call was refused, not why.
    return {[onResult](const rt::Value& answer) { (LoginNetLogic::getInstance().*onResult)(answer); },
            [onFault = std::move(onFault)](const rt::Value&) { onFault(); }, std::move(onFailed)};
}

// Gives a new connection its frame splitter, which hands every frame to the reply registry.
void attachCode(engine::BaseSocket& socket) {
    // Each connection gets its own splitter, so a partly received frame does not carry over from
    // the connection before it.
    auto code = std::make_shared<engine::SocketCode>();
    code->setDecodePackageFun(
        [](rt::ByteArray& frame) { ReceiveActionManger::getInstance().receiveMsg(frame); });
    socket.setCode(code);
}

void drop(std::shared_ptr<engine::BaseSocket>& holder) {
    // Emptied first, so that code reached from the disposal sees no connection.
    std::shared_ptr<engine::BaseSocket> socket;
    socket.swap(holder);
    // The local pointer keeps the socket alive through its disposal, although the holder is
    // already empty. An empty holder makes this a no-op, so dropping twice does no harm.
    if (socket) socket->dispose();
}

void selectCity(uint32_t action, uint32_t cityId) {
    LoginSelectCitySendVo vo;
    vo.action = action;
    vo.cityId = cityId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

LoginNetLogic& LoginNetLogic::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new LoginNetLogic());
    return *instance;
}

void LoginNetLogic::resetForTests() {
    slot().reset();
}

void LoginNetLogic::enrollWithPlatform() {
    // The hook looks up the instance when it is called, so it still works after resetForTests has
    // replaced the instance.
    Platform::imeiHook = [](const std::string& userName) { getInstance().imei(userName); };
}

LoginNetLogic::LoginNetLogic() = default;

LoginNetLogic::~LoginNetLogic() = default;

void LoginNetLogic::useServer(const rt::Value& record) {
    // The whole record is kept besides its address, because onLoginResult saves it for the
    // account.
    currentServerObj = record;
    GameConfig::SERVER_ID = ServerRecord::id(record);
    GameConfig::SERVER_IP = ServerRecord::entranceIp(record);
    GameConfig::SERVER_PORT = ServerRecord::entrancePort(record);
}

void LoginNetLogic::imei(const std::string& userName) {
    HttpNetManager::getInstance().imei(
        responder(&LoginNetLogic::onImeiResult, [] { LoginAlert::showExit("get imei falut!"); }), userName);
}

void LoginNetLogic::onImeiResult(const rt::Value& answer) {
    LoginData& flags = LoginData::getInstance();
    // An answer of 0 sets the flag and an answer of 5 clears it; an answer without a value leaves
    // the flag as it was.
    if (GatewayValues::hasValue(answer)) flags.imei = GatewayValues::toUnsigned(answer) == 0;
    // Sent even when the answer held no value, but only while isSdking is set; otherwise the step
    // ends with the flag alone.
    if (flags.isSdking) dispatch(EventType::LOGIN_PLATFORM_LOGIN_SUCCESS);
}

void LoginNetLogic::getServerList() {
    HttpNetManager::getInstance().getServerList(responder(&LoginNetLogic::onServerList, [] {
        rt::traceError("the gateway refused the server list");
        LoginAlert::showExit(languageText("requestServerInfoDefeated"));
    }));
}

void LoginNetLogic::onServerList(const rt::Value& answer) {
    auto list = GatewayValues::parseJson(answer, "server list");
    // An answer that gives no JSON value and one that gives something other than a list end in the
    // same dialog, with the stored list untouched.
    if (list && !list->isArray()) {
        rt::traceError("the gateway's server list is not a list");
        list.reset();
    }
    if (!list) {
        LoginAlert::showExit(languageText("requestServerInfoDefeated"));
        return;
    }
    GameConfig::SERVER_LIST = *list;
    const std::vector<rt::Value>& records = list->asArray()->dense;
    // The first record speaks for the whole list. An empty list keeps the earlier value and still
    // counts as a success.
    if (!records.empty()) GameConfig::GAME_BELONG = ServerRecord::belongId(records.front());
    // The suggestion is one of this list's servers: an earlier list (another account's, perhaps)
    // may name a server this one does not hold.
    _suggestionLoginObj = rt::Value();
    // The loop runs to the end, so the last match wins: if the first and third of three records
    // are both suggested and displayed, the third is kept. Without a match the suggestion stays
    // undefined.
    for (const rt::Value& record : records)
        if (ServerRecord::isSuggestion(record) && ServerRecord::isDisplay(record))
            _suggestionLoginObj = record;
    dispatch(EventType::LOGIN_INIT_SUCCESS);
}

void LoginNetLogic::httpLogin() {
    HttpNetManager::getInstance().login(
        responder(&LoginNetLogic::onLoginResult, [] { LoginNetLogic::getInstance().onLoginFault(); }));
}

void LoginNetLogic::onLoginResult(const rt::Value& answer) {
    // A truthy first entry means the login was accepted; the next two are the game account's name
    // and password. A refusal found here leaves the account's remembered server in place, while
    // onLoginFault deletes it.
    if (!answer.isArray() || !GatewayValues::truthy(answer[0])) {
        rt::traceError("the gateway refused the login");
        loginFailed("login");
        return;
    }
    const std::string& account = GameConfig::PLATFORM_USERNAME;
    // With no server record in use, null is stored in place of a server remembered earlier. The
    // key is the platform account, not the game account filled in below.
    if (!account.empty())
        LocalStore::put(account,
                        ServerRecord::isRecord(currentServerObj) ? currentServerObj : rt::Value::null());
    GameConfig::GAME_USERNAME = GatewayValues::text(answer[1]);
    GameConfig::GAME_USERPASS = GatewayValues::text(answer[2]);
    // Called once the game account is stored, so code reached from here can already read it from
    // GameConfig.
    PlatformManager::getInstance().sdkInfoResult(answer);
    PusherFecade::getInstance().setup();
}

void LoginNetLogic::onLoginFault() {
    rt::traceError("the gateway login call failed");
    const std::string& account = GameConfig::PLATFORM_USERNAME;
    // The remembered server may be what the gateway refused: the next sign-in preselects afresh.
    if (!account.empty() && LocalStore::has(account)) LocalStore::del(account);
    loginFailed("login");
}

void LoginNetLogic::getGameRoleServerInfo() {
    HttpNetManager::getInstance().getGameRoleServerInfo(
        responder(&LoginNetLogic::onServerInfo, [] { LoginNetLogic::getInstance().onServerInfoFault(); }));
}

void LoginNetLogic::onServerInfo(const rt::Value& answer) {
    // An answer without a value, one that does not parse and one that is no server record all
    // leave this empty and end in onServerInfoFault, before GameConfig changes.
    std::optional<rt::Value> record;
    if (!GatewayValues::hasValue(answer))
        rt::traceError("the gateway's server state answer holds nothing");
    else
        record = GatewayValues::parseJson(answer, "server state");
    if (record && !ServerRecord::isRecord(*record)) {
        rt::traceError("the gateway's server state is not a server record");
        record.reset();
    }
    if (!record) {
        onServerInfoFault();
        return;
    }
    // Done before the check for a closed server, so a server under maintenance becomes the server
    // in use too.
    useServer(*record);
    GameConfig::GAME_BELONG = ServerRecord::belongId(*record);
    // A reported status of 0 closes the server unless CLIENT_CHECKING is set; CLIENT_CLOSED closes
    // it regardless. So status 0 with CLIENT_CHECKING set and CLIENT_CLOSED unset goes on, as does
    // a record without a status when CLIENT_CLOSED is unset.
    const bool closed = (ServerRecord::hasStatus(*record) && ServerRecord::status(*record) == 0 &&
                         !PusherConfig::CLIENT_CHECKING) ||
                        PusherConfig::CLIENT_CLOSED;
    if (closed) {
        std::string text = ServerRecord::content(*record);
        LoginAlert::showExit(text.empty() ? languageText("serverMaintain") : text);
        // No bus event follows for a closed server: the dialog is where this step ends.
        return;
    }
    dispatch(EventType::LOGIN_GET_GAMESERVER_INFO_SUCCESS);
}

// Serves both a refused call and an unusable answer, so listeners see the same failure for either.
void LoginNetLogic::onServerInfoFault() {
    LoginAlert::showExit("getGameRoleServerInfoFault!");
    dispatch(EventType::LOGIN_GET_GAMESERVER_INFO_FAILED);
}

void LoginNetLogic::qvVerification(const std::string& userName, const std::string& userPass) {
    // The last handler replaces the default one, so a call that does not come back reports
    // "verification" here instead of GATEWAY_UNREACHED.
    HttpNetManager::getInstance().verification(userName, userPass,
                                               responder(
                                                   &LoginNetLogic::onVerification,
                                                   [] {
                                                       rt::traceError("the verification call failed");
                                                       loginFailed("verification");
                                                   },
                                                   [] { loginFailed("verification"); }));
}

void LoginNetLogic::onVerification(const rt::Value& answer) {
    if (!answer.isArray()) {
        rt::traceError("the gateway's verification answer is not a list");
        loginFailed("verification");
        return;
    }
    // Zero in the first entry means the name or password was rejected, which gets a reason of its
    // own, apart from an unreadable answer.
    if (GatewayValues::equalsZero(answer[0])) {
        loginFailed("name&password");
        return;
    }
    // Only the password comes from the answer; PLATFORM_USERNAME must already be set, because the
    // login data below is built from both.
    GameConfig::PLATFORM_USERPASS = GatewayValues::text(answer[1]);
    rt::Value data = rt::Value::object();
    data.set("username", GameConfig::PLATFORM_USERNAME);
    data.set("password", GameConfig::PLATFORM_USERPASS);
    GameConfig::PLATFORM_LOGIN_DATA = rt::Json::stringify(data);
    dispatch(EventType::LOGIN_PLATFORM_LOGIN_SUCCESS);
}

void LoginNetLogic::qvCheckRigsiter(const rt::Value& obj) {
    // Kept for onRegister, since the gateway's answer is only a code and the success event has to
    // name the account.
    _registerAccount = GatewayValues::text(obj["account"]);
    // The empty last handler replaces the default, which would announce a failed platform login
    // for what was only a registration.
    HttpNetManager::getInstance().veriRegister(
        _registerAccount, rt::Md5::hex(GatewayValues::text(obj["password"])),
        responder(
            &LoginNetLogic::onRegister, [] { rt::traceError("the registration call failed"); }, [] {}));
}

void LoginNetLogic::onRegister(const rt::Value& answer) {
    static const char* const kRefusals[] = {"account taken", "bad account name", "bad password",
                                            "registration failed", "server busy"};
    // An answer that is neither number nor text becomes 99, which lies beyond the five known
    // refusals and so is logged as unknown.
    const uint32_t code = answer.isNumber() || answer.isString() ? GatewayValues::toUnsigned(answer) : 99;
    if (code == 0) {
        rt::trace("registration: the account is registered");
        rt::Value account = rt::Value::object();
        account.set("account", _registerAccount);
        dispatch(EventType::REGISTER_SUCCESS, account);
        return;
    }
    // Codes 1 to 5 map to entries 0 to 4, so code 3 gives "bad password". Code 0 has already
    // returned, so the subtraction cannot wrap. Refusals are logged and send no event.
    if (code <= std::size(kRefusals))
        rt::traceWarnf("registration refused: {}", kRefusals[code - 1]);
    else
        rt::traceErrorf("unknown registration answer {}", answer.toText());
}

void LoginNetLogic::gotoOtherServer(const std::string& id, const std::string& ip, uint32_t port) {
    GameConfig::SERVER_ID = id;
    GameConfig::SERVER_IP = ip;
    GameConfig::SERVER_PORT = port;
    disconnectEntranceServer();
    disconnectGameServer();
    _moveTimer = std::make_unique<rt::Timer>(kMoveDelayMs, 1);
    // The address is read when the timer fires, so the connection goes to whatever entrance
    // GameConfig names by then.
    _moveTimer->addEventListener(
        rt::Timer::TIMER, [](rt::Event&) { LoginNetLogic::getInstance().connectionToEntranceServer(); });
    _moveTimer->start();
}

void LoginNetLogic::connectionToEntranceServer() {
    disconnectEntranceServer();
    const std::string& host = engine::GameConfig::SERVER_IP;
    const uint32_t port = engine::GameConfig::SERVER_PORT;
    // The gateway's record names the entrance: an address that cannot be a server fails as a refused
    // connection does, where the socket would refuse the connect by throwing.
    if (!ServerAddress::isPlausible(host, port)) {
        // Builds the event a failed connect would bring, so that SocketErrors opens the dialog or,
        // during a reconnection, counts a failed attempt. The text must be a std::string, the type
        // SocketErrors looks for in the event's data.
        rt::Event refused(
            rt::TcpSocket::IO_ERROR, false,
            std::string("no usable entrance address \"" + host + "\" port " + std::to_string(port)));
        SocketErrors::ioError(EntranceSocket::NAME, "tempWord225", refused);
        return;
    }
    auto socket = std::make_shared<EntranceSocket>();
    attachCode(*socket);
    // The splitter is attached and the holder filled before the connect: request 101 is sent
    // through this holder as soon as the connection stands, and its reply needs the splitter.
    CommonNet::ENTRANCE_SOCKET = socket;
    socket->connect(engine::GameConfig::SERVER_IP, engine::GameConfig::SERVER_PORT);
}

void LoginNetLogic::disconnectEntranceServer() {
    drop(CommonNet::ENTRANCE_SOCKET);
}

void LoginNetLogic::closeEntranceServerAndConnectGameServer() {
    disconnectEntranceServer();
    connectionToGameServer();
}

void LoginNetLogic::connectionToGameServer() {
    disconnectGameServer();
    auto socket = std::make_shared<GameSocket>();
    attachCode(*socket);
    CommonNet::GAME_SOCKET = socket;
    // No check of the address here: the 101 reply's handler refuses an unusable one before storing
    // it.
    socket->connect(engine::GameConfig::GAME_SERVER_IP, engine::GameConfig::GAME_SERVER_PORT);
}

void LoginNetLogic::disconnectGameServer() {
    drop(CommonNet::GAME_SOCKET);
}

void LoginNetLogic::reconnectionToServer() {
    disconnectEntranceServer();
    // Opening the entrance drops only the old entrance connection; without this line the old game
    // connection would stay until the next 101 reply.
    disconnectGameServer();
    connectionToEntranceServer();
}

void LoginNetLogic::loginToEntranceServer() {
    LoginEntranceServerSendVo vo;
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Needs the account that onLoginResult stored. A reconnection sends the same name and password
// again, without a new gateway login.
void LoginNetLogic::loginToGameServer() {
    LoginGameServerSendVo vo;
    vo.userName = engine::GameConfig::GAME_USERNAME;
    vo.userPass = engine::GameConfig::GAME_USERPASS;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void LoginNetLogic::loginSelectCity(uint32_t cityId) {
    selectCity(LoginSelectCitySendVo::ACTION_SELECT, cityId);
}

// Uses the same request as a selection; only the action tells the two apart.
void LoginNetLogic::loginRemoveCity(uint32_t cityId) {
    selectCity(LoginSelectCitySendVo::ACTION_REMOVE, cityId);
}

}  // namespace game
