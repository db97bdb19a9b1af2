// A damaged install on the desktop client's login road: after a fresh install
// has unpacked the carried package, its record of what it unpacked or one of
// the files the start reads (the three language files and the configuration
// database) is spoilt. The next start says which in one line and unpacks the
// carried package again, writing the file and the record as they were; the
// start after that finds everything whole and unpacks nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "E2EFixture.h"
#include "runtime/io/File.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct Damage {
    std::string name;
    std::string file;  // below the writable resource folder
    std::function<void(const fs::path&)> harm;
    std::string says;  // what the line says of the file
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// A file's bytes, each replaced: the same size, a different content.
void overwrite(const fs::path& file) {
    std::vector<uint8_t> bytes = rt::File::readAll(file);
    for (uint8_t& b : bytes) b = uint8_t(b ^ 0x5a);
    rt::File::writeAll(file, bytes);
}

void cut(const fs::path& file) {
    std::vector<uint8_t> bytes = rt::File::readAll(file);
    bytes.resize(bytes.size() / 2);
    rt::File::writeAll(file, bytes);
}

std::vector<Damage> damages() {
    std::vector<Damage> all = {
        {"RecordDeleted", "unpacked.json", [](const fs::path& f) { rt::File::remove(f); }, "missing"},
        {"RecordEmptied", "unpacked.json", [](const fs::path& f) { rt::File::writeText(f, ""); }, "empty"},
        {"RecordGarbled", "unpacked.json", overwrite, "unreadable"},
    };
    const std::pair<const char*, const char*> files[] = {
        {"Texts", "assetsPath/locale/zh-CN/text.lag"},
        {"Names", "assetsPath/locale/zh-CN/databasename.lag"},
        {"Words", "assetsPath/locale/zh-CN/word.lag"},
        {"Database", "assetsPath/data/database.cfg"},
    };
    for (const auto& [name, file] : files) {
        all.push_back({std::string(name) + "Cut", file, cut, " expected"});
        all.push_back({std::string(name) + "Emptied", file,
                       [](const fs::path& f) { rt::File::writeText(f, ""); }, "empty"});
        all.push_back({std::string(name) + "Overwritten", file, overwrite, "overwritten"});
        all.push_back(
            {std::string(name) + "Deleted", file, [](const fs::path& f) { rt::File::remove(f); }, "missing"});
    }
    return all;
}

class InstallRepairRoadTest : public E2ETest, public ::testing::WithParamInterface<Damage> {
protected:
    fs::path installed(const std::string& file) const {
        return dir / "data" / "sarnholt" / "kavrel1990jdk3305_sh" / file;
    }
    // One start up to the end of its update: the server state it then asks for stays unanswered,
    // so that the run goes no further.
    void startToTheEndOfTheUpdate() {
        peer->clearRecords();
        peer->gateway().clearRecords();
        peer->gateway().hold("getGameRoleServerInfo");
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(until([&] { return peer->gateway().callCount("getGameRoleServerInfo") == 1; }))
            << "the update did not end";
        ASSERT_NO_FATAL_FAILURE(quitCleanly());
    }
    size_t linesHolding(const std::string& text, const std::string& also = "") const {
        size_t count = 0;
        for (const std::string& line : client->lines())
            count += line.find(text) != std::string::npos && line.find(also) != std::string::npos;
        return count;
    }
};

TEST_P(InstallRepairRoadTest, TheNextStartRepairsItWithOneLineAndTheStartAfterIsClean) {
    const Damage& damage = GetParam();
    ASSERT_NO_FATAL_FAILURE(startToTheEndOfTheUpdate());
    ASSERT_TRUE(client->find("the carried package is unpacked").has_value()) << "the fresh install";
    const fs::path file = installed(damage.file);
    ASSERT_TRUE(rt::File::exists(file));
    const std::vector<uint8_t> whole = rt::File::readAll(file);

    damage.harm(file);
    ASSERT_NO_FATAL_FAILURE(startToTheEndOfTheUpdate());
    EXPECT_EQ(linesHolding("the carried package is unpacked again"), 1u);
    EXPECT_EQ(linesHolding("[ERROR] the installed file " + damage.file + ": ", damage.says), 1u);
    ASSERT_TRUE(rt::File::exists(file)) << "not written again";
    EXPECT_TRUE(rt::File::readAll(file) == whole) << "not written as it was";

    ASSERT_NO_FATAL_FAILURE(startToTheEndOfTheUpdate());
    EXPECT_FALSE(client->find("the carried package is unpacked").has_value()) << "unpacked once more";
    EXPECT_FALSE(client->find("[ERROR] the installed file").has_value());
}

INSTANTIATE_TEST_SUITE_P(E2E, InstallRepairRoadTest, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
