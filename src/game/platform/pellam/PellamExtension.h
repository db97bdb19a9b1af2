#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class ExtensionContext;
}

namespace game {

// The role values of a role report, as texts.
struct PellamRole {
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string zoneId;
    std::string zoneName;
    std::string balance;
    std::string vip;
    std::string partyName;
};

// The values of a purchase, in the order the SDK takes them.
struct PellamPay {
    std::string price;
    std::string extInfo;
    std::string gameProductName;
    std::string ordId;
    std::string serverId;
    std::string roleName;
    std::string roleLevel;
    std::string roleId;
    std::string gameUserId;
    int32_t precent = 100;
    std::string gameMoneyName;
    std::string currentUid;
};

// The publisher SDK's native extension ("pellamaneas"): each operation is one
// named call that returns the extension's answer as text ("call failed"
// without the extension), and every status event of the extension
// (`rt::StatusEvent`: `level` the status code, `code` the payload) is passed
// on unchanged to this wrapper's listeners.
class PellamExtension : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "pellamaneas";
    static constexpr const char* CALL_FAILED = "call failed";

    static PellamExtension& getInstance();
    static void resetForTests();
    ~PellamExtension() override;

    bool available() const { return _context != nullptr; }

    std::string init(int32_t appid, const std::string& appkey, const std::string& agent, bool orientation,
                     bool point);
    std::string login(const std::string& serverId);
    std::string exit();
    std::string upRole(int32_t sceneId, const PellamRole& role);
    std::string pay(const PellamPay& pay);

private:
    PellamExtension();
    std::string call(const char* name, const std::vector<rt::Value>& args);

    std::shared_ptr<rt::ExtensionContext> _context;
    rt::ScopedListener _statusListener;
};

}  // namespace game
