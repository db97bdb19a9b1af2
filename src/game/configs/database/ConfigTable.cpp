#include "game/configs/database/ConfigTable.h"

#include <charconv>

namespace game {

std::optional<int64_t> ConfigTableBase::parseOtherKey(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t key = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return key;
}

// The members of an object table or of an array with named members; the
// dense part of an array counts by index and comes first.
std::unique_ptr<ConfigTableBase> ConfigTableBase::build(const rt::Value& tableValue, size_t& dropped) const {
    auto table = emptyTable();
    if (const rt::ValueObject* object = tableValue.asObject()) {
        for (const auto& [name, member] : object->members) table->addMember(parseKey(name), member, dropped);
    } else if (const rt::ValueArray* array = tableValue.asArray()) {
        for (size_t i = 0; i < array->dense.size(); ++i)
            table->addMember(static_cast<int64_t>(i), array->dense[i], dropped);
        for (const auto& [name, member] : array->associative)
            table->addMember(parseKey(name), member, dropped);
    }
    table->finishFilling();
    return table;
}

}  // namespace game
