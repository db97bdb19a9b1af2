#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// A device-local store of `rt::Value`s by text key: one SQLite database file
// "<name>.db" per store. Every `put` and `del` is committed before it
// returns (write-ahead log, full sync), so a crash or a kill loses nothing
// already stored. Values are kept as AMF 3 bytes; numbers beyond AMF 3's
// 29-bit integers come back as doubles.
//
// Failures never throw: a damaged database file is moved aside to
// "<name>.db.corrupt" and the store starts empty; a store that cannot be
// opened for writing (a full disk) is read only for the run, and one that
// cannot be opened at all reads as empty; either refuses writes, with one
// line for the run; a value that cannot be read reads as absent. Each case
// leaves an "[ERROR] " line.
class KeyValueStore {
public:
    // Opens or creates the store `name` (a plain file name such as "LSODB")
    // in `folder`, by default the documents folder.
    explicit KeyValueStore(std::string_view name);
    KeyValueStore(std::string_view name, const std::filesystem::path& folder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value under `key`; undefined when absent or unreadable.
    Value get(std::string_view key) const;
    // Stores and commits; false when it could not be stored.
    bool put(std::string_view key, const Value& value);
    // True for a key that is present, whatever its value.
    bool has(std::string_view key) const;
    // Removes and commits; false when it could not be removed.
    bool del(std::string_view key);
    // Every key, sorted by byte value.
    std::vector<std::string> keys() const;

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    bool isOpen() const { return _db != nullptr; }
    bool readOnly() const { return _readOnly; }

private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult open();
    bool openReadOnly();
    // Whether writes are taken; logs the first refusal of the run.
    bool writable();
    void close();
    void moveAside();
    sqlite3_stmt* prepare(const char* sql, bool logged = true);
    void logFailure(std::string_view what) const;

    std::string _name;
    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _has = nullptr;
    sqlite3_stmt* _del = nullptr;
    sqlite3_stmt* _keys = nullptr;
    bool _readOnly = false;
    bool _refusalLogged = false;
};

}  // namespace rt
