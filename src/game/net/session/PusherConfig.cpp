/*
 * Keeps the gateway's version answer in static settings and derives the client switches from it.
 * readAnswer must run first, because applyCharge and applyOtherSwitches read the CLIENT_PARAMS and
 * VERSION_NO it stores.
 */
#include "game/net/session/PusherConfig.h"

#include "game/configs/ApplicationUtils.h"
#include "game/net/session/GatewayValues.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace game {

namespace {

uint32_t number(const rt::Value& answer, const char* field) {
    return GatewayValues::hasValue(answer[field]) ? GatewayValues::toUnsigned(answer[field]) : 0;
}

std::string text(const rt::Value& answer, const char* field, const char* fallback = "") {
    const rt::Value& value = answer[field];
    // A missing field, null, bool, array or object takes the fallback; an empty text is kept as it
    // is.
    return value.isString() || value.isNumber() ? GatewayValues::text(value) : std::string(fallback);
}

// The switch key's value as a number; nothing when it is missing or spells none.
std::optional<double> switchValue(const char* key) {
    if (!PusherConfig::CLIENT_PARAMS || !PusherConfig::CLIENT_PARAMS->has(key)) return std::nullopt;
    return GatewayValues::toNumber((*PusherConfig::CLIENT_PARAMS)[key]);
}

// A missing key or a value that is no number counts as off: 1 and "2" are on, 0 and "abc" are not.
bool above0(const char* key) {
    const std::optional<double> value = switchValue(key);
    return value && *value > 0;
}

void readSwitchObject(const rt::Value& field) {
    // An answer without a switch text leaves the switches of an earlier one in place.
    if (!field.isString() || field.asString().empty()) return;
    try {
        // Parsed into a local value first, so a failure cannot damage the stored switch object.
        rt::Value params = rt::Json::parse(field.asString());
        // Thrown so that valid JSON of the wrong kind, such as an array, ends in the same refusal
        // as broken JSON.
        if (!params.isObject()) throw rt::DecodeError("not an object");
        PusherConfig::CLIENT_PARAMS = std::move(params);
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("the version answer's client_type is refused ({}); the earlier switches stay",
                        e.what());
    }
}

}  // namespace

void PusherConfig::readAnswer(const rt::Value& answer) {
    HTTP_CLIENT_URL = text(answer, "clientUrl");
    VERSION_NO = text(answer, "clientVersion", "0");
    HTTP_URL = text(answer, "resourceUrl");
    RES_NO = number(answer, "total_resource");
    UPDATE_NO = number(answer, "resourceVersion");
    CFG_NO = number(answer, "static_table_version");
    SERVER_STATUS = number(answer, "status");
    IS_ENFORCE_UPDATE = number(answer, "is_enforce_update");
    IS_IP_CONTROL = number(answer, "ip_control");
    VERSION_LOG = text(answer, "input_log");
    readSwitchObject(answer["client_type"]);
}

void PusherConfig::applyCharge() {
    // The number 0, false, "0" and "" turn top-up off; a missing key or null changes nothing, and
    // no value turns it back on.
    if (CLIENT_PARAMS && CLIENT_PARAMS->has("charge") &&
        GatewayValues::equalsZero((*CLIENT_PARAMS)["charge"]))
        CLIENT_CHARGE = false;
}

void PusherConfig::applyOtherSwitches(uint32_t appVersion) {
    // Each test can only switch on: a later answer with 0 leaves an earlier true standing.
    if (above0("checking")) CLIENT_CHECKING = true;
    if (above0("closed")) CLIENT_CLOSED = true;
    if (above0("payone")) CLIENT_PAYONE = true;
    // The comparison is strict, so a build equal to the published version does not enter audit
    // mode. With VERSION_NO still at its default, it would compare against "0".
    if (above0("auditing") && appVersion > ApplicationUtils::versionToNumber(VERSION_NO)) CLIENT_AUDIT = 1;
    if (above0("iosswitch")) IOS_SWITCH = true;
}

// These values are static and outlive a test, so a setting added to the class needs its default
// restored here too.
void PusherConfig::resetForTests() {
    HTTP_CLIENT_URL.clear();
    VERSION_NO = "0";
    HTTP_URL.clear();
    RES_NO = UPDATE_NO = CFG_NO = 0;
    SERVER_STATUS = IS_ENFORCE_UPDATE = IS_IP_CONTROL = 0;
    VERSION_LOG.clear();
    CLIENT_PARAMS.reset();
    CLIENT_CHARGE = true;
    CLIENT_CHECKING = false;
    CLIENT_CLOSED = false;
    CLIENT_PAYONE = false;
    CLIENT_AUDIT = 0;
    IOS_SWITCH = false;
}

}  // namespace game
