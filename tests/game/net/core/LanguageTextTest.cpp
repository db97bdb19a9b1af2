// The interface texts' look-up and its record of the keys the loaded table lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/net/core/LanguageText.h"
#include "runtime/codec/XmlTree.h"

namespace {

class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<language><title>Gate</title></language>"));
        game::languageMissingWords().clear();
    }
    void TearDown() override {
        game::languageMissingWords().clear();
        engine::Pools::resetForTests();
    }
};

TEST_F(LanguageTextTest, AMissingKeyIsRecordedOnceAndAFoundOneNot) {
    EXPECT_EQ(game::languageText("title"), "Gate");
    EXPECT_EQ(game::languageText("errorCode.protocol5100.result3"), "");
    EXPECT_EQ(game::languageText("errorCode.protocol5100.result3"), "");
    EXPECT_EQ(game::languageMissingWords(),
              (std::set<std::string, std::less<>>{"errorCode.protocol5100.result3"}));
}

// A server that answers with ever new results cannot grow the record without bound.
TEST_F(LanguageTextTest, TheRecordOfMissingKeysStopsAtItsBound) {
    for (size_t result = 0; result < game::kMostMissingWords + 100; ++result)
        game::languageText("errorCode.protocol5100.result" + std::to_string(result));
    EXPECT_EQ(game::languageMissingWords().size(), game::kMostMissingWords);
    EXPECT_EQ(game::languageText("title"), "Gate");
}

}  // namespace
