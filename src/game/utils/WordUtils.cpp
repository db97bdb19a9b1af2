#include "game/utils/WordUtils.h"

#include <algorithm>
#include <optional>

#include "engine/core/Pools.h"
#include "game/data/text/Utf8Text.h"
#include "game/utils/StringUtils.h"
#include "game/utils/XmlNameChars.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

struct WordList {
    std::vector<std::string> words;
    // The non-empty words, lower-cased, as characters.
    std::vector<std::u32string> folded;
};

std::optional<WordList>& cache() {
    static std::optional<WordList> list;
    return list;
}

void appendText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            appendText(child, out);
    }
}

std::u32string folded(std::string_view text) {
    std::u32string out = Utf8Text::decode(text);
    for (char32_t& c : out) c = Utf8Text::toLower(c);
    return out;
}

}  // namespace

void WordUtils::analysisWord() {
    WordList list;
    if (engine::Pools::languageWord) {
        for (pugi::xml_node child : engine::Pools::languageWord->root().children()) {
            if (child.type() != pugi::node_element) continue;
            std::string word;
            appendText(child, word);
            list.words.push_back(word);
            if (!word.empty()) list.folded.push_back(folded(word));
        }
    }
    cache() = std::move(list);
}

void WordUtils::ensureWords() {
    if (!cache()) analysisWord();
}

const std::vector<std::string>& WordUtils::words() {
    ensureWords();
    return cache()->words;
}

bool WordUtils::isTextOK(std::string_view value, bool bo) {
    std::string text = StringUtils::trim(value);
    if (bo && !XmlNameChars::isNCName(text)) return false;
    ensureWords();
    std::u32string lowered = folded(text);
    return std::none_of(cache()->folded.begin(), cache()->folded.end(), [&](const std::u32string& word) {
        return lowered.find(word) != std::u32string::npos;
    });
}

std::string WordUtils::returnMaskText(std::string_view value, std::string_view replace) {
    std::string text = StringUtils::trim(value);
    ensureWords();
    std::vector<Utf8Text::Char> chars = Utf8Text::chars(text);
    std::u32string lowered;
    lowered.reserve(chars.size());
    for (const auto& c : chars) lowered.push_back(Utf8Text::toLower(c.code));
    for (const std::u32string& word : cache()->folded) {
        size_t at = lowered.find(word);
        if (at == std::u32string::npos) continue;
        // Copy the text between the matches byte for byte, so what is not
        // masked stays as it was.
        std::string out;
        size_t copied = 0;
        while (at != std::u32string::npos) {
            size_t start = chars[at].offset;
            out.append(text, copied, start - copied);
            out.append(replace);
            size_t endChar = at + word.size();
            copied = endChar < chars.size() ? chars[endChar].offset : text.size();
            at = lowered.find(word, endChar);
        }
        out.append(text, copied, std::string::npos);
        text = std::move(out);
        // The next word is matched against the text as this one left it.
        chars = Utf8Text::chars(text);
        lowered.clear();
        for (const auto& c : chars) lowered.push_back(Utf8Text::toLower(c.code));
    }
    return text;
}

std::string WordUtils::removeServerErrorCode(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (c != ';' && c != '=') out.push_back(c);
    return out;
}

void WordUtils::resetForTests() {
    cache().reset();
}

}  // namespace game
