#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/configs/database/ConfigTable.h"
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

private:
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
        std::vector<Slot> plan;  // by sealed member
    };

    ConfigTableReader(rt::AmfInput& input, const ConfigTableBase& like, const ConfigVoAssets& assets);

    rt::Value readTable(bool keep);
    std::string_view readName();
    // `kept`, when given, receives the member's decoded value.
    void readMember(std::optional<int64_t> key, rt::Value* kept);
    void readOtherMember(std::optional<int64_t> key, rt::Value* kept);
    void readRow(const RowLayout& layout, std::optional<int64_t> key);
    rt::Value readRowKeeping(const RowLayout& layout, std::optional<int64_t> key);
    void keepMember(DataBaseVo& row, rt::ValueObject& object, std::string_view name, const Slot& slot);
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
