#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace sample {

using Json = nlohmann::ordered_json;

// Reading the readable sources and writing the app folder. Every failure
// throws std::runtime_error naming the file, so a broken source stops the
// build with a message that says where.
class ContentFiles {
public:
    static std::string readText(const std::filesystem::path& path);
    // JSON with its members in file order.
    static Json readJson(const std::filesystem::path& path);
    // Creates the folders on the way.
    static void writeBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static void writeText(const std::filesystem::path& path, const std::string& text);
};

}  // namespace sample
