/*
 * Builds one compressed binary from a folder of JSON tables. For each table, bytes reads the
 * source, lets withRowsOf apply any override rows, has tableValue turn the rows into typed values,
 * and appends the encoded result as a record. Bad rows and repeated keys throw, and build writes
 * only after bytes has returned, so a broken source leaves an earlier output file untouched.
 */
#include "ConfigDatabase.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "ContentFiles.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/ByteArray.h"

namespace sample {
namespace {

// Integers are tested before numbers in general, because is_number accepts both: 5 stays an
// integer and 5.0 becomes a double. Null, lists and nested objects throw.
rt::Value cellValue(const Json& cell, const std::string& where) {
    if (cell.is_string()) return rt::Value(cell.get<std::string>());
    if (cell.is_number_integer()) return rt::Value(cell.get<int64_t>());
    if (cell.is_number()) return rt::Value(cell.get<double>());
    if (cell.is_boolean()) return rt::Value(cell.get<bool>());
    throw std::runtime_error(where + ": row fields are texts or numbers");
}

std::string rowKey(const Json& row, const std::string& keyField, const std::string& where) {
    auto it = row.find(keyField);
    if (it == row.end()) throw std::runtime_error(where + ": the row has no '" + keyField + "'");
    // Only whole JSON numbers pass: 7 becomes "7", while 7.0 and the text "7" are refused.
    if (it->is_number_unsigned() || it->is_number_integer()) return std::to_string(it->get<int64_t>());
    throw std::runtime_error(where + ": '" + keyField + "' must be a whole number");
}

rt::Value tableValue(const std::string& table, const Json& source, const std::string& where) {
    std::string keyField = source.value("key", std::string("id"));
    const Json& rows = source.at("rows");
    if (!rows.is_array()) throw std::runtime_error(where + ": 'rows' must be a list");
    rt::Value value = rt::Value::object();
    std::set<std::string> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string rowWhere = where + " row " + std::to_string(i);
        const Json& row = rows[i];
        if (!row.is_object()) throw std::runtime_error(rowWhere + ": a row is an object");
        std::string key = rowKey(row, keyField, rowWhere);
        // A second row with the same key stops the build instead of competing for one member of
        // the object.
        if (!keys.insert(key).second) throw std::runtime_error(rowWhere + ": key " + key + " repeats");
        // The key field is also kept as an ordinary field of the row.
        rt::Value typed = rt::Value::object(table);
        for (const auto& [field, cell] : row.items())
            typed.set(field, cellValue(cell, rowWhere + " " + field));
        value.set(key, std::move(typed));
    }
    return value;
}

// The table with each row of `changes` in place of the row of its key, or added.
Json withRowsOf(Json table, const Json& changes, const std::string& where) {
    // The key field comes from the base table; a "key" in the changes is not read.
    const std::string keyField = table.value("key", std::string("id"));
    Json& rows = table.at("rows");
    for (const Json& changed : changes.at("rows")) {
        const std::string key = rowKey(changed, keyField, where);
        // A match is replaced whole, not merged field by field, and keeps its place; new rows go
        // last. Rows 1, 2, 3 with changes 2, 9 give 1, new 2, 3, 9.
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const Json& row) { return rowKey(row, keyField, where) == key; });
        if (same != rows.end())
            *same = changed;
        else
            rows.push_back(changed);
    }
    return table;
}

}  // namespace

void ConfigDatabase::build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFile) {
    ContentFiles::writeBytes(outFile, bytes(sourceFolder));
}

std::vector<uint8_t> ConfigDatabase::bytes(const std::filesystem::path& sourceFolder,
                                           const std::filesystem::path& overrides) {
    std::string header = ContentFiles::readText(sourceFolder / "header.txt");
    while (!header.empty() && (header.back() == '\n' || header.back() == '\r')) header.pop_back();

    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder))
        if (entry.path().extension() == ".json") tables.push_back(entry.path());
    // Directory order is unspecified, and without sorting the same sources could give different
    // bytes.
    std::sort(tables.begin(), tables.end());

    rt::ByteArray out(rt::Endian::Big);
    out.writeUTF(header);
    for (const auto& path : tables) {
        std::string table = path.stem().string();
        std::vector<uint8_t> amf;
        try {
            Json source = ContentFiles::readJson(path);
            // Only tables present in the source folder are looked up, so an override file for
            // another name has no effect.
            if (!overrides.empty() && std::filesystem::exists(overrides / path.filename()))
                source = withRowsOf(source, ContentFiles::readJson(overrides / path.filename()),
                                    (overrides / path.filename()).string());
            amf = rt::Amf3Writer::encode(tableValue(table, source, path.string()));
        } catch (const Json::exception& e) {
            // JSON access errors do not know their file; the path is added here.
            throw std::runtime_error(path.string() + ": " + e.what());
        }
        // The size counts the AMF bytes alone, not the name that follows it.
        out.writeUnsignedInt(uint32_t(amf.size()));
        out.writeUTF(table);
        out.writeBytes(amf);
    }
    out.compress(rt::CompressionAlgorithm::Lzma);
    return out.bytes();
}

}  // namespace sample
