/*
 * Checks lookups in a parsed XML document by dotted path and from a given element. One fixture
 * string serves both lookup tests, and each parses it afresh. Lookups that find nothing yield
 * empty text or an empty node, whereas malformed input makes parse() throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/codec/XmlTree.h"

namespace {

using rt::XmlTree;

// The two `alert` elements are deliberate: lookups must settle on the first, so `second` in the
// later one stays out of reach.
const char* kLanguage = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <alert><title><hint>提示</hint><ok>OK &amp; go</ok></title></alert>
  <createAlliance><chooseFirName name="首领"/></createAlliance>
  <errorCode><protocol1001><result3>wrong {0}</result3></protocol1001></errorCode>
  <mixed>a<b>inner</b><![CDATA[<c>]]></mixed>
  <alert><second>later twin</second></alert>
</root>)";

TEST(XmlTree, KeyPathsReadTheTextOfTheLastElement) {
    XmlTree tree = XmlTree::parse(kLanguage);
    const std::pair<const char*, const char*> cases[] = {
        {"alert.title.hint", "提示"},
        {"alert.title.ok", "OK & go"},
        {"errorCode.protocol1001.result3", "wrong {0}"},
        {"mixed", "a<c>"},  // own text and CDATA, not the child's
        {"alert.title.missing", ""},
        {"nothing.at.all", ""},
        {"alert..hint", ""},
        {"alert.title.", ""},
        {"alert.second", ""},  // the first `alert` is the one a path walks
        {"alert.title.hint.deeper", ""},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(tree.get(path), text) << path;
    EXPECT_EQ(tree.attribute("createAlliance.chooseFirName", "name"), "首领");
    EXPECT_EQ(tree.attribute("createAlliance.chooseFirName", "other"), "");
    EXPECT_EQ(tree.attribute("missing", "name"), "");
    // root() is the document element itself, which is why the paths above start below it and leave
    // out "root".
    EXPECT_STREQ(tree.root().name(), "root");
}

TEST(XmlTree, WalksFromAnyElement) {
    XmlTree tree = XmlTree::parse(kLanguage);
    pugi::xml_node title = tree.node("alert.title");
    EXPECT_EQ(XmlTree::textOf(XmlTree::find(title, "hint")), "提示");
    // Searching from an empty node gives another empty node, which tests false, so lookups can be
    // chained without checks between.
    EXPECT_FALSE(XmlTree::find(pugi::xml_node(), "a"));
}

TEST(XmlTree, RefusesMalformedDocuments) {
    for (const char* text : {"", "<root>", "<a></b>", "just text", "<a x=\"1></a>"})
        EXPECT_THROW(XmlTree::parse(text), rt::DecodeError) << text;
}

}  // namespace
