#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/codec/Value.h"

namespace game {

// The fixed names of the update pipeline, and the settings and server
// switches of the gateway's version answer. The settings keep their defaults
// until the first answer and then its last values; the switches only ever
// move away from their defaults in the life of the process.
class PusherConfig {
public:
    static constexpr const char* MEMO = "memo.xml";
    static constexpr const char* CONFIG = "config";
    static constexpr const char* RESOURCE = "resource";
    static constexpr const char* UPDATE = "update";
    static constexpr const char* SUFFIX = ".zip";

    // Where client builds are published: the store page on iOS, the folder of the packages on Android.
    static inline std::string HTTP_CLIENT_URL;
    // The published client version "a.b.c".
    static inline std::string VERSION_NO = "0";
    // The package server's base address.
    static inline std::string HTTP_URL;
    // The numbers of the full resource, the latest update and the configuration package.
    static inline uint32_t RES_NO = 0;
    static inline uint32_t UPDATE_NO = 0;
    static inline uint32_t CFG_NO = 0;
    static inline uint32_t SERVER_STATUS = 0;
    // 1: a client below VERSION_NO must be replaced.
    static inline uint32_t IS_ENFORCE_UPDATE = 0;
    static inline uint32_t IS_IP_CONTROL = 0;
    // The notes of the update dialog.
    static inline std::string VERSION_LOG;
    // The switch object of the answer's `client_type`, once one came.
    static inline std::optional<rt::Value> CLIENT_PARAMS;

    // Top-up is offered.
    static inline bool CLIENT_CHARGE = true;
    // Servers in maintenance may still be entered.
    static inline bool CLIENT_CHECKING = false;
    // Every server counts as closed.
    static inline bool CLIENT_CLOSED = false;
    // Every payment is made at a unit price of 1.
    static inline bool CLIENT_PAYONE = false;
    // 1 while this build is newer than the published one and the server asks for the audit mode.
    static inline uint32_t CLIENT_AUDIT = 0;
    static inline bool IOS_SWITCH = false;

    // Takes the settings of a version answer (a JSON object already
    // parsed): numbers as JSON numbers or decimal texts, a missing one 0; a
    // missing text its default. A non-empty `client_type` text is parsed into
    // CLIENT_PARAMS; one that is no JSON object is refused with an error line
    // and the earlier switch object stays.
    static void readAnswer(const rt::Value& answer);
    // The first switch key, `charge`: 0 turns top-up off.
    static void applyCharge();
    // The other switch keys, in their order: `checking`, `closed`, `payone`,
    // `auditing` (only while `appVersion`, as a version number, is above
    // VERSION_NO's) and `iosswitch`, each on when above 0.
    static void applyOtherSwitches(uint32_t appVersion);

    // Back to the defaults (tests).
    static void resetForTests();
};

}  // namespace game
