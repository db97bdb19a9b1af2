#include "game/configs/database/FieldTable.h"

#include <algorithm>
#include <stdexcept>

namespace game {

FieldTable::FieldTable(std::initializer_list<FieldSpec> fields) : _fields(fields) {
    _byName.resize(_fields.size());
    for (size_t i = 0; i < _fields.size(); ++i) _byName[i] = static_cast<uint16_t>(i);
    std::sort(_byName.begin(), _byName.end(),
              [this](uint16_t a, uint16_t b) { return _fields[a].name < _fields[b].name; });
    for (size_t i = 1; i < _byName.size(); ++i) {
        if (_fields[_byName[i - 1]].name == _fields[_byName[i]].name)
            throw std::invalid_argument("row field declared twice: " + std::string(_fields[_byName[i]].name));
    }
}

FieldTable::FieldTable(std::initializer_list<FieldSpec> fields, RowReader reader,
                       const std::type_info& rowType)
    : FieldTable(fields) {
    _rowReader = reader;
    _rowReaderType = &rowType;
}

FieldTable::RowReader FieldTable::rowReader(std::span<const std::string_view> names,
                                            const std::type_info& rowType) const {
    if (!_rowReader || *_rowReaderType != rowType || names.size() != _fields.size()) return nullptr;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] != _fields[i].name) return nullptr;
    return _rowReader;
}

const FieldSpec* FieldTable::find(std::string_view name) const {
    auto it =
        std::lower_bound(_byName.begin(), _byName.end(), name,
                         [this](uint16_t index, std::string_view n) { return _fields[index].name < n; });
    if (it == _byName.end() || _fields[*it].name != name) return nullptr;
    return &_fields[*it];
}

const FieldSpec* FieldTable::findFrom(std::string_view name, size_t& hint) const {
    if (hint < _fields.size() && _fields[hint].name == name) {
        ++hint;
        return &_fields[hint - 1];
    }
    const FieldSpec* spec = find(name);
    if (spec) hint = static_cast<size_t>(spec - _fields.data()) + 1;
    return spec;
}

void FieldTable::fill(DataBaseVo& row, const rt::ValueMembers& members) const {
    size_t hint = 0;
    for (const auto& [name, value] : members) {
        const FieldSpec* spec = findFrom(name, hint);
        if (spec) spec->storeValue(row, value);
    }
}

}  // namespace game
