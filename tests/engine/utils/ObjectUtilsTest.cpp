/*
 * Checks that deeplyCopy returns an equal value whose arrays and bytes are separate storage, and
 * that an object of a registered class comes back with a typed record built by that class's
 * factory. The alias lives in a registry shared by the process, so the test that adds it takes it
 * out again.
 */
#include "engine/utils/ObjectUtils.h"

#include <gtest/gtest.h>

#include "runtime/codec/AmfClassRegistry.h"

namespace {

struct CopyRow {
    int64_t id = 0;
    std::string name;
};

TEST(ObjectUtilsTest, CopySharesNothingWithTheSource) {
    rt::Value inner = rt::Value::array({rt::Value(1), rt::Value("two")});
    rt::Value source = rt::Value::object();
    source.set("list", inner);
    source.set("again", inner);  // shared within the source: the copy shares it with itself only
    source.set("bytes", rt::Value::bytes({1, 2, 3}));

    rt::Value copy = engine::ObjectUtils::deeplyCopy(source);
    EXPECT_EQ(copy, source);
    ASSERT_NE(copy["list"].asArray(), nullptr);
    EXPECT_NE(copy["list"].asArray(), source["list"].asArray());
    EXPECT_NE(copy["bytes"].asBytes(), source["bytes"].asBytes());

    rt::Value copiedList = copy["list"];  // shares the array of the copy
    copiedList.asArray()->dense.emplace_back(3);
    EXPECT_EQ(copy["list"].size(), 3u);
    EXPECT_EQ(source["list"].size(), 2u);
}

TEST(ObjectUtilsTest, RegisteredClassesComeBackTyped) {
    auto& registry = rt::AmfClassRegistry::getInstance();
    // Members are matched by name, so their order does not matter and a missing one leaves the
    // default of CopyRow.
    registry.registerClassAlias("CopyRowCfgVo", [](const rt::ValueObject& o) {
        CopyRow row;
        for (const auto& [name, value] : o.members) {
            if (name == "id") row.id = value.asInt();
            if (name == "name") row.name = value.asString();
        }
        return std::any(row);
    });
    rt::Value row = rt::Value::object("CopyRowCfgVo");
    row.set("id", rt::Value(12));
    row.set("name", rt::Value("level 12"));

    rt::Value copy = engine::ObjectUtils::deeplyCopy(row);
    // Done before the first ASSERT, which could leave the test early and the alias behind; the
    // record already built must outlive the alias.
    registry.unregister("CopyRowCfgVo");

    ASSERT_NE(copy.asObject(), nullptr);
    EXPECT_EQ(copy.asObject()->className, "CopyRowCfgVo");
    const auto* typed = copy.asObject()->recordAs<CopyRow>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->id, 12);
    EXPECT_EQ(typed->name, "level 12");
}

}  // namespace
