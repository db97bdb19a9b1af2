#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/configs/database/ConfigTable.h"
#include "game/configs/database/FieldTable.h"
#include "game/configs/database/InputText.h"
#include "game/configs/database/SharedBlocks.h"
#include "runtime/codec/Amf3Reader.h"

namespace game {

class ConfigVoAssets;

// Reads the AMF 3 value of one configuration table straight into typed rows,
// without an rt::Value per row or per field: the rows (objects of a class
// whose row type is the table's) are filled as their members are read, every
// other member goes through the generic decoding. The result, the members
// dropped and the refusals are those of building the table from the decoded
// value (`ConfigTableBase::build`); for the few layouts where only the
// decoded value gives that exactly (a reference to a row, an array with named
// members, a table value of a registered class), `read` returns null and the
// caller decodes the value instead.
class ConfigTableReader : private rt::Amf3Reader {
public:
    // A new table of `like`'s row type; throws rt::DecodeError for a value that
    // does not decode. With `value`, it also receives the decoded value, as
    // rt::Amf3Reader::decode gives it, each row's record the row read.
    static std::unique_ptr<ConfigTableBase> read(std::span<const uint8_t> bytes, const ConfigTableBase& like,
                                                 const ConfigVoAssets& assets, size_t& dropped,
                                                 rt::Value* value = nullptr);

    // The FieldTable::RowReader of `Row`, whose fields are `Fields` in their
    // order (RowFields.h): with each field's type and place known here, the
    // fields are read and stored one after the other, without a plan to walk.
    template <typename Row, typename... Fields>
    static void readRowsOf(ConfigTableReader& reader) {
        reader.readTypedRows<Row, Fields...>(std::index_sequence_for<Fields...>{});
    }

private:
    // The sealed members' bytes, walked ahead of the input: integers and
    // texts with a one-byte header (nearly every field) are taken here, and
    // any other field is read between `leave` and `resume`. While five bytes
    // are left, the longest integer and a text's header fit: one check
    // before each field.
    class SealedCursor {
    public:
        // `uncharged`: bytes the row's reading owes the budget already.
        explicit SealedCursor(ConfigTableReader& reader, size_t uncharged = 0)
            : _reader(reader),
              _p(reader.input().here()),
              _end(reader.input().end()),
              _roomy(roomyOf(_p, _end)),
              _uncharged(uncharged) {}

        // For the rows of one loop: `roomy` found once for them all (roomyOf).
        SealedCursor(ConfigTableReader& reader, const uint8_t* roomy, size_t uncharged)
            : _reader(reader),
              _p(reader.input().here()),
              _end(reader.input().end()),
              _roomy(roomy),
              _uncharged(uncharged) {}
        // The last place where five bytes are left, for fields from `from` on;
        // short of that, the byte before `from` (a row's header lies there),
        // which no field passes.
        static const uint8_t* roomyOf(const uint8_t* from, const uint8_t* end) {
            return end - from >= 5 ? end - 5 : from - 1;
        }

        const uint8_t* end() const { return _end; }
        // Where the input is taken on: the texts taken so far are charged.
        void leave() {
            _reader.input().moveTo(_p);
            if (_uncharged) {
                _reader.charge(_uncharged);
                _uncharged = 0;
            }
        }
        // `leave` with the texts taken so far owed the budget: their bytes.
        size_t leaveOwing() {
            _reader.input().moveTo(_p);
            return _uncharged;
        }
        void resume() { _p = _reader.input().here(); }

        [[gnu::always_inline]] bool integer(int64_t& whole) {
            if (_p > _roomy || _p[0] != kInteger) return false;
            uint32_t first = _p[1];
            if (__builtin_expect(first < 0x80, 1)) {
                _p += 2;
                whole = first;
                return true;
            }
            // Each byte before the last has its high bit set: taken off in
            // one subtraction rather than masked byte by byte.
            uint32_t second = _p[2];
            if (second < 0x80) {
                _p += 3;
                whole = (first << 7) + second - (0x80 << 7);
                return true;
            }
            uint32_t third = _p[3];
            uint32_t raw = (first << 14) + (second << 7) + third - (0x80 << 14) - (0x80 << 7);
            if (third < 0x80) {
                _p += 4;
                whole = raw;
                return true;
            }
            raw -= 0x80;
            // Only the four-byte form reaches the sign bit.
            whole = integerValue(raw << 8 | _p[4]);
            _p += 5;
            return true;
        }

        [[gnu::always_inline]] bool number(double& number) {
            if (_end - _p < 9 || _p[0] != kDouble) return false;
            uint64_t bits = 0;
            std::memcpy(&bits, _p + 1, sizeof bits);
            // Big-endian in the file.
            if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
            number = std::bit_cast<double>(bits);
            _p += 9;
            return true;
        }

        // A new text of one to TEXT_ROOM bytes with TEXT_ROOM bytes of the
        // input after its header (nearly every text of a row) into `to`:
        // `text` and `storeFromInput` in one, with their checks at once.
        [[gnu::always_inline]] bool shortText(std::string& to) {
            if (_p > _roomy || _p[0] != kString) return false;
            const uint32_t header = _p[1];
            // A one-byte header of a text read for the first time, not empty.
            if ((header & 0x81) != 1 || header == 1) return false;
            const size_t length = header >> 1;
            const uint8_t* const at = _p + 2;
            if (length > input_text::TEXT_ROOM || _end - at < ptrdiff_t(input_text::TEXT_ROOM)) return false;
            std::string_view text(reinterpret_cast<const char*>(at), length);
            _reader.enterString(text);
            _uncharged += length;
            input_text::storeShort(to, text);
            _p = at + length;
            return true;
        }

        [[gnu::always_inline]] bool text(std::string_view& text) {
            if (_p > _roomy || _p[0] != kString || _p[1] >= 0x80) return false;
            uint32_t header = _p[1];
            size_t length = header >> 1;
            if (isReference(header)) {
                _reader.input().moveTo(_p + 2);
                text = _reader.stringReference(static_cast<uint32_t>(length));
                _p += 2;
                return true;
            }
            if (length > static_cast<size_t>(_end - _p) - 2) return false;
            text = std::string_view(reinterpret_cast<const char*>(_p + 2), length);
            // A new text is no more than its bytes of the input, so the
            // charge can wait for `leave`; a repeated one (above) cannot.
            if (length) {
                _reader.enterString(text);
                _uncharged += length;
            }
            _p += 2 + length;
            return true;
        }

    private:
        ConfigTableReader& _reader;
        const uint8_t* _p;
        const uint8_t* const _end;
        const uint8_t* const _roomy;
        size_t _uncharged;  // bytes taken since the last charge
    };

    // How far the compiled readers let the budget's charges wait (readTypedRows).
    static constexpr size_t kChargeStep = 4096;
    struct Unusual {};
    // How one sealed member is stored: the common kinds straight into the
    // row at the field's offset, the rest through its FieldSpec.
    enum class Store : uint8_t { Skip, Word, Text, ThroughSpec };
    struct Slot {
        Store store = Store::Skip;
        ptrdiff_t offset = 0;
        const FieldSpec* spec = nullptr;
    };
    // How the members of a class's objects fill a row; `isRow` false: no row of this table.
    struct RowLayout {
        const Traits* traits = nullptr;
        bool isRow = false;
        std::vector<Slot> plan;                 // by sealed member
        FieldTable::RowReader typed = nullptr;  // for rows not kept, where the row type has one
    };

    ConfigTableReader(rt::AmfInput& input, const ConfigTableBase& like, const ConfigVoAssets& assets);

    rt::Value readTable(bool keep);
    // readStringView for the members' names: nearly every one a short text
    // read for the first time, whose one-byte header is taken here. Once a
    // row, so kept inline.
    // With `uncharged`, a name read there is not charged but counted in it.
    [[gnu::always_inline]] std::string_view readName(size_t* uncharged = nullptr) {
        const uint8_t* p = input().here();
        size_t left = input().remaining();
        if (left >= 2 && p[0] > 1 && (p[0] & 0x81) == 1 && size_t{p[0]} >> 1 < left) {
            std::string_view text(reinterpret_cast<const char*>(p + 1), p[0] >> 1);
            input().moveTo(p + 1 + text.size());
            if (uncharged) {
                enterString(text);
                *uncharged += text.size();
            } else {
                addString(text);
            }
            return text;
        }
        return readStringView();
    }

    // ConfigTableBase::parseKey for a name of the input: a key of one to
    // eight digits with eight bytes of the input from its start is checked
    // and read eight bytes at once.
    [[gnu::always_inline]] std::optional<int64_t> keyOfName(std::string_view name) {
        const auto* at = reinterpret_cast<const uint8_t*>(name.data());
        size_t length = name.size();
        if (length == 0 || length > 8 || input().end() - at < 8) return ConfigTableBase::parseKey(name);
        uint64_t bytes = 0;
        std::memcpy(&bytes, at, sizeof bytes);
        if constexpr (std::endian::native != std::endian::little) bytes = __builtin_bswap64(bytes);
        // The name's digits moved up to the last places of eight, '0's before them.
        unsigned shift = static_cast<unsigned>(8 * (8 - length));
        uint64_t digits = bytes << shift | (0x3030303030303030 & ((uint64_t{1} << shift) - 1));
        bool allDigits = ((digits & 0xF0F0F0F0F0F0F0F0) |
                          (((digits + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
        if (!allDigits) return ConfigTableBase::parseKey(name);
        // Pairs, then fours, then all eight.
        digits -= 0x3030303030303030;
        digits = digits * 10 + (digits >> 8);
        digits = ((digits & 0x000000FF000000FF) * (100 + (uint64_t{1000000} << 32)) +
                  ((digits >> 16) & 0x000000FF000000FF) * (1 + (uint64_t{10000} << 32))) >>
                 32;
        return static_cast<int64_t>(static_cast<uint32_t>(digits));
    }
    // The key files give the next row: one more than the last row's, as
    // they list their rows in order. Its name's digits are kept as the
    // name's first eight bytes read, so that a name is checked as that key
    // at once, and the next one's digits follow from them mostly by one
    // added to the last digit.
    class NextKey {
    public:
        // Whether `name` (with eight bytes of the input from its start) reads the key.
        [[gnu::always_inline]] bool is(std::string_view name) const {
            if (name.size() != _length) return false;
            uint64_t bytes = 0;
            std::memcpy(&bytes, name.data(), sizeof bytes);
            if constexpr (std::endian::native != std::endian::little) bytes = __builtin_bswap64(bytes);
            return (bytes & _mask) == _digits;
        }
        int64_t key() const { return _key; }
        // After a row under `last`.
        [[gnu::always_inline]] void follow(int64_t last) {
            size_t lastDigit = 8 * (_length - 1);
            if (last == _key && _length && ((_digits >> lastDigit) & 0xFF) != '9') {
                ++_key;
                _digits += uint64_t{1} << lastDigit;
                return;
            }
            spell(last + 1);
        }

    private:
        void spell(int64_t key) {
            _key = key;
            _length = 0;
            // Keys of one to eight digits, as keyOfName reads at once.
            if (key < 0 || key > 99999999) return;
            char text[8];
            size_t length = 0;
            for (int64_t rest = key; length == 0 || rest > 0; rest /= 10)
                text[length++] = char('0' + rest % 10);
            _digits = 0;
            for (size_t i = 0; i < length; ++i) _digits |= uint64_t(uint8_t(text[length - 1 - i])) << (8 * i);
            _mask = length == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * length)) - 1;
            _length = length;
        }

        int64_t _key = -1;
        uint64_t _digits = 0;
        uint64_t _mask = 0;
        size_t _length = 0;  // 0: no key expected
    };
    // The key of a member's name of the input, checked first as the one `next` expects, which then follows
    // it.
    [[gnu::always_inline]] std::optional<int64_t> keyOfNext(std::string_view name, NextKey& next) {
        std::optional<int64_t> key =
            input().end() - reinterpret_cast<const uint8_t*>(name.data()) >= 8 && next.is(name)
                ? std::optional<int64_t>(next.key())
                : keyOfName(name);
        if (key) next.follow(*key);
        return key;
    }

    // `kept`, when given, receives the member's decoded value.
    void readMember(std::optional<int64_t> key, rt::Value* kept);
    void readOtherMember(std::optional<int64_t> key, rt::Value* kept);
    void readRow(const RowLayout& layout, std::optional<int64_t> key);
    void readDynamicFields(DataBaseVo& row);
    void readFieldAt(DataBaseVo& row, size_t index);
    void readRows();

    // The rows that the last row's traits open (`_rowOpening`), as readMember
    // reads them; any other member through readOtherMember.
    template <typename Row, typename... Fields, size_t... Index>
    void readTypedRows(std::index_sequence<Index...> fields) {
        const RowLayout* const layout = _rowLayout;
        const uint16_t opening = _rowOpening;
        const bool dynamic = layout->traits->dynamic;
        const size_t sealedBytes = layout->traits->sealedBytes;
        // The rows' level below the table, held for the loop: the row that
        // opened it was read at that level already. Any other member is read
        // at the table's own.
        Nesting rows(*this);
        // Every row of the loop lies after this place.
        const uint8_t* const roomy = SealedCursor::roomyOf(input().here(), input().end());
        // A row's name and its traits' names are charged with its texts, and
        // the rows' charges in steps of kChargeStep bytes: what is owed at
        // any time stays below a step and one row. Anything read the general
        // way is charged with what is owed before it.
        size_t uncharged = 0;
        NextKey next;
        for (std::string_view name = readName(&uncharged); !name.empty(); name = readName(&uncharged)) {
            std::optional<int64_t> key = keyOfNext(name, next);
            const uint8_t* p = input().here();
            if (_rowLayout == layout && input().remaining() >= 2 && (p[0] | p[1] << 8) == opening) {
                input().moveTo(p + 2);
                uncharged =
                    readTypedRow<Row, Fields...>(key, dynamic, fields, roomy, uncharged + sealedBytes);
                if (uncharged < kChargeStep) continue;
                charge(uncharged);
            } else {
                charge(uncharged);
                Unnesting member(*this);
                readOtherMember(key, nullptr);
            }
            uncharged = 0;
        }
        charge(uncharged);
    }

    // What the row leaves owing the budget.
    template <typename Row, typename... Fields, size_t... Index>
    [[gnu::always_inline]] size_t readTypedRow(std::optional<int64_t> key, bool dynamic,
                                               std::index_sequence<Index...>, const uint8_t* roomy,
                                               size_t uncharged) {
        // A reference to the row from within it goes to the generic decoding, which refuses it.
        addOpaqueSlot();
        // rowReader gives this reader only to a table of its row type.
        auto& table = static_cast<ConfigTable<Row>&>(*_table);
        // A row without a key is read all the same, then dropped.
        std::shared_ptr<DataBaseVo> unkept = key ? nullptr : table.makeRow();
        // Not through the table's virtual addRow: its row type is known here.
        Row& row = static_cast<Row&>(key ? table.ConfigTable<Row>::addRow(*key) : *unkept);
        SealedCursor cursor(*this, roomy, uncharged);
        (readTypedField<Fields::member>(cursor, row, Index), ...);
        if (!key) ++_dropped;
        if (!dynamic) return cursor.leaveOwing();
        cursor.leave();
        readDynamicFields(row);
        return 0;
    }

    // Whole numbers into number fields, reals into real fields and texts into
    // text fields, as the field's FieldSpec stores them; any other value
    // through the FieldSpec.
    template <auto Member, typename Row>
    [[gnu::always_inline]] void readTypedField(SealedCursor& cursor, Row& row, size_t index) {
        using T = typename detail::MemberOf<decltype(Member)>::Type;
        if constexpr (std::is_same_v<T, std::string>) {
            if (cursor.shortText(row.*Member)) return;
            std::string_view text;
            if (cursor.text(text)) {
                input_text::storeFromInput(row.*Member, text, cursor.end());
                return;
            }
        } else {
            int64_t whole = 0;
            if (cursor.integer(whole)) {
                row.*Member = detail::fromWhole<T>(whole);
                return;
            }
            if constexpr (std::is_same_v<T, double>) {
                double number = 0;
                if (cursor.number(number)) {
                    row.*Member = number;
                    return;
                }
            }
        }
        cursor.leave();
        readFieldAt(row, index);
        cursor.resume();
    }
    // `into`: the member's value, made the row's object.
    void readRowKeeping(const RowLayout& layout, std::optional<int64_t> key, rt::Value& into);
    // `cursor`: the row's, at the member's value.
    void keepMember(DataBaseVo& row, rt::ValueObject& object, std::string_view name, const Slot& slot,
                    SealedCursor& cursor);
    std::shared_ptr<rt::ValueObject> emptyObject(const Traits& traits,
                                                 std::shared_ptr<rt::ValueObject> object);
    static Slot slotOf(const FieldSpec* spec);
    void readSealed(DataBaseVo& row, std::span<const Slot> plan);
    void readField(DataBaseVo& row, const FieldSpec& spec);
    void readOtherField(DataBaseVo& row, const FieldSpec& spec, uint8_t marker);
    const RowLayout& layoutOf(const Traits& traits);

    const ConfigTableBase& _like;
    const ConfigVoAssets& _assets;
    const FieldTable& _fields;
    std::unique_ptr<ConfigTableBase> _table;
    size_t _dropped = 0;
    std::deque<RowLayout> _layouts;  // a deque keeps references valid as it grows
    // Rows after the first name their traits by the same reference: its header and layout.
    uint32_t _rowHeader = 0;
    const RowLayout* _rowLayout = nullptr;
    // The two bytes that open such a row when it is read fast (a row's
    // object marker, a one-byte header), else 0.
    uint16_t _rowOpening = 0;
    SharedBlocks<rt::ValueObject> _rowObjects;  // the kept value's objects of rows
};

}  // namespace game
