/*
 * Maps an address to a loader type by its extension. guessType() takes the extension from
 * extensionOf() and looks it up in the changeable lists in a fixed order, so the first list
 * holding it wins.
 */
#include "engine/loading/LoadTypes.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool holds(const std::vector<std::string>& list, const std::string& extension) {
    return std::find(list.begin(), list.end(), extension) != list.end();
}

}  // namespace

const std::vector<std::string> LoadTypes::AVAILABLE_TYPES{
    TYPE_VIDEO, TYPE_XML, TYPE_HTTP, TYPE_SOUND, TYPE_SWF, TYPE_IMAGE, TYPE_DATA, TYPE_CFG, TYPE_WK};

std::string LoadTypes::extensionOf(std::string_view url) {
    // Without a "?" find gives npos, and substr then keeps the whole address.
    url = url.substr(0, url.find('?'));
    size_t slash = url.rfind('/');
    // Only the last segment counts, so a dot in a folder name is no extension: "v1.2/readme" gives
    // "/readme". "a/B.PNG?v=1.5" gives "png".
    std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash);
    size_t dot = segment.rfind('.');
    // A segment without a dot is taken whole, "/" included, and so matches no list.
    std::string_view extension = dot == std::string_view::npos ? segment : segment.substr(dot + 1);
    std::string lower(extension);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

std::optional<std::string> LoadTypes::guessType(std::string_view url) {
    std::string extension = extensionOf(url);
    // An address ending in "." reads as "data", which no list holds.
    if (extension.empty()) extension = "data";
    // These two lists come before the others, so "png" added to the cfg list would make pictures
    // "cfg".
    if (holds(WK_EXTENSIONS, extension)) return TYPE_WK;
    if (holds(CFG_EXTENSIONS, extension)) return TYPE_CFG;
    const std::pair<const char*, const std::vector<std::string>*> ordered[] = {
        {TYPE_DATA, &DATA_EXTENSIONS},   {TYPE_IMAGE, &IMAGE_EXTENSIONS}, {TYPE_SWF, &SWF_EXTENSIONS},
        {TYPE_SOUND, &SOUND_EXTENSIONS}, {TYPE_VIDEO, &VIDEO_EXTENSIONS}, {TYPE_XML, &XML_EXTENSIONS},
    };
    for (const auto& [type, list] : ordered)
        if (holds(*list, extension)) return std::string(type);
    // Reached for "txt" or "php" by default, since the http list is not searched.
    return std::nullopt;
}

// Replaces each list whole, so extensions added or removed at run time are lost.
void LoadTypes::resetExtensions() {
    IMAGE_EXTENSIONS = {"jpg", "jpeg", "gif", "png", "img"};
    SWF_EXTENSIONS = {"swf"};
    XML_EXTENSIONS = {"xml"};
    DATA_EXTENSIONS = {"bin", "dat"};
    CFG_EXTENSIONS = {"cfg"};
    WK_EXTENSIONS = {"wk"};
    SOUND_EXTENSIONS = {"mp3", "f4a", "f4b"};
    VIDEO_EXTENSIONS = {"flv", "f4v", "f4p", "mp4"};
    HTTP_EXTENSIONS = {"txt", "js", "php", "asp", "py"};
}

// Must stay above `listsFilled`: within a file, initialisation follows the order of definition,
// and the lists have to exist before they are filled.
std::vector<std::string> LoadTypes::IMAGE_EXTENSIONS, LoadTypes::SWF_EXTENSIONS, LoadTypes::XML_EXTENSIONS,
    LoadTypes::DATA_EXTENSIONS, LoadTypes::CFG_EXTENSIONS, LoadTypes::WK_EXTENSIONS,
    LoadTypes::SOUND_EXTENSIONS, LoadTypes::VIDEO_EXTENSIONS, LoadTypes::HTTP_EXTENSIONS;

namespace {
// The lists start with their defaults.
[[maybe_unused]] const bool listsFilled = (LoadTypes::resetExtensions(), true);
}  // namespace

}  // namespace engine
