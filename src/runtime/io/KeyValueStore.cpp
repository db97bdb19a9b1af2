#include "runtime/io/KeyValueStore.h"

#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "runtime/app/Log.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"
#include "runtime/io/SafePath.h"

namespace rt {
namespace {

// Resets a statement on every way out, so that it holds no read lock.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : _statement(statement) {}
    ~Use() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

bool bindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A file that is there but too short for the header every store opens with is a cut store, not an
// empty one: SQLite would take it for a new, empty database and the cut would go unseen.
bool cutShort(const std::filesystem::path& file) {
    static constexpr std::string_view HEADER{"SQLite format 3\0", 16};
    const std::optional<uint64_t> size = File::size(file);
    if (!size || *size == 0) return false;
    if (*size < 100) return true;  // the header alone is 100 bytes
    std::ifstream in(file, std::ios::binary);
    char start[HEADER.size()] = {};
    if (!in.read(start, sizeof start)) return false;  // unreadable: the open says why
    return std::string_view(start, sizeof start) != HEADER;
}

// A path as the path part of a SQLite file URI: the characters a URI gives a meaning to are escaped.
std::string uriPath(const std::filesystem::path& file) {
    std::string out;
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            static constexpr char HEX[] = "0123456789ABCDEF";
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string checkedName(std::string_view name) {
    if (relativePathProblem(name) || name.find('/') != std::string_view::npos || name == ".")
        throw std::invalid_argument("key/value store name must be a plain file name: \"" + std::string(name) +
                                    "\"");
    return std::string(name);
}

}  // namespace

KeyValueStore::KeyValueStore(std::string_view name)
    : KeyValueStore(name, AppFolders::getInstance().documentsFolder()) {}

KeyValueStore::KeyValueStore(std::string_view name, const std::filesystem::path& folder)
    : _name(checkedName(name)), _file(folder / (_name + ".db")) {
    OpenResult result = open();
    if (result == OpenResult::Damaged) {
        traceErrorf("key/value store {}: {} is damaged; moved aside, starting empty", _name, _file.string());
        close();
        moveAside();
        result = open();
    }
    if (result != OpenResult::Ok) {
        close();
        // A disk that takes no more bytes (full, or refusing writes) still holds the values: they
        // are read for this run, and nothing more is stored until a later run.
        if (File::exists(_file) && openReadOnly())
            traceErrorf("key/value store {}: {} is read only this run; nothing is stored until the next",
                        _name, _file.string());
    }
}

KeyValueStore::~KeyValueStore() {
    close();
}

KeyValueStore::OpenResult KeyValueStore::open() {
    try {
        File::makeFolders(_file.parent_path());
    } catch (const FileError& e) {
        traceErrorf("key/value store {}: {}", _name, e.what());
        return OpenResult::Failed;
    }
    if (cutShort(_file)) return OpenResult::Damaged;
    int rc = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        logFailure("cannot open");
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_busy_timeout(_db, 2000);
    // The write-ahead log with a full sync keeps every committed put through
    // a kill of the process and through a power cut.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);";
    rc = sqlite3_exec(_db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        logFailure("cannot prepare");
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_stmt* check = prepare("PRAGMA quick_check");
    if (!check) return OpenResult::Damaged;
    rc = sqlite3_step(check);
    const bool sound = rc == SQLITE_ROW &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!sound) return OpenResult::Damaged;

    _get = prepare("SELECT value FROM entries WHERE key = ?1");
    _put =
        prepare("INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    _has = prepare("SELECT 1 FROM entries WHERE key = ?1");
    _del = prepare("DELETE FROM entries WHERE key = ?1");
    _keys = prepare("SELECT key FROM entries ORDER BY key");
    return _get && _put && _has && _del && _keys ? OpenResult::Ok : OpenResult::Failed;
}

bool KeyValueStore::openReadOnly() {
    // Read only first; then as a file that does not change, which needs no shared-memory or
    // write-ahead file beside it (commits of a run killed before they reached the file are not seen).
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        const std::string uri = "file:" + uriPath(_file) + "?" + mode;
        if (sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK) {
            _get = prepare("SELECT value FROM entries WHERE key = ?1", false);
            _has = prepare("SELECT 1 FROM entries WHERE key = ?1", false);
            _keys = prepare("SELECT key FROM entries ORDER BY key", false);
            if (_get && _has && _keys) {
                _readOnly = true;
                return true;
            }
        }
        close();
    }
    return false;
}

sqlite3_stmt* KeyValueStore::prepare(const char* sql, bool logged) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        if (logged) logFailure("cannot prepare a statement");
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void KeyValueStore::close() {
    for (sqlite3_stmt** s : {&_get, &_put, &_has, &_del, &_keys}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

void KeyValueStore::moveAside() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = _file;
        from += suffix;
        std::filesystem::path to = _file;
        to += std::string(".corrupt") + suffix;
        std::error_code ec;
        if (File::exists(from)) std::filesystem::rename(from, to, ec);
        if (ec)
            traceErrorf("key/value store {}: cannot move {} aside: {}", _name, from.string(), ec.message());
    }
}

bool KeyValueStore::writable() {
    if (_db && !_readOnly) return true;
    // Once a run: the open already said why; every write after it would say the same.
    if (!_refusalLogged)
        traceErrorf("key/value store {}: {}; what is stored this run is lost", _name,
                    _db ? "read only" : "not open");
    _refusalLogged = true;
    return false;
}

void KeyValueStore::logFailure(std::string_view what) const {
    traceErrorf("key/value store {}: {} {}: {}", _name, what, _file.string(),
                _db ? sqlite3_errmsg(_db) : "out of memory");
}

Value KeyValueStore::get(std::string_view key) const {
    if (!_db) return {};
    Use use(_get);
    if (!bindKey(*use, key)) return {};
    int rc = sqlite3_step(*use);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) {
        logFailure("cannot read from");
        return {};
    }
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(*use, 0));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(*use, 0));
    try {
        return Amf3Reader::decode(std::span<const uint8_t>(bytes, size));
    } catch (const DecodeError& e) {
        traceErrorf("key/value store {}: unreadable value under \"{}\": {}", _name, key, e.what());
        return {};
    }
}

bool KeyValueStore::put(std::string_view key, const Value& value) {
    if (!writable()) return false;
    std::vector<uint8_t> bytes;
    try {
        bytes = Amf3Writer::encode(value);
    } catch (const std::exception& e) {
        traceErrorf("key/value store {}: value under \"{}\" cannot be stored: {}", _name, key, e.what());
        return false;
    }
    Use use(_put);
    if (!bindKey(*use, key) ||
        sqlite3_bind_blob(*use, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(*use) != SQLITE_DONE) {
        logFailure("cannot write to");
        return false;
    }
    return true;
}

bool KeyValueStore::has(std::string_view key) const {
    if (!_db) return false;
    Use use(_has);
    return bindKey(*use, key) && sqlite3_step(*use) == SQLITE_ROW;
}

bool KeyValueStore::del(std::string_view key) {
    if (!writable()) return false;
    Use use(_del);
    if (!bindKey(*use, key) || sqlite3_step(*use) != SQLITE_DONE) {
        logFailure("cannot delete from");
        return false;
    }
    return true;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> found;
    if (!_db) return found;
    Use use(_keys);
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, 0));
        found.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(*use, 0)));
    }
    if (rc != SQLITE_DONE) logFailure("cannot list");
    return found;
}

}  // namespace rt
