/*
 * Parses the settings and writes them again, indented by two spaces, so the layout may change but
 * the order of members stays.
 */
#include "SettingsFile.h"

#include <stdexcept>

#include "ContentFiles.h"

namespace sample {

void SettingsFile::build(const std::filesystem::path& sourceFile, const std::filesystem::path& appFolder) {
    Json settings = ContentFiles::readJson(sourceFile);
    if (!settings.is_object())
        throw std::runtime_error(sourceFile.string() + ": the settings are not a JSON object");
    ContentFiles::writeText(appFolder / "settings.json", settings.dump(2) + "\n");
}

}  // namespace sample
