#pragma once

// The rows of the registry-wide reader and writer tables. Each feature keeps
// its rows in its own test folder (module/<feature>/net/*MessageRows.cpp) and
// hands them in with one `MessageRows` object; the registry tests run over
// all of them, so a new feature adds its rows beside its own tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "game/data/vo/GeneralsCatchedInfoVo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/WireBytes.h"
#include "game/net/vo/SendVo.h"

namespace nettest {

struct ReaderRow {
    uint32_t protocol;
    std::string reader;
    // A body the reader reads whole; every shorter prefix must be refused,
    // except those of the lengths in `accepted` (optional trailing fields).
    Bytes body;
    std::set<size_t> accepted = {};
    // For a message read from a field table: the same body written from that
    // table (FieldsWrite), which must equal `body` byte for byte.
    std::function<Bytes()> written = {};
    // The feature that gave the row, as the registry names it (filled when gathered).
    std::string feature = {};
};

struct WriterRow {
    uint32_t protocol;
    std::string writer;
    std::type_index type;
    std::function<std::unique_ptr<game::SendVo>()> record;
    Bytes body;
    std::string feature = {};  // filled when gathered
};

// One operation of a feature's logic class and the one frame it writes, or
// none when `protocol` is 0. `send` sets what the operation reads from the
// stores, then calls it.
struct OperationRow {
    std::string name;
    std::function<void()> send;
    uint32_t protocol;
    Bytes body;
    std::string feature = {};  // filled when gathered
};

using ReaderRows = std::function<std::vector<ReaderRow>()>;
using WriterRows = std::function<std::vector<WriterRow>()>;
using OperationRows = std::function<std::vector<OperationRow>()>;

// A feature's rows, handed in at start-up by a static object of its rows file.
// A feature may hand in its operations by a second object of its own.
class MessageRows {
public:
    MessageRows(std::string feature, ReaderRows readers, WriterRows writers = nullptr,
                OperationRows operations = nullptr);
};

// The rows of every feature, ordered by feature, each named by its feature.
std::vector<ReaderRow> readerRows();
std::vector<WriterRow> writerRows();
std::vector<OperationRow> operationRows();

// The action and result header.
inline Bytes header(uint32_t action, uint32_t result = 0) {
    return WireBytes().u16(action).u16(result);
}

inline Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A reply of the action and result header, then the body `vo`'s field table writes.
template <class Vo>
Bytes replyOf(uint32_t action, uint32_t result, const Vo& vo) {
    return join(header(action, result), game::FieldsWrite::bytesOf(vo));
}

// A reader of the action and result header, given action 1 and result 0.
inline ReaderRow headerRow(uint32_t protocol, const char* reader) {
    return {protocol, reader, header(1)};
}

// A captor as the hero and general frames carry it: id, kingdom, position,
// bounty, the two countdowns, tag and name.
inline Bytes captorRecord() {
    return WireBytes().u32(8).u32(2).u16(10).u16(20).u32(500).u32(1).u32(2).u32(3).u32(4).text("TAG", 8).text(
        "Orin", 32);
}

// The same captor as a record, for the rows written from its field table.
inline game::GeneralsCatchedInfoVo captorVo() {
    return {8, 2, 10, 20, 500, 1, 2, 3, 4, "TAG", "Orin"};
}

// A writer's record made afresh for each send, filled by `fill`.
template <class Vo>
std::function<std::unique_ptr<game::SendVo>()> make(std::function<void(Vo&)> fill = nullptr) {
    return [fill] {
        auto vo = std::make_unique<Vo>();
        if (fill) fill(*vo);
        return vo;
    };
}

// A record whose body is the action and result header: each row gets an action
// of its own, so that a writer bound to the wrong id shows.
template <class Vo, class Writer>
WriterRow actionRow(uint32_t protocol, const char* writer) {
    uint32_t action = protocol % 97 + 1;
    return {protocol, writer, typeid(Writer),
            [action] {
                auto vo = std::make_unique<Vo>();
                vo->sAction = action;
                return vo;
            },
            WireBytes().u16(action).u16(0)};
}

}  // namespace nettest
