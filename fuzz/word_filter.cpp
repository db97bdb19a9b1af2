// A downloaded word list and the player's text reach the sensitive-word
// filter and the string helpers. The input is a word list (one word per
// line) up to the first zero byte, then the text. Any input must give an
// answer, never a crash, a hang or an out-of-bounds read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Pools.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/text/TextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string_view list = input.substr(0, split);
    std::string_view text = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    std::string xml = "<words>";
    for (size_t start = 0; start <= list.size();) {
        size_t end = std::min(list.find('\n', start), list.size());
        xml += "<w>" + rt::TextMarkup::escape(list.substr(start, end - start)) + "</w>";
        start = end + 1;
    }
    xml += "</words>";
    try {
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(xml));
    } catch (const std::exception&) {
        engine::Pools::languageWord.reset();  // words that are not XML text
    }
    game::WordUtils::analysisWord();

    game::WordUtils::isTextOK(text, true);
    game::WordUtils::isTextOK(text, false);
    game::WordUtils::returnMaskText(text);
    game::WordUtils::returnMaskText(text, "");

    using game::StringUtils;
    StringUtils::truncate(text, 12);
    StringUtils::block(text, 7);
    StringUtils::capitalize(text, true);
    StringUtils::properCase(text);
    StringUtils::stripTags(text);
    StringUtils::htmlLink(text, 0xFF0000, text);
    StringUtils::countOf(text, list.substr(0, 8));
    StringUtils::remove(text, list.substr(0, 8), false);
    StringUtils::parsePoint(text);
    StringUtils::getCharAllIndex(text, list.substr(0, 4));
    StringUtils::editDistance(text.substr(0, 64), list.substr(0, 64));
    return 0;
}
