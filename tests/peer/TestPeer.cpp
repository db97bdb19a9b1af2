/*
 * Accepts client connections for two roles on one I/O context, verifies and records the frames
 * they send, and answers them through a handler table keyed by role and protocol id. Control runs
 * from the accept loop into a connection's callbacks, then to the frame check, which passes sound
 * frames to a handler. Handlers read the options as each request arrives, so changes made between
 * requests show in the next answer. Both roles share the expected frame counter and the record
 * lists. Handlers progress only while poll or run is executing.
 */
#include "peer/TestPeer.h"

#include <algorithm>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/ip/address.hpp>

#include "peer/PeerFrames.h"
#include "peer/Wire.h"
#include "runtime/codec/Json.h"

namespace testpeer {

TestPeer::TestPeer(PeerOptions options) : _options(std::move(options)) {
    // The ports must be set before listening, which binds to them and then stores the port really
    // bound.
    _entrance.port = _options.entrancePort;
    _game.port = _options.gamePort;
    listen(Role::Entrance);
    listen(Role::Game);
    installDefaults();
    _gateway = std::make_unique<PeerGateway>(_io, _options.host, _options.gatewayPort,
                                             [this](const std::string& line) { log(line); });
    _packages = std::make_unique<PeerPackages>(_io, _options.host, _options.packagePort,
                                               [this](const std::string& line) { log(line); });
    // Comes after the gateway is created, because it dereferences it.
    installGatewayDefaults();
}

TestPeer::~TestPeer() {
    // These two were given the I/O context and a log callback into this object, so they go first,
    // while both still exist.
    _gateway.reset();
    _packages.reset();
    for (Server* s : {&_entrance, &_game}) {
        if (s->acceptor) s->acceptor->close();
        for (auto& connection : s->connections) connection->abort();
    }
}

uint16_t TestPeer::port(Role role) const {
    return server(role).port;
}

void TestPeer::runClock() {
    // Calling this again restarts the count from the present server time.
    _clockOrigin.emplace(std::chrono::steady_clock::now(), _options.serverTimeMs);
}

// Computes the time from the origin instead of adding steps, so rounding does not build up: origin
// 1000000, 250 ms gone and a rate of 60 give 1015000. While the clock runs, a value written to
// serverTimeMs by hand is overwritten at the next tick, and a changed rate applies to the whole
// time since the origin.
void TestPeer::tickClock() {
    if (!_clockOrigin) return;
    const auto gone = std::chrono::steady_clock::now() - _clockOrigin->first;
    _options.serverTimeMs =
        _clockOrigin->second +
        uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(gone).count()) * _options.clockRate;
}

size_t TestPeer::poll() {
    tickClock();
    // A context that ran out of work counts as stopped, and poll would then return 0 without
    // running anything until it is restarted.
    _io.restart();
    return _io.poll();
}

void TestPeer::run() {
    _io.restart();
    // Keeps run from returning when nothing is pending, for example while neither role listens.
    auto work = asio::make_work_guard(_io);
    _io.run();
}

void TestPeer::stop() {
    _io.stop();
}

void TestPeer::listen(Role role) {
    Server& s = server(role);
    // Listening twice is harmless: the present acceptor stays.
    if (s.acceptor) return;
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address(_options.host), s.port);
    // The last argument asks for address reuse, so the port can be bound again soon after
    // stopListening.
    s.acceptor = std::make_unique<asio::ip::tcp::acceptor>(_io, endpoint, true);
    // A configured port of 0 lets the system choose; storing the choice lets port() report it and
    // a later listen take it again.
    s.port = s.acceptor->local_endpoint().port();
    accept(s);
}

// Stops new connects only; connections already accepted stay open.
void TestPeer::stopListening(Role role) {
    Server& s = server(role);
    if (!s.acceptor) return;
    s.acceptor->close();
    s.acceptor.reset();
}

void TestPeer::accept(Server& s) {
    // Each call accepts one connection and the handler arms the next. The raw acceptor pointer
    // serves only for comparison: an accept that completed just before the close arrives without
    // an error, and must not join a listener opened since.
    s.acceptor->async_accept(
        [this, &s, acceptor = s.acceptor.get()](const asio::error_code& error, asio::ip::tcp::socket socket) {
            // A handler of an acceptor closed by stopListening comes back aborted.
            if (error || s.acceptor.get() != acceptor) return;
            // Connections are not removed from the list, so the serial is also the index that
            // connection() takes, counted from 0 for each role.
            auto serial = static_cast<uint32_t>(s.connections.size());
            auto connection = std::make_shared<PeerConnection>(
                std::move(socket), s.role, serial,
                [this](PeerConnection& c, std::vector<uint8_t> bytes) { onFrame(c, std::move(bytes)); },
                [this](PeerConnection& c, const std::string& text) { fault(c, text); },
                [this](PeerConnection& c) {
                    // The flag is shared by both roles because the counter is: a drop on the
                    // entrance server also loosens the check of the next game frame.
                    _dropped = true;
                    log(std::string(roleName(c.role())) + "#" + std::to_string(c.serial()) + " dropped");
                });
            // Stored before it starts, so that latest() already finds it when its first frame is
            // handled.
            s.connections.push_back(connection);
            log(std::string(roleName(s.role)) + "#" + std::to_string(serial) + " accepted");
            connection->start();
            accept(s);
        });
}

void TestPeer::setHandler(Role role, uint16_t protocol, Handler handler) {
    _handlers[{role, protocol}] = std::move(handler);
}

// Builds the answer afresh without consulting the table, so a wrapper can still call it after
// replacing the installed one. Ids with no built-in answer give null.
TestPeer::Handler TestPeer::defaultHandler(Role role, uint16_t protocol) {
    using Member = void (TestPeer::*)(PeerConnection&, const ReceivedFrame&);
    Member member = nullptr;
    if (role == Role::Entrance && protocol == PeerFrames::ENTRANCE) member = &TestPeer::answerEntrance;
    if (role == Role::Game && protocol == PeerFrames::GAME_LOGIN) member = &TestPeer::answerGameLogin;
    if (role == Role::Game && protocol == PeerFrames::SELECT_CITY) member = &TestPeer::answerSelectCity;
    if (role == Role::Game && protocol == PeerFrames::SYSTEM) member = &TestPeer::answerSystem;
    if (!member) return nullptr;
    return [this, member](PeerConnection& c, const ReceivedFrame& f) { (this->*member)(c, f); };
}

// Returns a copy; null means either no entry or a silenced one.
TestPeer::Handler TestPeer::handler(Role role, uint16_t protocol) const {
    auto found = _handlers.find({role, protocol});
    return found == _handlers.end() ? nullptr : found->second;
}

void TestPeer::installDefaults() {
    // A new built-in answer must be added both here and in defaultHandler to be active from the
    // start.
    for (auto [role, protocol] : {std::pair{Role::Entrance, PeerFrames::ENTRANCE},
                                  {Role::Game, PeerFrames::GAME_LOGIN},
                                  {Role::Game, PeerFrames::SELECT_CITY},
                                  {Role::Game, PeerFrames::SYSTEM}})
        setHandler(role, protocol, defaultHandler(role, protocol));
}

rt::Value TestPeer::serverRecord() const {
    rt::Value record = rt::Value::object();
    record.set("id", "1");
    record.set("name", "Harrowgate Vale");
    record.set("entrance_ip", _options.host);
    // Uses the bound port, so the record is right only once the entrance role has listened.
    record.set("entrance_port", static_cast<uint32_t>(port(Role::Entrance)));
    record.set("belong_id", "1");
    record.set("is_suggestion", "Y");
    record.set("is_display", "1");
    record.set("status", 1);
    record.set("content", "");
    return record;
}

// Fixed answers are stored now, while those depending on options or ports are handlers that build
// their result at each call.
void TestPeer::installGatewayDefaults() {
    PeerGateway& g = *_gateway;
    g.answer("getImeiResult", 0);
    g.setHandler("getServerList", [this](const GatewayCall&) {
        // The list is sent as JSON text holding an array of one record, whereas
        // getGameRoleServerInfo sends the bare record.
        return GatewayAnswer::result(rt::Json::stringify(rt::Value::array({serverRecord()})));
    });
    g.setHandler("login", [this](const GatewayCall&) {
        return GatewayAnswer::result(
            rt::Value::array({true, _options.account.userName, _options.account.userPass}));
    });
    g.setHandler("getGameRoleServerInfo", [this](const GatewayCall&) {
        return GatewayAnswer::result(rt::Json::stringify(serverRecord()));
    });
    g.answer("getAnnouncementInfo", R"({"code":0})");
    g.setHandler("getVersion", [this](const GatewayCall&) { return GatewayAnswer::result(versionAnswer()); });
    g.answer("verification", rt::Value::array({1, "token"}));
    g.answer("register", 0);
}

std::string TestPeer::versionAnswer() const {
    const PeerVersions& v = _options.versions;
    rt::Value answer = rt::Value::object();
    answer.set("clientUrl", v.clientUrl);
    answer.set("clientVersion", v.clientVersion);
    answer.set("resourceUrl", _packages->url());
    answer.set("total_resource", v.resource);
    answer.set("resourceVersion", v.update);
    answer.set("static_table_version", v.cfg);
    answer.set("status", 1);
    answer.set("is_enforce_update", v.enforceUpdate);
    answer.set("ip_control", 0);
    answer.set("input_log", v.inputLog);
    // With no client type the key is left out altogether, not sent empty.
    if (!v.clientType.empty()) answer.set("client_type", v.clientType);
    return rt::Json::stringify(answer);
}

size_t TestPeer::connectionCount(Role role) const {
    return server(role).connections.size();
}

// An index past the end gives null; closed connections keep their places.
std::shared_ptr<PeerConnection> TestPeer::connection(Role role, size_t index) const {
    const auto& list = server(role).connections;
    return index < list.size() ? list[index] : nullptr;
}

std::shared_ptr<PeerConnection> TestPeer::latest(Role role) const {
    const auto& list = server(role).connections;
    return list.empty() ? nullptr : list.back();
}

// Looks at the newest connection only: if that one is closed, an older open one is not tried.
bool TestPeer::sendTo(Role role, std::vector<uint8_t> bytes) {
    auto c = latest(role);
    if (!c || !c->open()) return false;
    c->send(std::move(bytes));
    return true;
}

std::vector<ReceivedFrame> TestPeer::frames(Role role, uint16_t protocol) const {
    std::vector<ReceivedFrame> out;
    for (const auto& f : _frames)
        if (f.role == role && f.protocol == protocol) out.push_back(f);
    return out;
}

// Leaves the expected counter alone, so the next frame is still checked against the count so far;
// newClient resets that.
void TestPeer::clearRecords() {
    _frames.clear();
    _faults.clear();
}

void TestPeer::log(const std::string& line) const {
    if (_options.log) _options.log(line);
}

void TestPeer::fault(PeerConnection& connection, const std::string& text, ReceivedFrame* frame) {
    std::string line =
        std::string(roleName(connection.role())) + "#" + std::to_string(connection.serial()) + ": " + text;
    // The frame keeps the bare text, while the list and the log also name the connection. Faults
    // not tied to a frame pass null.
    if (frame) frame->fault = text;
    _faults.push_back(line);
    log("fault: " + line);
}

// Needs a whole frame of at least 12 bytes: length and protocol id take 4, counter and check value
// the last 8. In a 20-byte frame the body is bytes 4 to 11, the counter starts at 12 and the check
// value at 16.
void TestPeer::onFrame(PeerConnection& connection, std::vector<uint8_t> bytes) {
    tickClock();
    WireReader header(bytes);
    header.u16();
    ReceivedFrame frame;
    frame.role = connection.role();
    frame.connection = connection.serial();
    frame.protocol = header.u16();
    WireReader trailer(std::span<const uint8_t>(bytes).subspan(bytes.size() - 8));
    frame.counter = trailer.u32();
    frame.check = trailer.u32();
    // Moved only after both readers are done with the bytes.
    frame.bytes = std::move(bytes);

    // One counter for the whole client, across both servers and every connection: every frame the
    // client writes takes the next value. After an abortive drop frames may have been lost on the
    // way, so the count may go forward by more than one, but never repeat or go back.
    uint32_t expected = _expectedCounter ? *_expectedCounter : _options.firstCounter.value_or(frame.counter);
    // Reading the flag also clears it, so a drop excuses one frame only. With 10 expected, a
    // counter of 13 then passes, but 9 is still a fault.
    const bool mayHaveLost = std::exchange(_dropped, false);
    if (mayHaveLost && frame.counter > expected) expected = frame.counter;
    // Follows the received value even after a mismatch, so one gap gives one fault: expecting 5
    // and getting 7 is reported, and 8 then passes.
    _expectedCounter = frame.counter + 1;
    // Recorded before the checks, so faulty and unanswered frames appear in the list too.
    _frames.push_back(std::move(frame));
    const size_t index = _frames.size() - 1;
    ReceivedFrame& stored = _frames[index];
    log(std::string(roleName(stored.role)) + "#" + std::to_string(stored.connection) + " <- " +
        std::to_string(stored.protocol) + " (" + std::to_string(stored.bytes.size()) + " bytes, counter " +
        std::to_string(stored.counter) + ")");

    // The counter is judged first, and a frame gets at most one of these two faults.
    if (stored.counter != expected)
        fault(connection,
              "counter " + std::to_string(stored.counter) + ", expected " + std::to_string(expected),
              &stored);
    else if (stored.check != _options.check.checkValue(stored.protocol, stored.counter))
        fault(connection,
              "check value " + std::to_string(stored.check) + " of protocol " +
                  std::to_string(stored.protocol) + " is wrong",
              &stored);
    // A faulty frame never reaches a handler, whether or not the connection is aborted.
    if (!stored.fault.empty()) {
        if (_options.closeOnFault) connection.abort();
        return;
    }
    if (connection.closing()) {
        log("not answered on a closing connection: " + std::to_string(stored.protocol));
        return;
    }

    auto handler = _handlers.find({stored.role, stored.protocol});
    if (handler == _handlers.end() || !handler->second) {
        log("no answer to " + std::to_string(stored.protocol));
        return;
    }
    const ReceivedFrame copy = stored;  // a test's handler may clear the records while it runs
    // Handlers report a malformed body by throwing WireError, which becomes a fault here. Other
    // exceptions pass on to the caller of poll or run.
    try {
        handler->second(connection, copy);
    } catch (const WireError& error) {
        // If the handler cleared the records, the index is out of range and the fault goes only to
        // the list and the log.
        fault(connection, "protocol " + std::to_string(copy.protocol) + " body: " + error.what(),
              index < _frames.size() ? &_frames[index] : nullptr);
    }
}

void TestPeer::answerEntrance(PeerConnection& connection, const ReceivedFrame& frame) {
    // The request must have an empty body; anything in it is a fault, and no reply is sent.
    WireReader(frame.body()).expectEnd();
    connection.send(PeerFrames::entranceReply(_options.serverLine, _options.advertisedGameHost,
                                              _options.advertisedGamePort.value_or(port(Role::Game))));
    if (_options.closeEntranceAfterReply) connection.close();
}

void TestPeer::answerGameLogin(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    std::string userName = body.fixedStr(64);
    std::string userPass = body.fixedStr(128);
    body.expectEnd();
    const PeerAccount& account = _options.account;
    // Both must match exactly. A refusal is not recorded as a fault: the client gets the kick and
    // the connection closes.
    if (userName != account.userName || userPass != account.userPass) {
        log("login refused for \"" + userName + "\"");
        connection.send(PeerFrames::kick(PeerFrames::LOGIN_KICK, PeerFrames::KICK_PASSWORD_ERROR));
        connection.close();
        return;
    }
    // Belongs to this connection alone; the city and system answers check it before replying.
    connection.loggedIn = true;
    connection.send(PeerFrames::cityList(account));
}

void TestPeer::answerSelectCity(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    uint16_t action = body.u16();
    uint16_t result = body.u16();
    uint32_t cityId = body.u32();
    uint32_t reserved = body.u32();
    body.expectEnd();
    if (result != 0 || reserved != 0) throw WireError("result and reserved words must be 0");
    if (!connection.loggedIn) {
        fault(connection, "city selection before the login");
        return;
    }
    const auto& cities = _options.account.cities;
    auto city =
        std::find_if(cities.begin(), cities.end(), [&](const PeerCity& c) { return c.cityId == cityId; });
    // An unknown city is logged and gets no reply, but is not a fault.
    if (city == cities.end()) {
        log("no city " + std::to_string(cityId));
        return;
    }
    // Other actions pass the checks above and get no answer.
    if (action == 1) streamCity(connection, *city);
}

void TestPeer::streamCity(PeerConnection& connection, const PeerCity& city) {
    connection.send(PeerFrames::cityFullInfo(_options.account, city));
    // At least one building a page, since a step of 0 would keep the loop below from advancing.
    const size_t perPage = std::max<size_t>(_options.buildingsPerPage, 1);
    // With 45 buildings and 20 a page this sends pages of 20, 20 and 5. A city without buildings
    // gets no page, only the end message.
    for (size_t first = 0; first < city.buildings.size(); first += perPage) {
        auto begin = city.buildings.begin() + static_cast<std::ptrdiff_t>(first);
        auto end = city.buildings.begin() +
                   static_cast<std::ptrdiff_t>(std::min(first + perPage, city.buildings.size()));
        connection.send(PeerFrames::buildingPage({begin, end}));
    }
    connection.send(PeerFrames::buildingEnd());
}

void TestPeer::answerSystem(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    uint16_t action = body.u16();
    uint16_t result = body.u16();
    uint32_t reserved1 = body.u32();
    uint32_t reserved2 = body.u32();
    body.expectEnd();
    if (result != 0 || reserved1 != 0 || reserved2 != 0)
        throw WireError("result and reserved words must be 0");
    if (!connection.loggedIn) {
        fault(connection, "system message before the login");
        return;
    }
    // The time is current because onFrame ticks the clock before calling a handler. Any action but
    // 1 is echoed back with 0.
    connection.send(action == 1 ? PeerFrames::serverTime(_options.serverTimeMs)
                                : PeerFrames::systemReply(action, 0));
}

}  // namespace testpeer
