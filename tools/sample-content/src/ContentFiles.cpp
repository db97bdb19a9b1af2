/*
 * Reads sources and writes outputs whole, turning failures into exceptions that name the path.
 * readJson builds on readText, and writeText on writeBytes.
 */
#include "ContentFiles.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sample {

std::string ContentFiles::readText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, so copied text stays identical.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json ContentFiles::readJson(const std::filesystem::path& path) {
    // A key written twice would silently keep only its last value (two
    // features naming one pack element differently, say): refuse it.
    std::vector<std::set<std::string>> keys;
    std::string twice;
    // Holds one key set per open object, so {"a": {"a": 1}} passes and {"a": 1, "a": 2} does not.
    // The callback only notes the first repeat; the error is thrown after parsing, so syntax
    // errors are reported first.
    auto checkKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.empty() &&
            !keys.back().insert(parsed.get<std::string>()).second && twice.empty())
            twice = parsed.get<std::string>();
        return true;
    };
    Json parsed;
    try {
        parsed = Json::parse(readText(path), checkKeys);
    } catch (const Json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    if (!twice.empty())
        throw std::runtime_error(path.string() + ": the key \"" + twice + "\" is written twice");
    return parsed;
}

void ContentFiles::writeBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void ContentFiles::writeText(const std::filesystem::path& path, const std::string& text) {
    writeBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace sample
