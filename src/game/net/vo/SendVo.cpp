#include "game/net/vo/SendVo.h"

#include <algorithm>
#include <set>

#include "game/net/core/Protocol.h"

namespace game {

namespace {

constexpr const char* kMask = "***";

std::string valueText(const rt::Value& value) {
    if (value.isNull() || value.isUndefined()) return "null";
    if (const auto* list = value.asArray()) {
        std::string text = "[";
        for (size_t i = 0; i < list->dense.size(); ++i) text += (i ? "," : "") + valueText(list->dense[i]);
        return text + "]";
    }
    if (value.isString()) return "\"" + value.asString() + "\"";
    return value.toText();
}

}  // namespace

rt::Value SendVo::code(const std::any&) {
    SendFields out;
    fields(out);
    rt::Value obj = rt::Value::object();
    obj.set("protocol", rt::Value(protocol));
    for (const auto& [name, value] : out.values()) obj.set(name, value);
    return obj;
}

WireLayout SendVo::layout() const {
    SendFields out;
    fields(out);
    return out.layout();
}

std::string SendVo::toLogText() {
    std::set<std::string> secrets;
    for (const auto& field : layout())
        if (field.secret) secrets.insert(field.name);
    // The game login carries the account and its password: none of it is shown, whatever the record declares.
    bool maskAll = protocol == Protocol::LOGIN_GAME_SERVER;
    rt::Value obj = code();
    std::string text = "{";
    const auto* members = obj.asObject();
    if (members) {
        bool first = true;
        for (const auto& [name, value] : members->members) {
            bool masked = name != "protocol" && (maskAll || secrets.count(name) > 0);
            text += (first ? "" : ", ") + name + ": " + (masked ? kMask : valueText(value));
            first = false;
        }
    }
    return text + "}";
}

}  // namespace game
