/*
 * Holds the texts and numbers exchanged with the publisher SDK's extension, so that the wrapper
 * and the adapter use one spelling. The wrapper sends the call names, while the adapter compares
 * incoming status levels with the status names and passes a role event as the first argument of a
 * role report.
 */
#pragma once

#include <cstdint>

namespace game {

// The publisher SDK extension's status codes (a status event's `level`),
// call names and role events.
class StaticConfig {
public:
    // Statuses are compared as whole, case-sensitive texts: one changed letter here would send a
    // handled event to the adapter's ignored branch.
    static constexpr const char* LOGIN_SUCCESS = "LOGINSUCCESS";
    static constexpr const char* LOGIN_FAIL = "LOGINFAIL";
    static constexpr const char* LOGIN_CANNEL = "LOGINCANNEL";
    static constexpr const char* LOGINOUT_SUCCESS = "LOGINOUTSUCCESS";
    static constexpr const char* LOGINOUT_FAIL = "LOGINOUTFAIL";
    static constexpr const char* INIT_SUCCESS = "INITSUCCESS";
    static constexpr const char* INIT_FAIL = "INITFAIL";
    static constexpr const char* SESSION_INVALID = "SESSIONINVALID";

    static constexpr const char* INIT = "init";
    static constexpr const char* PAY = "pay";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* SWITCHACCOUNT = "switchAccount";
    static constexpr const char* LOGINOUT = "loginout";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* UPROLE = "upRole";
    static constexpr const char* HIDEFLOAT = "hideFloat";
    static constexpr const char* USERCENTER = "userCenter";
    static constexpr const char* SHOWFLOAT = "showFloat";
    static constexpr const char* DESTROY = "destroy";
    static constexpr const char* RESUME = "resume";
    static constexpr const char* STOP = "stop";
    static constexpr const char* PAUSE = "pause";

    // The first argument of "upRole".
    static constexpr int32_t ENTERSERVER = 101;
    // The adapter's `setRoleData` sends this right after ENTERSERVER.
    static constexpr int32_t CREATEROLE = 102;
    static constexpr int32_t LEVELUP = 103;
};

}  // namespace game
