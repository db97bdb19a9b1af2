/*
 * Handles the server's notice that the client is being kicked. The processor records the code in
 * LoginData, then does nothing more, moves to another server, reconnects after a delay, or drops
 * the connections and shows an error. A server address taken from the frame must pass the text
 * checks here before it is stored in GameConfig.
 */
#include "game/net/manager/receive/KickReasonReceive.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "game/core/ShowError.h"
#include "game/core/SocketLogic.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/country/data/CountryData.h"
#include "game/module/login/data/LoginData.h"
#include "game/module/login/logic/LoginNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/data/actionType/KickReasonActionType.h"
#include "game/platform/ExitManager.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

bool isIpv4(std::string_view text) {
    int parts = 0;
    size_t start = 0;
    // With <=, a text that ends in a dot gets one more round, whose empty part refuses it; the
    // last real part sets start to size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return false;
        // At most three digits arrive here, so stoi can neither throw nor overflow.
        if (std::stoi(std::string(part)) > 255) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

// Looks at the characters only, not the grouping: "::1" passes, and so does "1:2:3".
bool isIpv6(std::string_view text) {
    if (std::count(text.begin(), text.end(), ':') < 2) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
}

// Labels of letters, digits and inner hyphens, separated by dots.
bool isHostName(std::string_view text) {
    // Length limits of DNS names: 253 characters in all and 63 in a label.
    if (text.empty() || text.size() > 253) return false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view label = text.substr(start, end - start);
        // An empty label covers "a..b" as well as a leading or trailing dot.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

void dropConnections() {
    LoginNetLogic::getInstance().disconnectEntranceServer();
    LoginNetLogic::getInstance().disconnectGameServer();
}

}  // namespace

KickReasonReceive::KickReasonReceive() {
    InterFaceManager::getInstance().add(this);
}

KickReasonReceive::~KickReasonReceive() = default;

void KickReasonReceive::dataDispose() {
    // The account is gone: its pending login from the entrance must not run.
    if (_reconnectTimer) _reconnectTimer->stop();
}

bool KickReasonReceive::isPlausibleEntrance(const std::string& host, uint32_t port) {
    if (port == 0 || port > 65535) return false;
    // Without this split "1.2.3" would pass as a host name, since digits are valid in labels.
    const bool numeric = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    // A text of digits and dots is an address or nothing, never a host name.
    if (numeric) return isIpv4(host);
    return isIpv6(host) || isHostName(host);
}

void KickReasonReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    // All fields are read before any state changes, so a body that ends early leaves LoginData
    // untouched.
    const uint32_t code = in.u32();
    in.u32();  // time: not used by the client
    const uint32_t port = in.u32();
    const std::string host = in.fixedStr(ADDRESS_WIDTH);
    rt::tracef("kick: code {}", code);

    LoginData& login = LoginData::getInstance();
    // Set before any connection is dropped, so code that runs during the disconnect already sees
    // the kick and its code.
    login.kicking = true;
    login.kickCode = code;

    switch (code) {
        case KickReasonActionType::KICK_REASON_DEFAULT:
            // Only the two LoginData fields change; the connections stay as they are.
            return;
        case KickReasonActionType::KICK_REASON_TRANSPORT_OTHER_SERVER:
            moveToOtherServer(host, port);
            return;
        case KickReasonActionType::KICK_REASON_RECONNECT:
            rt::trace("kick: " + TypeTexts::word("tempWord259"));
            dropConnections();
            reconnectLater();
            return;
        default:
            dropConnections();
            // The game exits through the callback given to the error display, not directly from
            // here.
            showError(Protocol::KICK_REASON, code, true, std::nullopt,
                      [] { ExitManager::getInstance().exit(); });
            return;
    }
}

void KickReasonReceive::moveToOtherServer(const std::string& host, uint32_t port) {
    // Serves only as a condition: the address used below is the one from the frame.
    const auto& foreign = CountryData::getInstance().curLoginIP;
    if (!foreign || foreign->empty()) {
        rt::traceError("kick 14: the country map shows no other kingdom; the move is not made");
        return;
    }
    // The address comes from the server: a connect goes only to something that can be one.
    if (!isPlausibleEntrance(host, port)) {
        rt::traceError(fmt::format("kick 14: refused entrance address \"{}\" port {}", host, port));
        return;
    }
    // Sent while GameConfig still holds the old address, and skipped when there is no dispatcher.
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::RECONNET);
    engine::GameConfig::SERVER_IP = host;
    engine::GameConfig::SERVER_PORT = port;
    // The new address must be in place by now, as the reconnect gets no arguments.
    SocketLogic::getInstance().tryReconnet();
}

void KickReasonReceive::reconnectLater() {
    // A second kick 15 within the delay replaces the pending attempt.
    if (_reconnectTimer) _reconnectTimer->stop();
    _reconnectTimer = std::make_unique<rt::Timer>(RECONNECT_DELAY_MS, 1);
    // The callback captures nothing, so it does not depend on this reader's fields.
    _reconnectListener = _reconnectTimer->addEventListener(
        rt::Timer::TIMER, [](rt::Event&) { LoginNetLogic::getInstance().connectionToEntranceServer(); });
    _reconnectTimer->start();
}

}  // namespace game
