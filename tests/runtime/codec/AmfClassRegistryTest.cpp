/*
 * Checks how class names registered in AmfClassRegistry shape what AMF 3 decoding yields. Rows are
 * written by Amf3Writer and read back through a registry: a factory turns the decoded members into
 * a typed record attached to the object, while a name without a factory leaves a plain object.
 * Externalizable classes read their own body from the stream instead. One test goes through the
 * shared registry and has to take its alias out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/ByteArray.h"

namespace {

using rt::Amf3Reader;
using rt::Amf3Writer;
using rt::AmfClassRegistry;
using rt::Value;
using rt::ValueObject;

// A typed row as the configuration tables keep them.
struct ItemRow {
    int64_t id = 0;
    std::string name;
    double price = 0;
};

// The any holds a shared_ptr<ItemRow>, and rowOf has to ask for exactly that type. Member names it
// doesn't know are skipped, and absent ones leave the field at its default.
std::any buildItemRow(const ValueObject& o) {
    auto row = std::make_shared<ItemRow>();
    for (const auto& [name, value] : o.members) {
        if (name == "id") row->id = value.asInt();
        if (name == "name") row->name = value.toText();
        if (name == "price") row->price = value.asDouble();
    }
    return row;
}

Value itemRow(int64_t id, const std::string& name, double price, const std::string& className = "item") {
    Value v = Value::object(className);
    auto* o = v.asObject();
    o->members = {{"id", id}, {"name", name}, {"price", price}};
    // All three members are sealed, so their names travel in the class traits; the count has to
    // follow the list above when that changes.
    o->sealedCount = 3;
    o->isDynamic = false;
    return v;
}

// Null when the value is no object or carries no such record, so tests assert on it before they
// read a field.
const ItemRow* rowOf(const Value& v) {
    auto o = v.asObject();
    auto p = o ? o->recordAs<std::shared_ptr<ItemRow>>() : nullptr;
    return p ? p->get() : nullptr;
}

TEST(AmfClassRegistry, RegisteredClassesDecodeIntoTypedRecords) {
    AmfClassRegistry registry;
    registry.registerClassAlias("item", buildItemRow);
    // A table: an anonymous object whose members are rows keyed by decimal id.
    Value table = Value::object();
    table.set("30001", itemRow(30001, "potion", 2.5));
    table.set("30002", itemRow(30002, "scroll", 10));
    table.set("other", itemRow(1, "x", 0, "unregisteredRow"));

    Value back = Amf3Reader::decode(Amf3Writer::encode(table), registry);
    const ItemRow* potion = rowOf(back["30001"]);
    const ItemRow* scroll = rowOf(back["30002"]);
    ASSERT_TRUE(potion && scroll);
    EXPECT_EQ(potion->id, 30001);
    EXPECT_EQ(potion->name, "potion");
    EXPECT_EQ(scroll->price, 10.0);
    // Unregistered names stay plain objects with their class name.
    EXPECT_FALSE(back["other"].asObject()->record.has_value());
    EXPECT_EQ(back["other"].asObject()->className, "unregisteredRow");
    EXPECT_EQ(back["other"]["name"], Value("x"));
}

// The factory's own exception type must not escape: whoever calls decode gets DecodeError for a
// bad row too.
TEST(AmfClassRegistry, AFactoryThatRefusesItsRowIsADecodeError) {
    AmfClassRegistry registry;
    registry.registerClassAlias("item",
                                [](const ValueObject&) -> std::any { throw std::out_of_range("bad id"); });
    EXPECT_THROW(Amf3Reader::decode(Amf3Writer::encode(itemRow(1, "a", 1)), registry), rt::DecodeError);
}

TEST(AmfClassRegistry, RegisteredExternalizableReadsItsOwnBody) {
    AmfClassRegistry registry;
    // A collection that externalizes as the one array it wraps.
    registry.registerExternalizable("flex.messaging.io.ArrayCollection",
                                    [](Amf3Reader& reader) { return reader.readValue(); });
    std::string name = "flex.messaging.io.ArrayCollection";
    // 0A marks an object, 07 an inline externalizable class, 43 its name's length (33 << 1 | 1 =
    // 0x43). The body is an array: 09, 05 for two elements, 01 for no named members, then integer
    // 5 and the string "z".
    const std::string wire = "\x0A\x07\x43" + name + "\x09\x05\x01\x04\x05\x06\x03z";
    const std::vector<uint8_t> bytes(wire.begin(), wire.end());
    EXPECT_EQ(Amf3Reader::decode(bytes, registry), Value::array({5, "z"}));
    // Without a reader nobody knows where the body ends, so the same bytes can't be decoded or
    // skipped.
    registry.unregister(name);
    EXPECT_THROW(Amf3Reader::decode(bytes, registry), rt::DecodeError);
}

TEST(AmfClassRegistry, ByteArrayObjectsUseTheSharedRegistryForDeepCopies) {
    auto& shared = AmfClassRegistry::getInstance();
    shared.registerClassAlias("item", buildItemRow);
    Value original = itemRow(7, "axe", 3);
    rt::ByteArray b;
    b.writeObject(original);
    b.setPosition(0);
    Value copy = b.readObject();
    // Taken out before the assertions, as a failing ASSERT leaves the test at once and the alias
    // would stay for later tests.
    shared.unregister("item");

    ASSERT_TRUE(rowOf(copy));
    EXPECT_EQ(rowOf(copy)->name, "axe");
    // Only the copy carries a record, so equality has to hold without regard to it.
    EXPECT_EQ(copy, original);
    EXPECT_NE(copy.asObject(), original.asObject());  // shares nothing with the source
}

TEST(AmfClassRegistry, MisuseThrows) {
    AmfClassRegistry registry;
    EXPECT_THROW(registry.registerClassAlias("", buildItemRow), std::invalid_argument);
    EXPECT_THROW(registry.registerClassAlias("item", nullptr), std::invalid_argument);
    EXPECT_THROW(registry.registerExternalizable("x", nullptr), std::invalid_argument);
    EXPECT_FALSE(registry.isRegistered("item"));
}

}  // namespace
