#include "game/configs/database/DataBaseVo.h"

namespace game {
namespace {

void stripQuotes(rt::Value& value) {
    if (!value.isString()) return;
    const std::string& text = value.asString();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        value = rt::Value(text.substr(1, text.size() - 2));
}

}  // namespace

void DataBaseVo::decode(rt::Value& data) {
    rt::ValueObject* object = data.asObject();
    if (!object) return;
    const FieldTable& table = fieldTable();
    for (auto& [key, value] : object->members) {
        if (key.empty()) continue;
        const FieldSpec* spec = table.find(key);
        if (!spec) continue;
        stripQuotes(value);
        spec->store(*this, value);
    }
}

}  // namespace game
