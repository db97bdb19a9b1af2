/*
 * Checks XmlUtil against the xz command line tool in both directions: it must decode what xz
 * packs, and xz must unpack what it encodes. The remaining tests cover plain text, writing into a
 * given buffer and the refusal of malformed input. The tool has to be on the path, as files go
 * through it in a temporary folder.
 */
#include "engine/utils/XmlUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/XmlTree.h"
#include "support/RenderTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using engine::XmlUtil;
using testsupport::TempDir;

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// A language file as the tools make it: `xz --format=lzma` of the XML text.
Bytes makeLanguageFile(const TempDir& dir, const std::string& xml) {
    writeFile(dir.file("text"), Bytes(xml.begin(), xml.end()));
    // -k keeps the input and -f replaces an earlier output; xz adds the .lzma suffix read below.
    // Throwing here keeps a tool that cannot run apart from a decoding failure.
    if (!run("xz --format=lzma -k -q -f " + dir.file("text"))) throw std::runtime_error("xz failed");
    return readFile(dir.file("text.lzma"));
}

const std::string kHint = "\xE6\x8F\x90\xE7\xA4\xBA";  // two CJK characters

// Must stay below kHint, which it reads while the file's constants are initialised in their order.
const std::string kLanguage =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>"
    "<alert><title><hint>" +
    kHint +
    "</hint></title></alert>"
    "<createAlliance><chooseFirName name=\"first\"/></createAlliance>"
    "<errorCode><protocol1001><result3>bad {0}</result3></protocol1001></errorCode>"
    "<money102>coins</money102>"
    "</root>";

struct KeyCase {
    std::string keyPath;
    std::string expected;
};

class LanguageFileTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LanguageFileTest, ReadsATextByKeyPathAfterDecoding) {
    TempDir dir;
    rt::ByteArray bytes(makeLanguageFile(dir, kLanguage));
    bytes.setPosition(3);  // decoding takes the whole buffer whatever the position
    std::string text = XmlUtil::decode(bytes);
    EXPECT_EQ(text, kLanguage);
    EXPECT_EQ(bytes.bytesAvailable(), 0u);

    rt::XmlTree language = rt::XmlTree::parse(text);
    EXPECT_EQ(language.get(GetParam().keyPath), GetParam().expected);
}

// A missing key, a missing path and an element that holds only child elements all read as empty
// text.
INSTANTIATE_TEST_SUITE_P(Keys, LanguageFileTest,
                         ::testing::Values(KeyCase{"alert.title.hint", kHint},
                                           KeyCase{"errorCode.protocol1001.result3", "bad {0}"},
                                           KeyCase{"money102", "coins"}, KeyCase{"alert.title.missing", ""},
                                           KeyCase{"nothing.at.all", ""}, KeyCase{"alert", ""}));

TEST(XmlUtilTest, EncodedTextDecodesBackAndXzReadsIt) {
    TempDir dir;
    // The run of 3000 equal characters makes sure the packed form is shorter.
    std::string text = kLanguage + std::string(3000, 'x');
    auto bytes = XmlUtil::code(text);
    EXPECT_LT(bytes->length(), text.size());

    writeFile(dir.file("ours.lzma"), bytes->bytes());
    // xz -d takes the suffix off and leaves the text in "ours".
    ASSERT_TRUE(run("xz --format=lzma -d -q " + dir.file("ours.lzma")));
    Bytes plain = readFile(dir.file("ours"));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), text);

    EXPECT_EQ(XmlUtil::decode(*bytes), text);
}

TEST(XmlUtilTest, UncompressedTextAndTheBufferToWriteInto) {
    rt::ByteArray plain(Bytes{'a', 'b', 'c', 'd'});
    // Plain text is read from the position on, so the first byte is skipped; packed input above
    // ignores the position.
    plain.setPosition(1);
    EXPECT_EQ(XmlUtil::decode(plain, false), "bcd");

    auto given = std::make_shared<rt::ByteArray>(Bytes{'<', 'a'});
    EXPECT_EQ(XmlUtil::code("/>", given, false), given);  // position 0: appended at its end
    EXPECT_EQ(given->bytes(), (Bytes{'<', 'a', '/', '>'}));

    // Past position 0 the buffer is not written into: a new one comes back and the four bytes
    // stay.
    given->setPosition(1);
    auto fresh = XmlUtil::code("x", given, false);
    EXPECT_NE(fresh, given);
    EXPECT_EQ(fresh->bytes(), Bytes{'x'});
    EXPECT_EQ(given->length(), 4u);
}

TEST(XmlUtilTest, MalformedFilesAreRefusedAndLeftAsTheyWere) {
    TempDir dir;
    Bytes good = makeLanguageFile(dir, kLanguage);

    Bytes oversized = good;  // declares 1 GiB in the size field of the header
    // An .lzma header is a properties byte, a 4-byte dictionary size and, from byte 5, a
    // little-endian 8-byte length. 0x40 in byte 3 of that length is 0x40 << 24 = 1 GiB.
    for (int i = 0; i < 8; ++i) oversized[5 + i] = i == 3 ? 0x40 : 0;
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes notLzma(kLanguage.begin(), kLanguage.end());

    for (const Bytes& input : {oversized, truncated, notLzma, Bytes{}}) {
        rt::ByteArray bytes(input);
        EXPECT_THROW(XmlUtil::decode(bytes), rt::DecodeError);
        EXPECT_EQ(bytes.bytes(), input);
    }
}

}  // namespace
