// The sample world reads as a real one: what the local peer serves and the sample content it names
// hold each other up. Every building of the sample city has an id and a plot of its own on the
// layout, the buildings the README names are found near the city hall, system mail names its
// senders and titles in the sample language, the equipment's qualities and bonuses have their texts,
// the hero can wear what it wears, a help request names its research, the kingdoms have their kings'
// tags and founding dates, and the map's objects name rows and resources of their own kind.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Pools.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/text/ConfigTxtUtil.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/dayLogin/view/DayJT.h"
#include "game/module/mail/data/MailListInfoVo.h"
#include "game/module/map/city/CityScene.h"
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

// The newcomer's tutorial leads into the academy's second category and studies its first research
// (the one whose end the tutorial waits for); the category must be open with the city hall the
// opening leaves (one level above the newcomer's), or the highlighted node lies under the closed
// category's cover with nothing to tap.
TEST_F(SampleWorldContentTest, TheTutorialsResearchIsOpenWithTheCityHallTheOpeningLeaves) {
    const testpeer::PeerAccount newcomer = testpeer::PeerOptions::newcomer();
    uint32_t hall = 0;
    for (const testpeer::PeerBuilding& b : newcomer.cities.front().buildings)
        if (b.type == game::BuildType::FORTRESS) hall = b.level;
    ASSERT_GT(hall, 0u);
    const uint32_t afterTheOpening = hall + 1;
    std::vector<uint32_t> categories;
    for (const auto& entry : store->techTreeType) categories.push_back(uint32_t(entry.key));
    std::sort(categories.begin(), categories.end());
    ASSERT_GE(categories.size(), 3u) << "the tutorial points at the second of at least three rows";
    const uint32_t category = categories[1];
    std::shared_ptr<const game::TechTreeCommCfgVo> first;
    for (const auto& entry : store->techTreeComm)
        if (entry.row->techtype == category &&
            (!first || std::tie(entry.row->row, entry.row->col, entry.row->id) <
                           std::tie(first->row, first->col, first->id)))
            first = entry.row;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 10u) << "the research the tutorial's end waits for";
    EXPECT_LE(game::AcademyLogic::getTechTypePreCityLev(category), afterTheOpening);
    const auto level = game::AcademyLogic::getTechLevelData(first->id, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->pretype1 + level->pretype2 + level->pretype3, 0u) << "no research before it";
    EXPECT_LE(level->reqschoollevel, 1u) << "the academy just built";
}

// The label drawn on each building's picture is its name in the sample language, as the UI around
// it reads.
TEST_F(SampleWorldContentTest, EveryBuildingsPictureIsLabelledWithItsNameInTheSampleLanguage) {
    const Json art = Json::parse(readText(content() / "map/CityBuild.art.json"));
    const std::regex building(R"(build_(\d+)_\d+)");
    size_t labelled = 0;
    for (const auto& [key, recipe] : art.items()) {
        std::smatch m;
        if (!std::regex_match(key, m, building) || !recipe.contains("label")) continue;
        SCOPED_TRACE(key);
        const auto common = store->buildCommon.get(std::stoi(m[1]));
        ASSERT_TRUE(common);
        EXPECT_EQ(recipe["label"]["text"].get<std::string>(), game::TypeTexts::dbName(common->name));
        ++labelled;
    }
    EXPECT_GT(labelled, 20u);
}

// A renamed city goes by its new name on the country map as well as in the city.
TEST_F(SampleWorldContentTest, ARenamedCityGoesByItsNewNameOnTheCountryMap) {
    ASSERT_TRUE(world->economy.city.renamed) << "the map is not told of a rename";
    world->economy.city.renamed("Brightwater");
    const uint64_t own = testpeer::PeerMap::cityObject(city());
    const auto& objects = world->map.objects;
    const auto found =
        std::find_if(objects.begin(), objects.end(), [own](const auto& o) { return o.id == own; });
    ASSERT_NE(found, objects.end()) << "the city stands on the map";
    EXPECT_EQ(found->userName, "Brightwater");
}

// A tap on an empty tile of the map: its pop-up is titled by the tile's kind and names its kingdom
// and its two actions, and the teleport it offers has its title, its item (name, picture and the gold
// shop's price) and the question before the move; a marching army's recall offers its item alike.
TEST_F(SampleWorldContentTest, TheEmptyTilesPopUpItsTeleportAndTheRecallHaveTheirTextsItemsAndPrices) {
    for (const auto& entry : store->mapTile) {
        SCOPED_TRACE("tile " + std::to_string(entry.key));
        EXPECT_FALSE(game::TypeTexts::dbName(entry.row->name).empty()) << "the pop-up's title";
    }
    for (const char* key : {"map.country.mapNullDataRender.king", "map.country.mapNullDataRender.transfer",
                            "map.country.mapNullDataRender.occupy", "map.word92", "map.word93", "map.word94",
                            "map.word95", "map.word112", "ChangeNameView.buttonDes"})
        EXPECT_FALSE(game::TypeTexts::word(key).empty()) << key;
    // The teleport, and the recall a marching army's pop-up offers the same way.
    for (uint32_t type : {700034u, 700035u}) {
        SCOPED_TRACE(type);
        const auto item = store->item.get(type);
        ASSERT_TRUE(item) << "its item row";
        EXPECT_FALSE(game::TypeTexts::dbName(item->name).empty());
        EXPECT_FALSE(game::TypeTexts::dbName(item->des).empty());
        const Json images = Json::parse(readText(content() / "startup/images.json"));
        EXPECT_TRUE(images.contains("assetsPath/item/" + std::to_string(type) + ".img")) << "its picture";
        const auto& goods = world->economy.shop.goods;
        EXPECT_TRUE(std::any_of(goods.begin(), goods.end(), [type](const auto& g) {
            return g.shopType == testpeer::PeerShop::GOLD_SHOP && g.itemType == type && g.price > 0;
        })) << "the gold shop sells it";
    }
}

// The daily sign-in's chest glow is drawn centred on its chest: its pivot is its frames' centre (at
// 12, 12 of frames of 120 the rings stood off the chests).
TEST_F(SampleWorldContentTest, TheSignInsChestGlowTurnsAboutTheCentreOfItsFrames) {
    const auto row = store->effectTable().get(game::DayJT::GLOW_EFFECT);
    ASSERT_TRUE(row);
    const Json art = Json::parse(
        readText(content() / ("effect/" + std::to_string(game::DayJT::GLOW_EFFECT) + ".art.json")));
    ASSERT_FALSE(art["frames"].empty());
    for (const auto& frame : art["frames"]) {
        EXPECT_DOUBLE_EQ(row->pivotX, frame["width"].get<double>() / 2);
        EXPECT_DOUBLE_EQ(row->pivotY, frame["height"].get<double>() / 2);
    }
}

// The VIP record the server keeps (the information page's level) is the level the client's own
// table gives the points (the HUD's): VIP 3 for the sample player's 800, VIP 1 for the newcomer's none.
TEST_F(SampleWorldContentTest, TheVipRecordsLevelIsTheOneTheClientsTableGivesThePoints) {
    struct Case {
        const char* account;
        uint32_t level;
    };
    for (const Case& c : {Case{"player", 3}, Case{"newcomer", 1}}) {
        SCOPED_TRACE(c.account);
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account = *testpeer::PeerOptions::sampleAccount(c.account);
        if (std::string(c.account) == "player") testpeer::SampleWorld::prepare(options);
        options.configDatabase = testsupport::sampleAppDir() + "/assetsPath/data/database.cfg";
        testpeer::TestPeer other(options);
        testpeer::PeerPlayerState state(other);
        testpeer::SampleWorld sample(other, state);
        EXPECT_EQ(sample.economy.vip.vip[2], c.level);
    }
}

// A player any list shows (the search, the players' rankings, chat, mail, the alliance's members)
// opens a page: the server knows its profile and answers its statistics.
TEST_F(SampleWorldContentTest, EveryListedPlayerCanBeLookedAt) {
    std::vector<std::pair<uint64_t, std::string>> listed;
    for (const auto& p : world->economy.rankings.players) listed.emplace_back(p.id, p.name);
    for (const auto& [type, ranking] : world->economy.rankings.rankings)
        if (type < 100)
            for (const auto& line : ranking.lines) listed.emplace_back(line.target, line.name);
    for (const auto& [id, name] : world->chat.players) listed.emplace_back(id, name);
    for (const auto& [id, name] : world->mail.players) listed.emplace_back(id, name);
    for (const auto& member : world->alliance.members) listed.emplace_back(member.id, member.name);
    ASSERT_FALSE(listed.empty());
    for (const auto& [id, name] : listed) {
        SCOPED_TRACE(name);
        const auto profile = world->profiles.players.find(id);
        ASSERT_NE(profile, world->profiles.players.end()) << "no profile";
        if (id != city().cityId) {
            EXPECT_EQ(profile->second.name, name);
        }
        EXPECT_TRUE(world->economy.rankings.userStatistics.count(uint32_t(id))) << "no statistics";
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

// The text of a string literal that opens at `at` (a '"'), or nothing for one with escapes.
std::optional<std::string> literalAt(const std::string& text, size_t at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    const size_t end = text.find('"', at + 1);
    if (end == std::string::npos || text.find('\\', at + 1) < end) return std::nullopt;
    return text.substr(at + 1, end - at - 1);
}

size_t skipSpaces(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The keys of the calls `name("key")` in the text: a literal that is the whole argument, or the first
// of several; a literal that a text is added to is a prefix, not a key.
std::vector<std::string> keysOfCalls(const std::string& text, const std::string& name) {
    std::vector<std::string> keys;
    for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        const char before = at > 0 ? text[at - 1] : ' ';
        if (name.find(':') == std::string::npos && name.find('>') == std::string::npos &&
            (std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '.' ||
             before == '>' || before == ':'))
            continue;
        const size_t open = skipSpaces(text, at + name.size() + 1);
        const auto key = literalAt(text, open);
        if (!key || key->empty()) continue;
        const size_t after = skipSpaces(text, open + key->size() + 2);
        if (after < text.size() && (text[after] == ')' || text[after] == ',')) keys.push_back(*key);
    }
    return keys;
}

// The text keys the client names in its code are in the sample language, where a key missing draws
// as nothing: the keys handed to the language look-ups, those of a file's own look-up (one that puts
// a prefix before its key, or hands it on), and the numbered words ("tempWord" and a number), which
// are only ever keys.
TEST_F(SampleWorldContentTest, EveryTextKeyTheClientNamesIsInTheSampleLanguage) {
    const std::vector<std::string> lookUps = {"languageText", "TypeTexts::word", "languageAttribute",
                                              "language->get"};
    // std::string word(std::string_view key) { return TypeTexts::word(std::string("prefix.") + key); },
    // read in the few lines before a look-up that is returned.
    const std::regex helper(
        R"re((\w+)\(\s*(?:const\s+)?std::string(?:_view)?\s*&?\s*(\w+)\s*\)\s*(?:const\s*)?\{\s*return\s+)re"
        R"re((?:\w+::)*\w+(?:->get)?\(\s*(?:(?:std::string\(\s*)?"([^"]*)"\s*\)?\s*\+\s*)?\2\s*\)\s*;\s*\}\s*$)re");
    std::map<std::string, std::string> named;  // key -> the file that names it
    for (const char* folder : {"src/game", "src/engine"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(testsupport::sourceDir()) / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string text = readText(entry.path());
            const std::string file = entry.path().filename().string();
            std::map<std::string, std::string> helpers;  // the file's own look-ups, with their prefixes
            for (const std::string& lookUp : lookUps) {
                for (const std::string& key : keysOfCalls(text, lookUp)) named.emplace(key, file);
                for (size_t at = text.find("return " + lookUp + "("); at != std::string::npos;
                     at = text.find("return " + lookUp + "(", at + 1)) {
                    const size_t from = at > 160 ? at - 160 : 0, end = text.find('}', at);
                    if (end == std::string::npos) continue;
                    std::smatch m;
                    const std::string around = text.substr(from, end + 1 - from);
                    if (std::regex_search(around, m, helper)) helpers[m[1]] = m[3];
                }
            }
            for (const auto& [name, prefix] : helpers)
                for (const std::string& key : keysOfCalls(text, name)) named.emplace(prefix + key, file);
            for (size_t at = text.find("\"tempWord"); at != std::string::npos;
                 at = text.find("\"tempWord", at + 1))
                if (const auto key = literalAt(text, at);
                    key && key->size() > 8 && key->find_first_not_of("0123456789", 8) == std::string::npos)
                    named.emplace(*key, file);
        }
    }
    EXPECT_GT(named.size(), 800u);
    for (const auto& [key, file] : named)
        EXPECT_FALSE(engine::Pools::language->node(key).empty()) << key << " (named in " << file << ")";
}

// The reconnection gives up with its gauge full under the dialog of the lost connection: the gauge's
// words say that it failed, as the dialog does, never that it connected.
TEST_F(SampleWorldContentTest, TheGaugeOfAReconnectionGivenUpSaysItFailed) {
    const std::string gauge = engine::Pools::language->get("tempWord3");
    EXPECT_NE(gauge.find("失败"), std::string::npos) << gauge;
    EXPECT_EQ(gauge.find("成功"), std::string::npos) << gauge;
    EXPECT_NE(engine::Pools::language->get("tempWord4").find("断开"), std::string::npos);
}

// The sign-in's reward dialog titles a day's reward 第 + the day + its word.
TEST_F(SampleWorldContentTest, ADaysRewardIsTitledAsThatDaysReward) {
    const auto& words = *engine::Pools::language;
    EXPECT_EQ(words.get("dayLogin.di") + "3" + words.get("dayLogin.award"), "第3天奖励");
}

}  // namespace
