#pragma once

#include <vector>

#include "game/net/vo/SendFields.h"
#include "runtime/codec/Value.h"

namespace game {

// The entries of a request's list: each is declared by `declare` as a run
// of wire fields. `listValue` gives the values a record's `code()` carries
// under the list's name; `entryLayout` the wire layout of one entry, which
// the writer follows.
template <class Entry>
using DeclareEntry = void (*)(SendFields&, const Entry&);

template <class Entry>
rt::Value listValue(const std::vector<Entry>& entries, DeclareEntry<Entry> declare) {
    rt::Value list = rt::Value::array();
    for (const Entry& entry : entries) {
        SendFields out;
        declare(out, entry);
        rt::Value record = rt::Value::object();
        for (const auto& [name, value] : out.values()) record.set(name, value);
        list.push(std::move(record));
    }
    return list;
}

template <class Entry>
WireLayout entryLayout(DeclareEntry<Entry> declare) {
    SendFields out;
    declare(out, Entry{});
    return out.layout();
}

}  // namespace game
