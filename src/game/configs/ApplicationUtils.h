#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Values of the application descriptor (the app's XML manifest) and version numbers.
class ApplicationUtils {
public:
    // The text between the first opening tag `<tag>` and the first closing tag
    // `</tag>` of the descriptor; "" when either is missing. A text search,
    // not an XML query.
    static std::string getXMLValue(std::string_view tag);
    static std::string id() { return getXMLValue("id"); }
    static std::string name() { return getXMLValue("name"); }
    static std::string versionNumber() { return getXMLValue("versionNumber"); }
    static std::string description() { return getXMLValue("description"); }

    // "a.b.c" as a × 100000000 + b × 100000 + c × 100, in unsigned 32-bit
    // arithmetic (so it wraps); further parts are ignored and a part that is
    // no decimal number counts 0.
    static uint32_t versionToNumber(std::string_view version);
    // The same search in any text.
    static std::string valueBetweenTags(std::string_view text, std::string_view tag);
};

}  // namespace game
