// The sample world reads as a real one: what the local peer serves and the sample content it names
// hold each other up. Every building of the sample city has an id and a plot of its own on the
// layout, the buildings the README names are found near the city hall, system mail names its
// senders and titles in the sample language, the equipment's qualities and bonuses have their texts,
// the hero can wear what it wears, a help request names its research, the kingdoms have their kings'
// tags and founding dates, and the map's objects name rows and resources of their own kind.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Pools.h"
#include "game/common/ResourceType.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/data/MailListInfoVo.h"
#include "game/module/map/city/CityScene.h"
#include "game/utils/ConfigTxtUtil.h"
#include "peer/PeerInitialBatch.h"
#include "peer/PeerPlayerState.h"
#include "peer/SampleWorld.h"
#include "peer/TestPeer.h"
#include "runtime/codec/XmlTree.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

fs::path content() {
    return fs::path(testsupport::sourceDir()) / "tools/sample-content";
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The sample world as `sarnholt-peer` serves it, over the sample database and language.
class SampleWorldContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::sampleAppDir().empty()) GTEST_SKIP() << "no sample app folder";
        store = std::make_shared<game::MyStaticData>();
        ASSERT_TRUE(citytest::loadSampleDatabase(*store));
        engine::Pools::staticData = store;
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse(readText(content() / "locale/zh-CN/text.xml")));
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse(readText(content() / "locale/zh-CN/databasename.xml")));
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        testpeer::SampleWorld::prepare(options);
        peer = std::make_unique<testpeer::TestPeer>(options);
        playerState = std::make_unique<testpeer::PeerPlayerState>(*peer);
        testpeer::PeerInitialBatch::answerSampleAccount(*playerState, options);
        world = std::make_unique<testpeer::SampleWorld>(*peer, *playerState);
    }
    void TearDown() override {
        world.reset();
        playerState.reset();
        peer.reset();
        engine::Pools::resetForTests();
    }

    const testpeer::PeerCity& city() const { return peer->options().account.cities.front(); }

    std::shared_ptr<game::MyStaticData> store;
    std::unique_ptr<testpeer::TestPeer> peer;
    std::unique_ptr<testpeer::PeerPlayerState> playerState;
    std::unique_ptr<testpeer::SampleWorld> world;
};

TEST_F(SampleWorldContentTest, EachBuildingHasItsOwnIdAndPlotAndTheNamedOnesStandNearTheHall) {
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_file((content() / "map/City.xml").c_str()));
    std::map<uint32_t, std::pair<int, int>> plots;
    for (pugi::xml_node item : layout.child("root").child("build").children("item"))
        plots[item.attribute("index").as_uint()] = {item.attribute("x").as_int(),
                                                    item.attribute("y").as_int()};

    std::set<uint64_t> ids;
    std::set<uint32_t> slots;
    std::map<uint32_t, uint32_t> slotOfType;
    for (const testpeer::PeerBuilding& b : city().buildings) {
        SCOPED_TRACE(b.id);
        EXPECT_TRUE(ids.insert(b.id).second) << "a building id twice";
        EXPECT_TRUE(slots.insert(b.index).second) << "two buildings on plot " << b.index;
        EXPECT_TRUE(plots.count(b.index)) << "plot " << b.index << " is not on the layout";
        slotOfType[b.type] = b.index;
    }
    // The city hall, the quarry, the mine and the barracks a player looks for first lie within a
    // screen's reach of the hall; the wall runs round the city.
    const auto hall = plots.at(slotOfType.at(1));
    for (uint32_t type : {19u, 20u, 4u}) {
        SCOPED_TRACE(game::BuildType::getName(type));
        ASSERT_TRUE(slotOfType.count(type));
        const auto at = plots.at(slotOfType.at(type));
        EXPECT_LT(std::abs(at.first - hall.first), 800);
        EXPECT_LT(std::abs(at.second - hall.second), 400);
    }
    EXPECT_TRUE(slotOfType.count(2)) << "the wall";
}

TEST_F(SampleWorldContentTest, TheResourceAndStoragePanelsNameAndDescribeTheirBuilding) {
    for (uint32_t type : {6u, 8u, 17u, 18u, 19u, 20u, 22u}) {
        SCOPED_TRACE(type);
        const auto row = store->buildCommon.get(type);
        ASSERT_TRUE(row);
        EXPECT_FALSE(game::TypeTexts::dbName(row->name).empty());
        EXPECT_FALSE(game::TypeTexts::dbName(row->des).empty()) << "the panel's band would stand empty";
    }
}

TEST_F(SampleWorldContentTest, SystemMailNamesItsSendersAndTitlesInTheSampleLanguage) {
    for (const testpeer::PeerMail::Mail& mail : world->mail.mails) {
        game::MailListInfoVo header;
        header.idSender = mail.sender;
        header.szSender = mail.senderName;
        header.szTitle = mail.title;
        header.szContent = mail.content;
        SCOPED_TRACE(mail.id);
        EXPECT_FALSE(header.sender().empty());
        EXPECT_EQ(header.sender().find_first_not_of("0123456789"), 0u) << header.sender();
        EXPECT_EQ(header.title().find_first_not_of("0123456789"), 0u) << header.title();
        // The sample language is Chinese: no subject reads in English.
        EXPECT_NE(static_cast<unsigned char>(header.title().front()) & 0x80, 0) << header.title();
    }
    world->giveEveryReport(1000000);
    for (const testpeer::PeerMail::Mail& mail : world->mail.mails)
        if (mail.sender >= game::MailListInfoVo::FIRST_SYSTEM_SENDER &&
            mail.sender <= game::MailListInfoVo::LAST_SYSTEM_SENDER) {
            EXPECT_NE(game::ConfigTxtUtil::operateStringToConfigTxt(mail.title), mail.title) << mail.id;
        }
}

TEST_F(SampleWorldContentTest, EveryEquipmentQualityAndBonusHasItsTextAndTheHeroCanWearWhatItWears) {
    for (const auto& [id, row] : store->equipment)
        EXPECT_FALSE(game::EquipColorType::getEquipColor(row->color).empty()) << "quality of " << id;
    for (const auto& [id, row] : store->itemStarAttr)
        for (uint32_t effect :
             {row->attr_type1, row->attr_type2, row->attr_type3, row->attr_type4, row->attr_type5})
            if (effect != 0) {
                EXPECT_FALSE(game::BuildEffectType::getEffectTypeDes(effect, 0, false).empty())
                    << "effect " << effect << " of " << id;
            }
    for (const auto& piece : world->equipment.pieces) {
        if (piece.state == 0) continue;
        auto row = store->equipment.get(piece.type);
        ASSERT_TRUE(row) << piece.type;
        EXPECT_LE(row->limit_lev, world->hero.hero.level) << "the worn " << piece.type;
    }
}

TEST_F(SampleWorldContentTest, HelpRequestsNameWhatTheyAskHelpWith) {
    for (const auto& help : world->allianceServices.helps) {
        SCOPED_TRACE(help.name);
        if (help.type == 1) {
            EXPECT_FALSE(game::BuildType::getName(help.data1).empty());
        }
        if (help.type == 2) {
            EXPECT_FALSE(game::TechTreeType::getName(help.data1).empty());
        }
    }
}

TEST_F(SampleWorldContentTest, KingdomsHaveTheirKingsTagsAndFoundingDates) {
    ASSERT_FALSE(world->map.kingdoms.empty());
    const uint64_t now = peer->options().serverTimeMs / 1000;
    for (const testpeer::PeerKingdom& k : world->map.kingdoms) {
        SCOPED_TRACE(k.number);
        EXPECT_GT(k.created, 0u);
        EXPECT_LT(k.created, now);
        if (k.king.empty()) continue;
        EXPECT_FALSE(k.initials.empty());
        EXPECT_FALSE(k.alliance.empty());
    }
}

TEST_F(SampleWorldContentTest, MapObjectsNameTheirRowsAndResourcePointsTheirKind) {
    std::vector<testpeer::PeerMapObject> objects = world->map.objects;
    for (uint32_t x = 0; x < 180 && objects.size() < 200; ++x)
        for (uint32_t y = 300; y < 400; ++y)
            if (auto o = world->map.generated(1, x, y)) objects.push_back(*o);
    for (const testpeer::PeerMapObject& o : objects) {
        SCOPED_TRACE(o.id);
        auto row = store->countryBuild.get(o.modeType);
        ASSERT_TRUE(row) << o.modeType;
        // Row 1 stands for a kingdom's city as a whole, which no object on a kingdom map is.
        EXPECT_NE(o.modeType, 1u);
        if (o.objType != 1) continue;
        EXPECT_FALSE(game::ResourceType::getNameWordByType(o.type).empty()) << o.type;
    }
    const testpeer::PeerMapObject* farm = world->map.object(testpeer::PeerMap::SAMPLE_FARM);
    ASSERT_TRUE(farm);
    EXPECT_EQ(game::TypeTexts::dbName(store->countryBuild.get(farm->modeType)->name), "农田");
    EXPECT_EQ(farm->type, uint32_t(game::ResourceType::FOOD)) << "a farm holds food";
}

TEST_F(SampleWorldContentTest, TheMapButtonsHaveIconsOfTheirOwn) {
    const Json elements = Json::parse(readText(content() / "ui/elements.json"));
    std::set<std::string> textures;
    for (const char* button : {"img_gohome", "img_collect", "img_search", "img_gocenter", "img_world"}) {
        ASSERT_TRUE(elements.contains(button)) << button;
        const std::string texture = elements.at(button).at("texture").get<std::string>();
        EXPECT_NE(texture, "hud_square") << button << " is a bare square";
        EXPECT_TRUE(textures.insert(texture).second) << button << " shares its icon";
    }
}

// The pictures the client asks for by a fixed address, and those of the effects the tables name, are
// in the carried package (the item folder of the writable folder, where the client looks).
TEST_F(SampleWorldContentTest, EveryPictureTheClientNamesIsInTheSampleContent) {
    const fs::path package = fs::path(testsupport::sampleAppDir()) / "assetsPath";
    const std::regex address(R"re("([A-Za-z0-9_]+/[A-Za-z0-9_]+\.img)")re");
    std::set<std::string> named;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(testsupport::sourceDir()) / "src/game")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readText(entry.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), address); m != std::sregex_iterator();
             ++m)
            named.insert((*m)[1]);
    }
    EXPECT_GT(named.size(), 100u);
    for (const auto& entry : store->buildUplev)
        for (uint32_t effect : {entry.row->effecttype1, entry.row->effecttype2, entry.row->effecttype3,
                                entry.row->effecttype4, entry.row->effecttype5})
            if (effect != 0) named.insert(game::BuildEffectType::getUrl(effect));
    // The carried package brings whole folders into the writable folder.
    const Json carried = Json::parse(readText(content() / "package/package.json")).at("files");
    const auto inPackage = [&carried](const std::string& picture) {
        const std::string folder = "assetsPath/" + picture.substr(0, picture.find('/') + 1);
        return std::find(carried.begin(), carried.end(), folder) != carried.end() ||
               std::find(carried.begin(), carried.end(), "assetsPath/" + picture) != carried.end();
    };
    for (const std::string& picture : named) {
        EXPECT_TRUE(fs::exists(package / picture)) << picture;
        EXPECT_TRUE(inPackage(picture)) << picture << " is not carried into the writable folder";
    }
}

}  // namespace
