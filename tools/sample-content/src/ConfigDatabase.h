#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sample {

// The configuration database: header.txt and one JSON file per table,
// {"key": <row field holding the key, default "id">, "rows": [...]}. Tables
// are written in file-name order, each as one record (u32 size, u16-length
// name, an AMF 3 object whose members are the rows by decimal key, each typed
// with the table name as class name), after a u16-length header text, all
// big-endian and compressed in the LZMA alone layout. The rows of a table file
// of the same name in `overrides` (when given) replace the rows of their keys.
class ConfigDatabase {
public:
    static void build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFile);
    // The database's bytes, with the rows of `overrides` in place.
    static std::vector<uint8_t> bytes(const std::filesystem::path& sourceFolder,
                                      const std::filesystem::path& overrides = {});
};

}  // namespace sample
