#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kinds of file the batch loader knows, and the extensions of each. The
// extension lists may be changed at run time.
class LoadTypes {
public:
    static constexpr const char* TYPE_IMAGE = "image";
    static constexpr const char* TYPE_SWF = "swf";
    static constexpr const char* TYPE_XML = "xml";
    static constexpr const char* TYPE_DATA = "data";
    static constexpr const char* TYPE_CFG = "cfg";
    static constexpr const char* TYPE_WK = "wk";
    static constexpr const char* TYPE_SOUND = "sound";
    static constexpr const char* TYPE_VIDEO = "video";
    static constexpr const char* TYPE_HTTP = "http";

    static const std::vector<std::string> AVAILABLE_TYPES;

    static std::vector<std::string> IMAGE_EXTENSIONS;
    static std::vector<std::string> SWF_EXTENSIONS;
    static std::vector<std::string> XML_EXTENSIONS;
    static std::vector<std::string> DATA_EXTENSIONS;
    static std::vector<std::string> CFG_EXTENSIONS;
    static std::vector<std::string> WK_EXTENSIONS;
    static std::vector<std::string> SOUND_EXTENSIONS;
    static std::vector<std::string> VIDEO_EXTENSIONS;
    static std::vector<std::string> HTTP_EXTENSIONS;

    // The type of an address by the extension of its last segment (query
    // cut, compared in lower case), or nothing. The http list is never chosen.
    static std::optional<std::string> guessType(std::string_view url);
    // The extension as the type guess sees it.
    static std::string extensionOf(std::string_view url);
    // Back to the default extension lists.
    static void resetExtensions();
};

}  // namespace engine
