#pragma once

#include <cstdint>
#include <string>

#include "runtime/codec/Value.h"

namespace game {

// The members the client reads of a gateway server record. The record itself
// is kept whole, as the gateway sent it; a member that is missing or of
// another kind reads as "" or 0.
class ServerRecord {
public:
    // A record is an object; anything else counts as no record.
    static bool isRecord(const rt::Value& record) { return record.isObject(); }

    static std::string id(const rt::Value& record);
    static std::string name(const rt::Value& record);
    static std::string entranceIp(const rt::Value& record);
    static uint32_t entrancePort(const rt::Value& record);
    static std::string belongId(const rt::Value& record);
    // "Y": a suggested server.
    static bool isSuggestion(const rt::Value& record);
    // "1": a displayed server.
    static bool isDisplay(const rt::Value& record);
    // Whether the record reports a state at all, and the state (0 = closed).
    static bool hasStatus(const rt::Value& record);
    static uint32_t status(const rt::Value& record);
    // The text shown for a closed server.
    static std::string content(const rt::Value& record);
};

}  // namespace game
