/*
 * Helpers for codec tests that exchange files with command-line programs: a scratch folder per
 * test, whole-file reading and writing in binary, and a way to run a shell command.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace codectest {

// A scratch folder of one test, removed with it.
class TempDir {
public:
    TempDir() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and this object's address keep folders apart, even for two in one test.
        std::string name = std::string("sarnholt-codec-") + (info ? info->name() : "x") + "-" +
                           std::to_string(reinterpret_cast<uintptr_t>(this));
        _path = std::filesystem::temp_directory_path() / name;
        // An address can come up again in a later run, so leftovers under the same name are
        // cleared first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code form doesn't throw on a failed removal, which in a destructor would end
        // the program.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened reads as empty.
inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Runs a shell command; the test fails when it does not exit with 0.
inline bool run(const std::string& command) {
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    // EXPECT lets the test go on, so callers wrap the result in ASSERT_TRUE when later steps need
    // the command's output.
    return status == 0;
}

}  // namespace codectest
