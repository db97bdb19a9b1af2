#pragma once

#include <filesystem>

namespace sample {

// The language files: each readable XML source (text.xml, databasename.xml,
// word.xml) becomes the same name with ".lag", its UTF-8 text compressed in
// the LZMA alone layout.
class LanguageFiles {
public:
    static void build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder);
};

}  // namespace sample
