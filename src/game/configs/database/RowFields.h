#pragma once

#include <type_traits>
#include <typeinfo>

#include "game/configs/database/ConfigTableReader.h"
#include "game/configs/database/FieldTable.h"

namespace game {

// The field table of a row type, from its fields in file order (CFG_FIELD or
// RowField), with a reader compiled for rows that list their members in that
// order, as the database's rows do.
template <typename First, typename... Rest>
const FieldTable& rowFields() {
    using Row = typename First::Row;
    static_assert((std::is_same_v<Row, typename Rest::Row> && ...), "the fields of one row type");
    static const FieldTable table({First::spec(), Rest::spec()...},
                                  &ConfigTableReader::readRowsOf<Row, First, Rest...>, typeid(Row));
    return table;
}

}  // namespace game
