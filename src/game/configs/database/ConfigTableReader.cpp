#include "game/configs/database/ConfigTableReader.h"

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

}  // namespace

ConfigTableReader::ConfigTableReader(rt::AmfInput& input, const ConfigTableBase& like,
                                     const ConfigVoAssets& assets)
    : rt::Amf3Reader(input),
      _like(like),
      _assets(assets),
      _fields(like.rowFields()),
      _table(like.emptyTable()) {}

std::unique_ptr<ConfigTableBase> ConfigTableReader::read(std::span<const uint8_t> bytes,
                                                         const ConfigTableBase& like,
                                                         const ConfigVoAssets& assets, size_t& dropped) {
    rt::AmfInput input(bytes);
    ConfigTableReader reader(input, like, assets);
    try {
        reader.readTable();
    } catch (const Unusual&) {
        return nullptr;
    } catch (const OpaqueReference&) {
        return nullptr;
    }
    dropped += reader._dropped;
    return std::move(reader._table);
}

// An anonymous object whose members are the rows by key, or an array of rows.
void ConfigTableReader::readTable() {
    uint8_t marker = input().readU8();
    uint32_t header = 0;
    if (marker == kObject || marker == kArray) header = input().readU29();
    if (marker == kObject && !isReference(header)) {
        Nesting nesting(*this);
        const Traits& traits = readTraits(header);
        if (traits.externalizable || (traits.entry && traits.entry->factory)) throw Unusual{};
        size_t slot = reserveSlot();
        for (std::string_view name : traits.sealed) readMember(ConfigTableBase::parseKey(name));
        if (traits.dynamic) {
            for (std::string_view name = readStringView(); !name.empty(); name = readStringView())
                readMember(ConfigTableBase::parseKey(name));
        }
        completeOpaque(slot);
    } else if (marker == kArray && !isReference(header) && (header >> 1) <= input().remaining()) {
        size_t denseCount = header >> 1;
        Nesting nesting(*this);
        size_t slot = reserveSlot();
        // Named members are visited after the dense ones, unlike their order here.
        if (!readStringView().empty()) throw Unusual{};
        for (size_t i = 0; i < denseCount; ++i) readMember(static_cast<int64_t>(i));
        completeOpaque(slot);
    } else {
        throw Unusual{};
    }
    _table->finishFilling();
}

void ConfigTableReader::readMember(std::optional<int64_t> key) {
    uint8_t marker = input().readU8();
    if (marker != kObject) {
        _table->addMember(key, readValue(marker), _dropped);
        return;
    }
    uint32_t header = input().readU29();
    if (isReference(header)) {
        _table->addMember(key, objectReference(header >> 1), _dropped);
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
        }
    }
    if (layout->isRow)
        readRow(*layout, key);
    else
        _table->addMember(key, readObjectBody(*layout->traits), _dropped);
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

// The sealed members, walked on the bytes: integers and texts with a
// one-byte header (nearly every field) are stored here, anything else goes
// through readField. Every read checks the bytes left first.
void ConfigTableReader::readSealed(DataBaseVo& row, std::span<const FieldSpec* const> specs) {
    const uint8_t* p = input().here();
    const uint8_t* const end = input().end();
    for (const FieldSpec* spec : specs) {
        if (end - p >= 5 && p[0] == kInteger) {
            // Room for the longest integer: one check for all its bytes.
            uint32_t raw = p[1];
            const uint8_t* next = p + 2;
            if (raw >= 0x80) {
                raw = (raw & 0x7F) << 7 | (p[2] & 0x7F);
                next = p + 3;
                if (p[2] >= 0x80) {
                    raw = raw << 7 | (p[3] & 0x7F);
                    next = p + 4;
                    if (p[3] >= 0x80) {
                        raw = raw << 8 | p[4];
                        next = p + 5;
                    }
                }
            }
            spec->storeWhole(row, integerValue(raw));
            p = next;
            continue;
        }
        if (end - p >= 2 && p[0] == kString && p[1] < 0x80) {
            uint32_t header = p[1];
            size_t length = header >> 1;
            if (isReference(header)) {
                input().moveTo(p + 2);
                spec->storeText(row, stringReference(static_cast<uint32_t>(length)));
                p += 2;
                continue;
            }
            if (length <= static_cast<size_t>(end - p) - 2) {
                std::string_view text(reinterpret_cast<const char*>(p + 2), length);
                input().moveTo(p + 2);
                if (length) addString(text);
                spec->storeText(row, text);
                p += 2 + length;
                continue;
            }
        }
        input().moveTo(p);
        readField(row, *spec);
        p = input().here();
    }
    input().moveTo(p);
}

void ConfigTableReader::readRow(const RowLayout& layout, std::optional<int64_t> key) {
    size_t slot = reserveSlot();
    std::shared_ptr<DataBaseVo> row = _table->makeRow();
    readSealed(*row, layout.sealed);
    if (layout.traits->dynamic) {
        size_t hint = 0;
        for (std::string_view name = readStringView(); !name.empty(); name = readStringView())
            readField(*row, specOrIgnored(_fields.findFrom(name, hint)));
    }
    completeOpaque(slot);
    if (key)
        _table->addFilled(*key, std::move(row));
    else
        ++_dropped;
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
        layout.sealed.reserve(traits.sealed.size());
        for (std::string_view name : traits.sealed)
            layout.sealed.push_back(&specOrIgnored(_fields.find(name)));
    }
    _layouts.push_back(std::move(layout));
    return _layouts.back();
}

}  // namespace game
