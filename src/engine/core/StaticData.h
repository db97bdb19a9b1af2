#pragma once

#include <string>

#include "runtime/codec/Value.h"

namespace engine {

// The base of the static-data store: one field per configuration table. The
// configuration reader offers every table it reads through `setTable`; a store
// keeps the tables it has a field for and refuses the others. Derived stores
// add their fields and handle their names before falling back to the base.
class StaticData {
public:
    virtual ~StaticData() = default;

    // Effect configuration rows keyed by effect id.
    rt::Value effect;

    // Stores `value` in the field named `tableName`; false when there is none.
    virtual bool setTable(const std::string& tableName, rt::Value value);
    // The field named `tableName`, or null when there is none.
    virtual const rt::Value* table(const std::string& tableName) const;
};

}  // namespace engine
