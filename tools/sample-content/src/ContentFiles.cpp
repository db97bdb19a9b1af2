#include "ContentFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sample {

std::string ContentFiles::readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json ContentFiles::readJson(const std::filesystem::path& path) {
    try {
        return Json::parse(readText(path));
    } catch (const Json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

void ContentFiles::writeBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void ContentFiles::writeText(const std::filesystem::path& path, const std::string& text) {
    writeBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace sample
