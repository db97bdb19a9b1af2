// The sample app's pictures of troops, generals and heroes: every row of the
// sample's troop, general and hero-look tables finds its picture where the
// client asks for it, and no two pictures of one table are alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Pools.h"
#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/configs/GeneralCfgLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/map/city/CityScene.h"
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

    std::shared_ptr<game::MyStaticData> _store = std::make_shared<game::MyStaticData>();
};

TEST_F(SamplePicturesTest, EveryTroopGeneralAndHeroRowHasAPictureOfItsOwn) {
    struct Table {
        const char* name;
        std::vector<std::string> addresses;
    };
    std::vector<Table> tables = {
        {"armyType", {}}, {"generals", {}}, {"heroIcon", {}}, {"heroIcon bodies", {}}};
    for (const auto& entry : _store->armyType)
        tables[0].addresses.push_back(game::ArmyTypeCfgLogic::getArmyUrl(*entry.row));
    for (const auto& entry : _store->generals)
        tables[1].addresses.push_back(game::GeneralCfgLogic::cardUrl(*entry.row));
    for (const auto& entry : _store->heroIcon) {
        tables[2].addresses.push_back(game::HeroLogic::getHeroUrl(entry.row->id));
        tables[3].addresses.push_back(game::HeroLogic::getHeroUrl(entry.row->id, "_body"));
    }
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        EXPECT_GE(table.addresses.size(), 4u) << "the sample table has its rows";
        std::map<std::vector<uint8_t>, std::string> seen;
        for (const std::string& address : table.addresses) {
            const auto pixels = picture(address);
            ASSERT_TRUE(pixels) << address << " is missing or unreadable";
            EXPECT_GE(std::min(pixels->width, pixels->height), 64) << address;
            const auto [other, fresh] = seen.emplace(pixels->rgba, address);
            EXPECT_TRUE(fresh) << address << " is drawn like " << other->second;
        }
    }
}

}  // namespace
}  // namespace gallery
