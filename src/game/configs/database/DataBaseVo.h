#pragma once

#include "game/configs/database/FieldTable.h"
#include "runtime/codec/Value.h"

namespace game {

// The base of every configuration row type. A row type declares its fields
// in one FieldTable, which both the database reader and `decode` fill from.
class DataBaseVo {
public:
    virtual ~DataBaseVo() = default;

    virtual const FieldTable& fieldTable() const = 0;

    // Fills the row from a plain key/value object: every non-empty key that
    // names a field is stored, converted to the field's type; a text value
    // enclosed in double quotes loses that outer pair first, in `data` too.
    // Other keys, and data that is not an object, are ignored.
    void decode(rt::Value& data);

protected:
    DataBaseVo() = default;
    DataBaseVo(const DataBaseVo&) = default;
    DataBaseVo& operator=(const DataBaseVo&) = default;
};

}  // namespace game
