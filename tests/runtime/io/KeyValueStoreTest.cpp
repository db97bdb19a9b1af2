/*
 * Checks that KeyValueStore keeps its values in an SQLite file through reopening, a killed
 * process, damage and a full disk. The usual pattern is to fill a store in an inner scope, let it
 * close, change the file or its surroundings, and open a second store on the same folder. Log
 * lines are captured where the store has to report trouble, because it answers most failures with
 * false or an undefined value instead of throwing.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"
#include "runtime/io/KeyValueStore.h"

namespace {

using rt::KeyValueStore;
using rt::Value;

// The content follows from the id alone, so a test can rebuild the expected record instead of
// keeping it. Id 251, for instance, gives port 8251, and the remainder keeps the last part of the
// address below 250.
Value serverRecord(int id) {
    Value record = Value::object();
    record.set("id", id);
    record.set("entrance_ip", "10.0.0." + std::to_string(id % 250));
    record.set("entrance_port", 8000 + id);
    return record;
}

// Runs SQL on the store's file behind its back, as damage or another writer would.
void rawExec(const std::filesystem::path& file, const std::string& sql) {
    // Opens a connection of its own, so the tests call this once their store is closed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    iotest::TempFolder dir;
};

// The entries cover the kinds of value that have to come back with their type: numbers, text
// outside ASCII, raw bytes, nested records, and an object with a class name.
TEST_F(KeyValueStoreTest, ValuesSurviveAReopen) {
    Value list = Value::array({Value("a"), Value(2)});
    Value bytes = Value::bytes({0, 1, 255});
    Value typed = Value::object("flash.Point");
    typed.set("x", 1.5);
    const std::vector<std::pair<std::string, Value>> entries = {
        {"musicopen1", Value(0)},
        {"upLvRemindOpen", Value(1)},
        {"ratio", Value(0.25)},
        {"flag", Value(true)},
        {"nothing", Value::null()},
        {"empty", Value("")},
        {"\xE7\x8E\xA9\xE5\xAE\xB6", Value("\xE4\xBD\xA0\xE5\xA5\xBD")},
        {"storeUser", Value::array({serverRecord(1), serverRecord(2)})},
        {"list", list},
        {"bytes", bytes},
        {"typed", typed},
        {"big", Value(int64_t{1} << 40)},
    };
    {
        KeyValueStore store("LSODB", dir.path());
        ASSERT_TRUE(store.isOpen());
        for (const auto& [key, value] : entries) ASSERT_TRUE(store.put(key, value)) << key;
        EXPECT_TRUE(store.put("musicopen1", Value(1)));  // overwritten
    }
    KeyValueStore store("LSODB", dir.path());
    EXPECT_EQ(store.file(), dir / "LSODB.db");
    for (const auto& [key, value] : entries) {
        // These two are checked separately below: one was overwritten, the other comes back as a
        // different number type.
        if (key == "musicopen1") continue;
        if (key == "big") continue;
        EXPECT_EQ(store.get(key), value) << key;
        EXPECT_TRUE(store.has(key)) << key;
    }
    EXPECT_EQ(store.get("musicopen1"), Value(1));
    // Beyond AMF 3's 29-bit integers numbers come back as doubles.
    EXPECT_EQ(store.get("big").asDouble(), static_cast<double>(int64_t{1} << 40));
    // Overwriting a key must not have added a second entry.
    EXPECT_EQ(store.keys().size(), entries.size());
}

TEST_F(KeyValueStoreTest, HasDelAndKeys) {
    KeyValueStore store("LSODB", dir.path());
    EXPECT_FALSE(store.has("a"));
    // An absent key reads as undefined, just like a stored undefined value. Only has and keys can
    // tell the two apart.
    EXPECT_TRUE(store.get("a").isUndefined());
    store.put("b", Value(""));
    store.put("a", Value());
    EXPECT_TRUE(store.has("a"));  // present, even with an undefined value
    EXPECT_TRUE(store.has("b"));
    // Keys come back sorted, not in the order they were put.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store.del("a"));
    // Deleting a key that is no longer there still succeeds; false is kept for a store that cannot
    // delete.
    EXPECT_TRUE(store.del("a"));
    EXPECT_FALSE(store.has("a"));
    // Keys are data: SQL in a key is just a key.
    const std::string nasty = "x'); DROP TABLE entries; --";
    store.put(nasty, Value(1));
    EXPECT_EQ(store.get(nasty), Value(1));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"b", nasty}));
}

// A put counts as stored once it returns true, even if the process never gets to close the store.
TEST_F(KeyValueStoreTest, NothingPutIsLostWhenTheProcessIsKilled) {
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child stores one record after another, telling the parent after
        // each put, until it is killed.
        ::close(ack[0]);
        KeyValueStore store("LSODB", dir.path());
        for (int i = 0; i < 100000; ++i) {
            // The child leaves through _exit, so that it does not run the exit handlers and test
            // reporting it inherited from the parent.
            if (!store.put("server" + std::to_string(i), serverRecord(i))) ::_exit(2);
            if (::write(ack[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(ack[1]);
    // Holds the highest number the child has confirmed. The parent kills it after number 40, so at
    // least 41 records are known to be stored.
    int last = -1, got = 0;
    while (last < 40 && ::read(ack[0], &got, sizeof got) == sizeof got) last = got;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ack[0]);
    // Ending by itself would mean a failed put or write, and the test would then prove nothing
    // about being killed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;
    ASSERT_GE(last, 40);

    rt::LogCapture log;
    KeyValueStore store("LSODB", dir.path());
    ASSERT_TRUE(store.isOpen());
    for (int i = 0; i <= last; ++i) EXPECT_EQ(store.get("server" + std::to_string(i)), serverRecord(i)) << i;
    // More records than confirmed are allowed: the child may have stored some whose numbers the
    // parent had not read when it struck.
    EXPECT_GE(store.keys().size(), static_cast<size_t>(last + 1));
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(KeyValueStoreTest, UnreadableValueReadsAsAbsent) {
    {
        KeyValueStore store("LSODB", dir.path());
        store.put("good", Value(1));
        store.put("bad", Value(2));
    }
    // One value is replaced by bytes that do not decode, and one entry is added with no bytes at
    // all.
    rawExec(dir / "LSODB.db",
            "UPDATE entries SET value = x'0A0B' WHERE key = 'bad';"
            "INSERT INTO entries VALUES('empty', x'');");
    rt::LogCapture log;
    KeyValueStore store("LSODB", dir.path());
    EXPECT_TRUE(store.get("bad").isUndefined());
    EXPECT_TRUE(store.get("empty").isUndefined());
    EXPECT_EQ(log.count("[ERROR] key/value store LSODB: unreadable value under"), 2u);
    EXPECT_EQ(store.get("good"), Value(1));
    // An unreadable entry does not block its key; a new put replaces it.
    EXPECT_TRUE(store.put("bad", Value(3)));
    EXPECT_EQ(store.get("bad"), Value(3));
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Garbage, a store cut to a byte and one cut inside its header: none is taken for an empty store.
    for (const std::string& damaged :
         {std::string(4096, 'x'), std::string("S"), std::string("SQLite format 3", 15)}) {
        SCOPED_TRACE(damaged.size());
        // Clears away what the previous round left, the fresh store as well as the file it moved
        // aside.
        rt::File::remove(dir / "LSODB.db");
        rt::File::remove(dir / "LSODB.db.corrupt");
        rt::File::writeText(dir / "LSODB.db", damaged);
        rt::LogCapture log;
        KeyValueStore store("LSODB", dir.path());
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(log.contains("is damaged; moved aside"));
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(store.put("a", Value(1)));
        // The damaged content is kept byte for byte for a later look, not thrown away.
        EXPECT_EQ(rt::File::readText(dir / "LSODB.db.corrupt"), damaged);
    }
}

// The store's folder path names a plain file, so there is nowhere to create the database. The
// constructor must not throw, and each later call fails quietly.
TEST_F(KeyValueStoreTest, StoreThatCannotOpenRefusesWritesAndReadsEmpty) {
    rt::File::writeText(dir / "blocked", "a file where the folder should be");
    rt::LogCapture log;
    KeyValueStore store("LSODB", dir / "blocked");
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.put("a", Value(1)));
    EXPECT_FALSE(store.has("a"));
    EXPECT_FALSE(store.del("a"));
    EXPECT_TRUE(store.get("a").isUndefined());
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(log.contains("[ERROR] key/value store LSODB"));
}

// The disk takes no byte more while the store is open (a process limit on file sizes of 0 makes
// every growing write fail, as a full disk does); restored at the end of the scope.
class FullDisk {
public:
    FullDisk() {
        _signal = signal(SIGXFSZ, SIG_IGN);  // a refused write fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &_saved);
        // Only the soft limit drops to 0. The hard limit stays, because an ordinary process could
        // not raise it again afterwards.
        rlimit none{0, _saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _signal);
    }
    // A copy would restore the limit and the signal a second time, possibly after they had been
    // changed again.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _saved{};
    sighandler_t _signal;
};

// On a full disk the store still reads what it holds, and a run of writes costs one line.
TEST_F(KeyValueStoreTest, OnAFullDiskTheStoreReadsItsValuesAndRefusesWritesWithOneLine) {
    {
        KeyValueStore store("LSODB", dir.path());
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(store.put("setting" + std::to_string(i), Value(i)));
    }
    {
        // Declared before the store, so the store closes while the limit still holds and the limit
        // is lifted last.
        FullDisk full;
        rt::LogCapture log;
        KeyValueStore store("LSODB", dir.path());
        EXPECT_TRUE(store.readOnly());
        EXPECT_EQ(store.get("setting3"), Value(3));
        EXPECT_TRUE(store.has("setting0"));
        EXPECT_EQ(store.keys().size(), 5u);
        // Seventeen refused writes, of which only the first may be reported; the count below
        // checks this.
        for (int i = 0; i < 17; ++i) EXPECT_FALSE(store.put("written" + std::to_string(i), Value(i)));
        EXPECT_FALSE(store.del("setting0"));
        // The refused delete must leave the old value readable.
        EXPECT_EQ(store.get("setting0"), Value(0));
        EXPECT_EQ(log.count("what is stored this run is lost"), 1u);
        EXPECT_LE(log.lines().size(), 3u);
    }
    // Room again: the next run stores as before.
    KeyValueStore store("LSODB", dir.path());
    EXPECT_FALSE(store.readOnly());
    EXPECT_TRUE(store.put("written0", Value(7)));
    EXPECT_EQ(store.get("setting4"), Value(4));
}

TEST_F(KeyValueStoreTest, ValuesThatCannotBeEncodedAreRefused) {
    KeyValueStore store("LSODB", dir.path());
    Value odd = Value::object();
    odd.set("", 1);  // a dynamic member without a name has no AMF 3 form
    rt::LogCapture log;
    // The refusal must leave no trace: has finds no half-written entry under the key.
    EXPECT_FALSE(store.put("odd", odd));
    EXPECT_FALSE(store.has("odd"));
    EXPECT_TRUE(log.contains("cannot be stored"));
}

// The name becomes the file name with ".db" added, so anything that could lead out of the folder
// is refused with an exception: separators of both kinds, an absolute path, the dot and the empty
// name.
TEST_F(KeyValueStoreTest, NameMustBeAPlainFileName) {
    for (const char* name : {"", "../LSODB", "a/b", "/abs", "a\\b", "."})
        EXPECT_THROW(KeyValueStore(name, dir.path()), std::invalid_argument) << name;
}

}  // namespace
