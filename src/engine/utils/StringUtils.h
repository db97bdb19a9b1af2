#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The base name and extension of a path or URL: of its last segment before
// any query, the name without its extension and the extension without its dot.
// assets/map/city.tmx gives city and tmx, a/b.c.d gives b.c and d,
// x/file.png?v=3 gives file and png, name gives name and no extension; a text
// that ends in "/" has neither.
class StringUtils {
public:
    static std::optional<std::string> getBasenameFromUrl(std::string_view url);
    static std::optional<std::string> getExtensionFromUrl(std::string_view url);

    // The whole text as a number of that type: none for an empty text, any
    // other character (a sign where the type has none, a space) or a value out of range.
    template <typename Number>
    static std::optional<Number> wholeNumber(std::string_view text) {
        Number value{};
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || at != end) return std::nullopt;
        return value;
    }
};

}  // namespace engine
