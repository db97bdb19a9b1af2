#include "game/net/session/ServerRecord.h"

#include "game/net/session/GatewayValues.h"

namespace game {

std::string ServerRecord::id(const rt::Value& record) {
    return GatewayValues::text(record["id"]);
}

std::string ServerRecord::name(const rt::Value& record) {
    return GatewayValues::text(record["name"]);
}

std::string ServerRecord::entranceIp(const rt::Value& record) {
    return GatewayValues::text(record["entrance_ip"]);
}

uint32_t ServerRecord::entrancePort(const rt::Value& record) {
    return GatewayValues::toUnsigned(record["entrance_port"]);
}

std::string ServerRecord::belongId(const rt::Value& record) {
    return GatewayValues::text(record["belong_id"]);
}

bool ServerRecord::isSuggestion(const rt::Value& record) {
    return GatewayValues::text(record["is_suggestion"]) == "Y";
}

bool ServerRecord::isDisplay(const rt::Value& record) {
    return GatewayValues::text(record["is_display"]) == "1";
}

bool ServerRecord::hasStatus(const rt::Value& record) {
    return GatewayValues::hasValue(record["status"]);
}

uint32_t ServerRecord::status(const rt::Value& record) {
    return GatewayValues::toUnsigned(record["status"]);
}

std::string ServerRecord::content(const rt::Value& record) {
    return GatewayValues::text(record["content"]);
}

}  // namespace game
