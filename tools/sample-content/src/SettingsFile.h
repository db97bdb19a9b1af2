#pragma once

#include <filesystem>

namespace sample {

// The client's build settings, settings/settings.json, copied to the app
// folder's root as settings.json once it has been read as a JSON object.
class SettingsFile {
public:
    static void build(const std::filesystem::path& sourceFile, const std::filesystem::path& appFolder);
};

}  // namespace sample
