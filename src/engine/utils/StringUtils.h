#pragma once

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
};

}  // namespace engine
