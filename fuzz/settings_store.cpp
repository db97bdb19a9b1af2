// The settings store's file lies in the writable folder, where anything may
// have changed its values: any bytes stored under a key read back as a value
// or as absent, never a crash.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Value.h"
#include "runtime/io/KeyValueStore.h"

namespace {

struct Stores {
    std::filesystem::path folder = fuzzsupport::scratchFolder("settings-store");
    rt::KeyValueStore store{"LSODB", folder};
    sqlite3* raw = nullptr;  // a second connection that writes the bytes as they are
    sqlite3_stmt* write = nullptr;
    Stores() {
        if (sqlite3_open((folder / "LSODB.db").c_str(), &raw) == SQLITE_OK)
            sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO entries(key, value) VALUES('k', ?1)", -1, &write,
                               nullptr);
    }
};

Stores& stores() {
    static Stores instance;
    return instance;
}

fuzzsupport::Seeds seeds() {
    Stores& s = stores();
    s.store.put("seed", rt::Value("ann"));
    s.store.put("list", rt::Value(0.6));
    fuzzsupport::Seeds seeds;
    for (const char* key : {"seed", "list"}) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(s.raw, "SELECT value FROM entries WHERE key = ?1", -1, &read, nullptr);
        sqlite3_bind_text(read, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(read) == SQLITE_ROW) {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(read, 0));
            seeds.emplace_back(bytes, bytes + sqlite3_column_bytes(read, 0));
        }
        sqlite3_finalize(read);
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stores& s = stores();
    if (!s.write) return 0;
    sqlite3_reset(s.write);
    sqlite3_bind_blob(s.write, 1, size ? data : reinterpret_cast<const uint8_t*>(""), int(size),
                      SQLITE_TRANSIENT);
    if (sqlite3_step(s.write) != SQLITE_DONE) return 0;
    (void)s.store.get("k");
    return 0;
}
