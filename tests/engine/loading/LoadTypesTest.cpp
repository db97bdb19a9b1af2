#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loading/LoadTypes.h"

using engine::LoadTypes;

namespace {

struct TypeCase {
    const char* url;
    std::optional<std::string> type;
};

TEST(LoadTypesTest, GuessesTypeFromTheLastSegmentsExtension) {
    const TypeCase cases[] = {
        {"a/b.PNG?x=1", "image"},
        {"icons/c.Img", "image"},
        {"item/30005.img", "image"},
        {"x.jpeg", "image"},
        {"x.cfg", "cfg"},
        {"x.wk", "wk"},
        {"x.mp3", "sound"},
        {"x.MP4", "video"},
        {"x.bin", "data"},
        {"x.dat", "data"},
        {"x.xml", "xml"},
        {"x.swf", "swf"},
        {"a/b", std::nullopt},
        {"a/b.", std::nullopt},
        {"x.txt", std::nullopt},  // the http list is never chosen
        {"a.b/c", std::nullopt},  // the dot is not in the last segment
        {"png", "image"},         // without "/" or "." the whole address is the extension
        {"", std::nullopt},
        {"?q.png", std::nullopt},  // the query is cut first
    };
    for (const TypeCase& c : cases) EXPECT_EQ(LoadTypes::guessType(c.url), c.type) << c.url;
}

TEST(LoadTypesTest, ExtensionListsCanChangeAtRunTime) {
    LoadTypes::IMAGE_EXTENSIONS.push_back("icon");
    EXPECT_EQ(LoadTypes::guessType("a/b.icon"), "image");
    // "wk" and "cfg" win over the other lists.
    LoadTypes::DATA_EXTENSIONS.push_back("wk");
    EXPECT_EQ(LoadTypes::guessType("a/b.wk"), "wk");
    LoadTypes::resetExtensions();
    EXPECT_EQ(LoadTypes::guessType("a/b.icon"), std::nullopt);
}

TEST(LoadTypesTest, AvailableTypesInTheirOrder) {
    EXPECT_EQ(LoadTypes::AVAILABLE_TYPES, (std::vector<std::string>{"video", "xml", "http", "sound", "swf",
                                                                    "image", "data", "cfg", "wk"}));
}

}  // namespace
