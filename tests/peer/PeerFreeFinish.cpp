/*
 * Works out how many seconds before its end a building job can be finished free, from the VIP
 * table of the configuration database. readVipTable() unpacks the file, walks its records to the
 * vip table and returns the rows sorted by key; those rows are then given to the constructor.
 * seconds() picks the plain allowance or, during VIP time, asks level() for the level and looks up
 * its minutes.
 */
#include "peer/PeerFreeFinish.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <span>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Lzma.h"

namespace testpeer {

namespace {

// Upper limit handed to the decompressor, 64 MiB or 67108864 bytes.
constexpr size_t MAX_DATABASE = size_t{64} << 20;
constexpr const char* VIP_TABLE = "vip";

// Negative numbers become 0 before the cast; without the clamp, -1 would turn into 4294967295.
uint32_t field(const rt::Value& row, const char* name) {
    return static_cast<uint32_t>(std::max<int64_t>(0, row[name].asInt()));
}

// The rows of the table's object: its members by decimal key.
std::vector<PeerFreeFinish::VipRow> rowsOf(const rt::Value& table) {
    std::vector<PeerFreeFinish::VipRow> rows;
    const rt::ValueObject* object = table.asObject();
    if (!object) throw rt::DecodeError("the vip table is not an object");
    for (const auto& [name, row] : object->members) {
        int64_t key = 0;
        auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), key);
        // The whole name has to be a number: "12" gives a row, "12a" and an empty name are
        // skipped.
        if (fault != std::errc() || end != name.data() + name.size()) continue;
        rows.push_back({key, field(row, "lev"), field(row, "exp"), field(row, "addspeedbuild")});
    }
    // level() sums the points in key order, so the rows must be sorted by number, where 2 comes
    // before 10.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return rows;
}

}  // namespace

std::vector<PeerFreeFinish::VipRow> PeerFreeFinish::readVipTable(const std::string& databaseFile,
                                                                 std::string& error) {
    std::ifstream in(databaseFile, std::ios::binary);
    if (!in) {
        error = "no configuration database at \"" + databaseFile + "\"";
        return {};
    }
    const std::vector<uint8_t> packed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        // The layout the client reads: a u16-length header text, then records of a u32 size, a
        // u16-length table name and the table's AMF 3 value, big-endian, LZMA-packed.
        rt::ByteArray bytes(rt::Lzma::decompress(packed, MAX_DATABASE), rt::Endian::Big);
        bytes.readUTF();
        while (bytes.bytesAvailable() > 0) {
            const uint32_t size = bytes.readUnsignedInt();
            const std::string name = bytes.readUTF();
            // The size counts only the value, not the name before it, so it is checked against
            // what is left after the name. This has to happen before the position moves and before
            // the span is formed.
            if (size > bytes.bytesAvailable()) throw rt::DecodeError("table " + name + " runs past the end");
            const size_t at = bytes.position();
            bytes.setPosition(at + size);
            if (name != VIP_TABLE) continue;
            // Plain objects: the rows' member values are all the rule needs.
            const rt::AmfClassRegistry untyped;
            return rowsOf(rt::Amf3Reader::decode(std::span<const uint8_t>(bytes.data() + at, size), untyped));
        }
        error = "the configuration database has no vip table";
    } catch (const rt::DecodeError& e) {
        error = "configuration database \"" + databaseFile + "\" unreadable: " + e.what();
    }
    return {};
}

uint32_t PeerFreeFinish::level(uint32_t exp) const {
    if (exp == 0 || _rows.empty()) return 1;
    uint64_t threshold = 0;
    // With keys 1, 2, 3 and exp 100, 200, 300, the thresholds seen are 0, 100 and 300. 150 points
    // stop at key 3 and give level 2, exactly 100 points also give 2, and 700 points pass every
    // row and give 3. The 64-bit sum cannot wrap as a 32-bit one could.
    for (const VipRow& row : _rows) {
        if (threshold > exp) return static_cast<uint32_t>(row.key - 1);
        threshold += row.exp;
    }
    return static_cast<uint32_t>(_rows.back().key);
}

uint32_t PeerFreeFinish::seconds(uint32_t vipEndTime, uint32_t vipExp, uint32_t now) const {
    // VIP runs up to and with its end second, as the client's clock reads it.
    if (now > vipEndTime) return FREE_MINUTES * 60;
    const uint32_t lev = level(vipExp);
    const auto row = std::find_if(_rows.begin(), _rows.end(), [&](const VipRow& r) { return r.lev == lev; });
    // The level is matched against lev, not the key. A level without a row gives 0, not the 360
    // seconds a player without VIP gets.
    return row == _rows.end() ? 0 : row->freeMinutes * 60;
}

}  // namespace testpeer
