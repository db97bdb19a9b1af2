/*
 * Reads markup or plain text into a TextDocument of hard lines made of styled spans, in one pass
 * from left to right. The parser gathers decoded characters in a pending buffer and flushes it
 * into a Builder before it applies a tag, so that text keeps the style in force before that tag.
 * Tags then change the Builder's style stack or its lines. Plain text takes the same road through
 * addText, with no tags read. Finishing moves the document out of the Builder, so it has to be the
 * last call.
 */
#include "runtime/text/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "runtime/text/Utf8.h"

namespace rt {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;

    // With duplicate attributes the first one wins.
    const std::string* attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

// Takes what stands between '<' and '>'. The name and the keys are lower-cased, values stay as
// written: "FONT Size=+2" gives the name "font" and the pair "size", "+2".
Tag parseTag(std::string_view body) {
    Tag tag;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skipSpace();
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '_')) ++i;
    tag.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        skipSpace();
        size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && body[i] != '/' &&
               !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string key = lower(body.substr(keyStart, i - keyStart));
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '\'' || body[i] == '"')) {
                char quote = body[i++];
                size_t valueStart = i;
                while (i < body.size() && body[i] != quote) ++i;
                value = std::string(body.substr(valueStart, i - valueStart));
                // Steps over the closing quote; when there is none, the value has run to the end
                // of the tag.
                if (i < body.size()) ++i;
            } else {
                size_t valueStart = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = std::string(body.substr(valueStart, i - valueStart));
            }
        }
        if (!key.empty()) tag.attributes.emplace_back(std::move(key), std::move(value));
        // Without this step the loop would never get past the '/' of "br/", where neither a key
        // nor a value is read.
        if (i == keyStart) ++i;  // a stray character: step over it
    }
    return tag;
}

// Takes one to six hex digits after an optional "#" or "0x". They are read as one number, so "#ff"
// is 0x0000ff; six digits at most keep the result within 24 bits.
std::optional<uint32_t> parseColor(std::string_view text) {
    if (!text.empty() && text[0] == '#')
        text.remove_prefix(1);
    else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty() || text.size() > 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + uint32_t(digit);
    }
    return value;
}

// "n", "+n" or "-n" (relative to the current size).
std::optional<double> parseSize(std::string_view text, double current, double maxSize) {
    // The copy gives strtod the terminated string it needs. Text after the number is ignored:
    // "14px" gives 14. With a current size of 12, "+2" gives 14, and "-20" gives -8, which is
    // clamped to 0.
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(v)) return std::nullopt;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) v += current;
    return std::clamp(v, 0.0, maxSize);
}

// Decodes an entity starting at `at` ('&'); 0 when it is none.
size_t decodeEntity(std::string_view s, size_t at, std::string& out) {
    size_t semi = s.find(';', at);
    // Bounds the name to nine characters, so that a plain '&' is not paired with a semicolon far
    // along in the text.
    if (semi == std::string_view::npos || semi - at > 10) return 0;
    std::string_view name = s.substr(at + 1, semi - at - 1);
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xc2\xa0"}};
    for (const auto& [n, text] : named) {
        if (name == n) {
            out.append(text);
            // The count covers '&' and ';' as well: "&amp;" returns 5, which is how far the parser
            // moves on.
            return semi - at + 1;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits(name.substr(hex ? 2 : 1));
        if (digits.empty()) return 0;
        char* end = nullptr;
        unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        // Refuses trailing non-digits, zero, surrogates and values above U+10FFFF, none of which
        // can stand as a character here; the caller then keeps the '&' as text.
        if (*end != '\0' || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        utf8::append(out, char32_t(cp));
        return semi - at + 1;
    }
    return 0;
}

// Holds the document being built and the stack of open styles; the last line is the one being
// filled, and there is one from the start. A closed paragraph only sets _paragraphEnded: its line
// break waits for further content, so "<p>a</p>" ends as one line, not two.
class Builder {
public:
    Builder(const TextStyle& base, double maxSize) : _base(base), _maxSize(maxSize) {
        _doc.lines.emplace_back();
    }

    double maxSize() const { return _maxSize; }
    const TextStyle& style() const { return _stack.empty() ? _base : _stack.back().second; }

    void text(std::string_view s) {
        if (s.empty()) return;
        // Has to run before `spans` is taken: it may add a line, which changes what the last line
        // is and can move the lines in memory.
        openPendingParagraph();
        auto& spans = _doc.lines.back().spans;
        // Text in an unchanged style joins the last span, so text flushed in several pieces is
        // still one run for the layout.
        if (!spans.empty() && spans.back().style == style())
            spans.back().text.append(s);
        else
            spans.push_back({std::string(s), style()});
    }

    // Ends a waiting paragraph first, so "<p>a</p><br>b" gives three lines: "a", an empty one and
    // "b". The new line keeps the alignment of the paragraph it is in.
    void lineBreak() {
        openPendingParagraph();
        _doc.lines.back().endStyle = style();
        _doc.lines.emplace_back();
        _doc.lines.back().align = _align;
    }

    void openParagraph(std::optional<HAlign> align) {
        // A new line is needed only after text or a closed paragraph. Markup that begins with
        // "<p>" therefore fills the first line instead of leaving it empty above.
        bool lineUsed = !_doc.lines.back().spans.empty();
        if (lineUsed || _paragraphEnded) {
            _doc.lines.back().endStyle = style();
            _doc.lines.emplace_back();
        }
        _paragraphEnded = false;
        _align = align;
        _doc.lines.back().align = align;
    }

    void closeParagraph() {
        _paragraphEnded = true;
        _align.reset();
    }

    // Each entry is a complete style, not a difference, so dropping entries brings back the
    // enclosing style whole.
    void push(const std::string& tag, const TextStyle& s) { _stack.emplace_back(tag, s); }

    // Closes the innermost open tag of that name and everything opened inside it.
    void pop(const std::string& tag) {
        // A closing tag with no open partner changes nothing. After "<font><b></font>" both
        // entries are gone, and a later "</b>" finds none.
        for (size_t i = _stack.size(); i-- > 0;) {
            if (_stack[i].first == tag) {
                _stack.resize(i);
                return;
            }
        }
    }

    int addLink(std::string target) {
        _doc.links.push_back(std::move(target));
        return int(_doc.links.size() - 1);
    }

    TextDocument finish() {
        _doc.lines.back().endStyle = style();
        return std::move(_doc);
    }

private:
    void openPendingParagraph() {
        if (!_paragraphEnded) return;
        _paragraphEnded = false;
        _doc.lines.back().endStyle = style();
        _doc.lines.emplace_back();
        _doc.lines.back().align = _align;
    }

    TextStyle _base;
    double _maxSize;
    TextDocument _doc;
    std::vector<std::pair<std::string, TextStyle>> _stack;
    std::optional<HAlign> _align;
    bool _paragraphEnded = false;
};

// Adds text, turning newlines into line breaks and dropping other control characters.
void addText(Builder& b, std::string_view s) {
    // `start` is the first byte not yet handed on. Bytes from 0x80 up count as text, which keeps
    // UTF-8 sequences whole.
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != 0x7f) continue;
        b.text(s.substr(start, i - start));
        // "\r\n" makes one break: the '\r' is dropped and the '\n' after it breaks the line. A
        // lone '\r' breaks by itself.
        if (c == '\n' || (c == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')))
            b.lineBreak();
        else if (c == '\t')
            b.text(" ");
        start = i + 1;
    }
    b.text(s.substr(start));
}

void applyTag(Builder& b, const Tag& tag) {
    const std::string& name = tag.name;
    if (name == "br") {
        b.lineBreak();
    } else if (name == "p") {
        if (tag.closing) {
            b.closeParagraph();
        } else {
            const std::string* align = tag.attribute("align");
            b.openParagraph(align ? hAlignFromName(lower(*align)) : std::nullopt);
        }
    } else if (name == "font" || name == "b" || name == "a") {
        if (tag.closing) {
            b.pop(name);
            return;
        }
        // Starts from the style in force, so a nested tag changes just what it names, and a color
        // or size that cannot be read leaves the inherited value.
        TextStyle s = b.style();
        if (name == "b") s.bold = true;
        if (name == "font") {
            if (const std::string* c = tag.attribute("color"))
                if (auto color = parseColor(*c)) s.color = *color;
            if (const std::string* z = tag.attribute("size"))
                if (auto size = parseSize(*z, s.size, b.maxSize())) s.size = *size;
        }
        if (name == "a") {
            const std::string* href = tag.attribute("href");
            // An entry is added even without an href, so the index in the style refers to an
            // existing target.
            s.link = b.addLink(href ? *href : std::string());
        }
        b.push(name, s);
    }
    // Any other tag shows nothing; its text stays.
}

}  // namespace

TextDocument TextMarkup::parse(std::string_view markup, const TextStyle& base, double maxSize) {
    // A negative or NaN limit becomes 0, which keeps the bounds of the clamp in parseSize in
    // order.
    Builder b(base, std::max(0.0, maxSize));
    std::string pending;
    auto flush = [&] {
        addText(b, pending);
        pending.clear();
    };
    size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '&') {
            // The decoded character goes straight to the pending text and is not scanned again:
            // "&lt;b&gt;" shows as "<b>" and opens no tag. A decoded newline still breaks the line
            // in addText.
            size_t used = decodeEntity(markup, i, pending);
            if (used == 0) pending.push_back('&');
            i += used ? used : 1;
            continue;
        }
        if (c == '<') {
            if (markup.compare(i, 4, "<!--") == 0) {
                size_t end = markup.find("-->", i + 4);
                flush();
                // A comment that is not closed takes the rest of the markup with it.
                i = end == std::string_view::npos ? markup.size() : end + 3;
                continue;
            }
            // A tag starts with its name (or '/'); anything else after '<' is text.
            bool tagStart = i + 1 < markup.size() &&
                            (std::isalpha(static_cast<unsigned char>(markup[i + 1])) || markup[i + 1] == '/');
            size_t close = tagStart ? markup.find('>', i + 1) : std::string_view::npos;
            // Another '<' before the next '>' means that this one opens no tag: in "a <b <i>x</i>"
            // the "<b " is shown as text and "<i>" is applied.
            size_t reopen = markup.find('<', i + 1);
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                flush();
                applyTag(b, parseTag(markup.substr(i + 1, close - i - 1)));
                i = close + 1;
                continue;
            }
            // A lone '<' is text.
        }
        pending.push_back(c);
        ++i;
    }
    flush();
    return b.finish();
}

TextDocument TextMarkup::plain(std::string_view text, const TextStyle& base) {
    // The limit has no effect here, since it is applied to sizes read from tags.
    Builder b(base, MAX_MARKUP_SIZE);
    addText(b, text);
    return b.finish();
}

// Works on the input alone, so the '&' of an entity just written is not escaped again. Parsing the
// result gives the characters back as text; newlines pass through unchanged and still break lines.
std::string TextMarkup::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace rt
