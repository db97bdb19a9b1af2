#include "game/configs/database/ConfigTableReader.h"

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "game/configs/database/ConfigVoAssets.h"

namespace game {
namespace {

// What a member that names no field is stored into: nothing, whatever its value.
const FieldSpec IGNORED{"",
                        FieldKind::Text,
                        [](DataBaseVo&, const rt::Value&) {},
                        [](const DataBaseVo&) { return rt::Value(); },
                        [](DataBaseVo&, int64_t) {},
                        [](DataBaseVo&, double) {},
                        [](DataBaseVo&, std::string_view) {}};

const FieldSpec& specOrIgnored(const FieldSpec* spec) {
    return spec ? *spec : IGNORED;
}

// The bytes a table takes, about, for each new text and for each row, as
// tables are written: the reader's tables are reserved from them.
constexpr size_t kBytesPerString = 16;
constexpr size_t kBytesPerRow = 32;

// A new member of `object` named `name` (a text of the input, which ends at
// `end`), its value made from `args` in place.
template <typename... Args>
[[gnu::always_inline]] inline rt::Value& keptMember(rt::ValueObject& object, std::string_view name,
                                                    const uint8_t* end, Args&&... args) {
    auto& member = object.members.emplace_back(std::piecewise_construct, std::forward_as_tuple(),
                                               std::forward_as_tuple(std::forward<Args>(args)...));
    input_text::storeFromInput(member.first, name, end);
    return member.second;
}

}  // namespace

ConfigTableReader::Slot ConfigTableReader::slotOf(const FieldSpec* spec) {
    if (!spec) return Slot{Store::Skip, 0, &IGNORED};
    if (spec->offset < 0) return Slot{Store::ThroughSpec, 0, spec};
    switch (spec->kind) {
        case FieldKind::U32:
        case FieldKind::I32:
            return Slot{Store::Word, spec->offset, spec};
        case FieldKind::Text:
            return Slot{Store::Text, spec->offset, spec};
        default:
            return Slot{Store::ThroughSpec, spec->offset, spec};
    }
}

ConfigTableReader::ConfigTableReader(rt::AmfInput& input, const ConfigTableBase& like,
                                     const ConfigVoAssets& assets)
    : rt::Amf3Reader(input),
      _like(like),
      _assets(assets),
      _fields(like.rowFields()),
      _table(like.emptyTable()) {
    // Room for the texts and rows the table's size suggests, so that the
    // tables rarely move their entries as they grow.
    reserveTables(input.remaining() / kBytesPerString, input.remaining() / kBytesPerRow);
}

std::unique_ptr<ConfigTableBase> ConfigTableReader::read(std::span<const uint8_t> bytes,
                                                         const ConfigTableBase& like,
                                                         const ConfigVoAssets& assets, size_t& dropped,
                                                         rt::Value* value) {
    rt::AmfInput input(bytes);
    ConfigTableReader reader(input, like, assets);
    try {
        rt::Value read = reader.readTable(value != nullptr);
        if (value) *value = std::move(read);
    } catch (const Unusual&) {
        return nullptr;
    } catch (const OpaqueReference&) {
        return nullptr;
    }
    dropped += reader._dropped;
    return std::move(reader._table);
}

// Nearly every member is a row whose traits are the last object's, named by
// a one-byte header: the steps of readOtherMember for that case, without
// their checks.
inline void ConfigTableReader::readMember(std::optional<int64_t> key, rt::Value* kept) {
    const uint8_t* p = input().here();
    if (!kept && _rowOpening && input().remaining() >= 2 && (p[0] | p[1] << 8) == _rowOpening) {
        input().moveTo(p + 2);
        Nesting nesting(*this);
        charge(_rowLayout->traits->sealedBytes);
        readRow(*_rowLayout, key);
        return;
    }
    readOtherMember(key, kept);
}

// An anonymous object whose members are the rows by key, or an array of rows;
// with `keep`, its decoded value, else none.
rt::Value ConfigTableReader::readTable(bool keep) {
    uint8_t marker = input().readU8();
    uint32_t header = 0;
    if (marker == kObject || marker == kArray) header = input().readU29();
    rt::Value table;
    if (marker == kObject && !isReference(header)) {
        Nesting nesting(*this);
        const Traits& traits = readTraits(header);
        if (traits.externalizable || (traits.entry && traits.entry->factory)) throw Unusual{};
        size_t slot = reserveSlot();
        std::shared_ptr<rt::ValueObject> object =
            keep ? emptyObject(traits, std::make_shared<rt::ValueObject>()) : nullptr;
        auto member = [&](std::string_view name) {
            rt::Value* kept = object ? &keptMember(*object, name, input().end()) : nullptr;
            readMember(ConfigTableBase::parseKey(name), kept);
        };
        for (std::string_view name : traits.sealed) member(name);
        if (traits.dynamic) {
            if (object) {
                // The rows' names, of the input, as the compiled readers take their keys.
                NextKey next;
                for (std::string_view name = readName(); !name.empty(); name = readName()) {
                    std::optional<int64_t> key = keyOfNext(name, next);
                    readMember(key, &keptMember(*object, name, input().end()));
                }
            } else {
                readRows();
            }
        }
        completeOpaque(slot);
        if (object) table = rt::Value(std::move(object));
    } else if (marker == kArray && !isReference(header) && (header >> 1) <= input().remaining()) {
        size_t denseCount = header >> 1;
        Nesting nesting(*this);
        size_t slot = reserveSlot();
        // Named members are visited after the dense ones, unlike their order here.
        if (!readStringView().empty()) throw Unusual{};
        std::shared_ptr<rt::ValueArray> array = keep ? std::make_shared<rt::ValueArray>() : nullptr;
        for (size_t i = 0; i < denseCount; ++i)
            readMember(static_cast<int64_t>(i), array ? &array->dense.emplace_back() : nullptr);
        completeOpaque(slot);
        if (array) table = rt::Value(std::move(array));
    } else {
        throw Unusual{};
    }
    _table->finishFilling();
    return table;
}

// The table's dynamic members, not kept. Once a row's traits open the rows
// that follow and its row type has a compiled reader, that reader reads on.
void ConfigTableReader::readRows() {
    for (std::string_view name = readName(); !name.empty(); name = readName()) {
        readMember(ConfigTableBase::parseKey(name), nullptr);
        if (_rowOpening && _rowLayout->typed) {
            _rowLayout->typed(*this);
            return;
        }
    }
}

void ConfigTableReader::readOtherMember(std::optional<int64_t> key, rt::Value* kept) {
    auto add = [&](rt::Value value) {
        _table->addMember(key, value, _dropped);
        if (kept) *kept = std::move(value);
    };
    uint8_t marker = input().readU8();
    if (marker != kObject) {
        add(readValue(marker));
        return;
    }
    uint32_t header = input().readU29();
    if (isReference(header)) {
        add(objectReference(header >> 1));
        return;
    }
    Nesting nesting(*this);
    const RowLayout* layout = _rowLayout;
    if (header == _rowHeader && layout) {
        // What readTraits does for this reference.
        charge(layout->traits->sealedBytes);
    } else {
        layout = &layoutOf(readTraits(header));
        bool traitsReference = (header & 2) == 0;
        if (traitsReference) {
            _rowHeader = header;
            _rowLayout = layout;
            _rowOpening = layout->isRow && header < 0x80 ? static_cast<uint16_t>(kObject | header << 8) : 0;
        }
    }
    if (!layout->isRow)
        add(readObjectBody(*layout->traits));
    else if (kept)
        readRowKeeping(*layout, key, *kept);
    else
        readRow(*layout, key);
}

// Integers and texts, which make up nearly every field, are stored as they
// are read.
inline void ConfigTableReader::readField(DataBaseVo& row, const FieldSpec& spec) {
    uint8_t marker = input().readU8();
    if (marker == kInteger) {
        int64_t whole = integerValue(input().readU29());
        spec.storeWhole(row, whole);
    } else if (marker == kString) {
        std::string_view text = readStringView();
        spec.storeText(row, text);
    } else {
        readOtherField(row, spec, marker);
    }
}

// The sealed members by the layout's plan. Once a row, so kept inline.
[[gnu::always_inline]] inline void ConfigTableReader::readSealed(DataBaseVo& row,
                                                                 std::span<const Slot> plan) {
    char* const base = reinterpret_cast<char*>(&row);
    SealedCursor cursor(*this);
    for (const Slot& slot : plan) {
        int64_t whole = 0;
        std::string_view text;
        if (cursor.integer(whole)) {
            if (slot.store == Store::Word) {
                // A u32 or an i32 keeps the low 32 bits of the whole number.
                auto word = static_cast<uint32_t>(whole);
                std::memcpy(base + slot.offset, &word, sizeof word);
            } else if (slot.store != Store::Skip) {
                slot.spec->storeWhole(row, whole);
            }
        } else if (cursor.text(text)) {
            if (slot.store == Store::Text)
                input_text::storeFromInput(*reinterpret_cast<std::string*>(base + slot.offset), text,
                                           cursor.end());
            else if (slot.store != Store::Skip)
                slot.spec->storeText(row, text);
        } else {
            cursor.leave();
            readField(row, *slot.spec);
            cursor.resume();
        }
    }
    cursor.leave();
}

void ConfigTableReader::readRow(const RowLayout& layout, std::optional<int64_t> key) {
    size_t slot = reserveSlot();
    // A row without a key is read all the same, then dropped.
    std::shared_ptr<DataBaseVo> unkept = key ? nullptr : _table->makeRow();
    DataBaseVo& row = key ? _table->addRow(*key) : *unkept;
    readSealed(row, layout.plan);
    if (layout.traits->dynamic) readDynamicFields(row);
    completeOpaque(slot);
    if (!key) ++_dropped;
}

void ConfigTableReader::readDynamicFields(DataBaseVo& row) {
    size_t hint = 0;
    for (std::string_view name = readStringView(); !name.empty(); name = readStringView())
        readField(row, specOrIgnored(_fields.findFrom(name, hint)));
}

void ConfigTableReader::readFieldAt(DataBaseVo& row, size_t index) {
    readField(row, _fields.fields()[index]);
}

// One member of a kept row: its value made in its place among the object's
// members and stored into the row. An integer, nearly every member, is made
// and stored as it is read, without a value decoded first. Once a member, so
// kept inline.
[[gnu::always_inline]] inline void ConfigTableReader::keepMember(DataBaseVo& row, rt::ValueObject& object,
                                                                 std::string_view name, const Slot& slot,
                                                                 SealedCursor& cursor) {
    int64_t whole = 0;
    if (!cursor.integer(whole)) {
        // Not an integer, or one too near the input's end for the cursor.
        cursor.leave();
        uint8_t marker = input().readU8();
        if (marker != kInteger) {
            rt::Value value = readValue(marker);
            slot.spec->storeValue(row, value);
            keptMember(object, name, input().end(), std::move(value));
            cursor.resume();
            return;
        }
        whole = integerValue(input().readU29());
        cursor.resume();
    }
    if (slot.store == Store::Word) {
        // A u32 or an i32 keeps the low 32 bits of the whole number.
        auto word = static_cast<uint32_t>(whole);
        std::memcpy(reinterpret_cast<char*>(&row) + slot.offset, &word, sizeof word);
    } else {
        slot.spec->storeWhole(row, whole);
    }
    keptMember(object, name, cursor.end(), whole);
}

// A row read as the generic decoding reads it, member by member into its
// value, each stored into the row as the row type's own record is filled.
[[gnu::always_inline]] inline void ConfigTableReader::readRowKeeping(const RowLayout& layout,
                                                                     std::optional<int64_t> key,
                                                                     rt::Value& into) {
    const Traits& traits = *layout.traits;
    size_t slot = reserveSlot();
    std::shared_ptr<DataBaseVo> row = _table->makeRow();
    // Rows' objects are made in shared blocks, one allocation for many. No
    // row's object holds another (a reference to a row leaves the table to
    // the generic decoding), so no block holds itself; the table's object,
    // which holds them all, is made alone.
    std::shared_ptr<rt::ValueObject> object = emptyObject(traits, _rowObjects.make());
    // One cursor walks the sealed members, as the rows not kept are read.
    SealedCursor cursor(*this);
    for (size_t i = 0; i < traits.sealed.size(); ++i)
        keepMember(*row, *object, traits.sealed[i], layout.plan[i], cursor);
    cursor.leave();
    if (traits.dynamic) {
        size_t hint = 0;
        for (std::string_view name = readStringView(); !name.empty(); name = readStringView()) {
            SealedCursor member(*this);
            keepMember(*row, *object, name, slotOf(_fields.findFrom(name, hint)), member);
            member.leave();
        }
    }
    completeOpaque(slot);
    _table->setRecord(*object, row);
    if (key)
        _table->addFilled(*key, std::move(row));
    else
        ++_dropped;
    // Made in its place: the member's value was just made, undefined, and a
    // move into it would cost a visit of both values.
    std::destroy_at(&into);
    std::construct_at(&into, std::move(object));
}

// `object`, new, made the value of an object of `traits` before its members,
// as the generic decoding makes it.
std::shared_ptr<rt::ValueObject> ConfigTableReader::emptyObject(const Traits& traits,
                                                                std::shared_ptr<rt::ValueObject> object) {
    input_text::storeFromInput(object->className, traits.className, input().end());
    object->sealedCount = traits.sealed.size();
    object->isDynamic = traits.dynamic;
    object->members.reserve(traits.sealed.size());
    return object;
}

// Reals, as read; other values decoded first.
void ConfigTableReader::readOtherField(DataBaseVo& row, const FieldSpec& spec, uint8_t marker) {
    if (marker == kDouble) {
        double number = input().readDouble();
        spec.storeNumber(row, number);
        return;
    }
    rt::Value value = readValue(marker);
    spec.store(row, value);
}

const ConfigTableReader::RowLayout& ConfigTableReader::layoutOf(const Traits& traits) {
    for (const RowLayout& layout : _layouts)
        if (layout.traits == &traits) return layout;
    RowLayout layout;
    layout.traits = &traits;
    // What the generic decoding makes a row of this table: an object whose
    // class builds a record, of this table's row type.
    const std::type_info* type = _assets.rowType(traits.className);
    layout.isRow =
        !traits.externalizable && traits.entry && traits.entry->factory && type && *type == _like.rowType();
    if (layout.isRow) {
        layout.plan.reserve(traits.sealed.size());
        for (std::string_view name : traits.sealed) layout.plan.push_back(slotOf(_fields.find(name)));
        layout.typed = _fields.rowReader(traits.sealed, _like.rowType());
    }
    _layouts.push_back(std::move(layout));
    return _layouts.back();
}

}  // namespace game
