// The sample app's pictures of troops, generals, heroes, skills, research,
// items and equipment: every row of the sample's tables finds its picture where the
// client asks for it, in the app folder and in the package the client
// carries (what a fresh install reads), and no two pictures of one table are alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/Pools.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/map/city/CityScene.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/render/ImageCodec.h"

namespace gallery {
namespace {

class SamplePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::sampleAppDir().empty()) GTEST_SKIP() << "SARNHOLT_SAMPLE_APP is not set";
        ASSERT_TRUE(citytest::loadSampleDatabase(*_store));
        engine::Pools::staticData = _store;
    }
    void TearDown() override { engine::Pools::staticData.reset(); }

    // The picture at a client's address under the app's asset folder; empty when absent or unreadable.
    static std::optional<rt::PixelData> picture(const std::string& address) {
        std::ifstream in(std::filesystem::path(testsupport::sampleAppDir()) / "assetsPath" / address,
                         std::ios::binary);
        if (!in) return std::nullopt;
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return rt::ImageCodec::decode(bytes);
    }

    // The addresses under the asset folder that the carried package holds.
    static std::set<std::string> carried() {
        std::set<std::string> names;
        const auto package = rt::ZipReader::openFile(testsupport::sampleAppDir() + "/resource.zip");
        const std::string folder = "/assetsPath/";
        for (const rt::ZipEntry& entry : package.entries())
            if (const size_t at = entry.name.find(folder); at != std::string::npos)
                names.insert(entry.name.substr(at + folder.size()));
        return names;
    }

    std::shared_ptr<game::MyStaticData> _store = std::make_shared<game::MyStaticData>();
};

TEST_F(SamplePicturesTest, EveryPictureRowHasAPictureOfItsOwnInThePackage) {
    struct Table {
        const char* name;
        int smallestSide;  // figures are drawn large; a gem for a socket is small
        std::vector<std::string> addresses;
    };
    std::vector<Table> tables = {{"armyType", 64, {}},
                                 {"generals", 64, {}},
                                 {"heroIcon", 64, {}},
                                 {"heroIcon bodies", 64, {}},
                                 {"skilltype", 64, {}},
                                 {"techTreeComm", 64, {}},
                                 {"item", 32, {}},
                                 {"equipment", 32, {}},
                                 {"heroIcon of another kingdom", 64, {}}};
    for (const auto& entry : _store->armyType)
        tables[0].addresses.push_back(game::ArmyTypeCfgLogic::getArmyUrl(*entry.row));
    for (const auto& entry : _store->generals)
        tables[1].addresses.push_back(game::GeneralCfgLogic::cardUrl(*entry.row));
    for (const auto& entry : _store->heroIcon) {
        tables[2].addresses.push_back(game::HeroLogic::getHeroUrl(entry.row->id));
        tables[3].addresses.push_back(game::HeroLogic::getHeroUrl(entry.row->id, "_body"));
        // The chat shows a player of another kingdom with the portrait's own form.
        tables[8].addresses.push_back(game::HeroLogic::getHeroUrl(entry.row->id, "x"));
    }
    // The skill and research cells ask for catalog/icon.img.
    for (const auto& entry : _store->skilltype)
        tables[4].addresses.push_back(entry.row->catalog + "/" + std::to_string(entry.row->icon) + ".img");
    for (const auto& entry : _store->techTreeComm)
        tables[5].addresses.push_back(entry.row->catalog + "/" + entry.row->icon + ".img");
    for (const auto& entry : _store->item)
        tables[6].addresses.push_back(game::ItemCfgLogic::iconUrl(*entry.row));
    for (const auto& entry : _store->equipment)
        tables[7].addresses.push_back(game::ItemCfgLogic::iconUrl(*entry.row));
    const std::set<std::string> package = carried();
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        EXPECT_GE(table.addresses.size(), 4u) << "the sample table has its rows";
        std::map<rt::PixelBytes, std::string> seen;
        for (const std::string& address : table.addresses) {
            const auto pixels = picture(address);
            ASSERT_TRUE(pixels) << address << " is missing or unreadable";
            EXPECT_TRUE(package.count(address)) << address << " is not in the carried package";
            EXPECT_GE(std::min(pixels->width, pixels->height), table.smallestSide) << address;
            const auto [other, fresh] = seen.emplace(pixels->rgba, address);
            EXPECT_TRUE(fresh) << address << " is drawn like " << other->second;
        }
    }
}

}  // namespace
}  // namespace gallery
