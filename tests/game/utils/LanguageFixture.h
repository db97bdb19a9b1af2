/*
 * Gives tests a small fixed set of words and an empty configuration in the shared Pools. SetUp
 * parses both text tables and puts one new store into data and into Pools, so a row added through
 * data is the one the tested code finds. TearDown resets the Pools, so nothing reaches the next
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/data/MyStaticData.h"
#include "runtime/codec/XmlTree.h"

namespace utilstest {

// Short unit and suffix words so that expectations stay readable.
inline constexpr const char* kLanguage = R"(<texts>
  <day>d</day><hour>h</hour><min>m</min><second>s</second>
  <time><month>M</month><daytime>D</daytime><hr>H</hr></time>
  <Z_K>K</Z_K><Z_M>M</Z_M><Z_B>B</Z_B>
  <tempWord342>few</tempWord342><tempWord343>some</tempWord343><tempWord344>many</tempWord344>
  <tempWord345>about </tempWord345><tempWord346>under </tempWord346>
  <tempWord39>scout</tempWord39><money105>Food</money105><Kingdom>Kingdom </Kingdom>
  <alliance><hasJoinAlliance><allianceManage><auto>
    <leader>Leader</leader><general>General</general><partial>Partial</partial>
    <centurion>Centurion</centurion><soldier>Soldier</soldier>
  </auto></allianceManage></hasJoinAlliance></alliance>
</texts>)";

// Sets the language tables and an empty configuration store; `names` is the
// names table's XML.
class LanguageFixture : public ::testing::Test {
protected:
    // A derived SetUp has to call this one before it adds rows, since data is null until then.
    void SetUp() override {
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(names()));
        data = std::make_shared<game::MyStaticData>();
        engine::Pools::staticData = data;
    }
    void TearDown() override { engine::Pools::resetForTests(); }

    // Called from SetUp; the default is a table without entries.
    virtual std::string names() const { return "<names/>"; }

    std::shared_ptr<game::MyStaticData> data;
};

}  // namespace utilstest
