#pragma once

#include <filesystem>

namespace sample {

// The packages the sample server publishes: each folder `<name>` of the
// source folder becomes `updates/<name>.zip` of the app folder, one top
// folder `<name>/` holding the configuration database built from the sample
// tables with the folder's `database/` tables in place of theirs.
class UpdatePackages {
public:
    static void build(const std::filesystem::path& sourceFolder, const std::filesystem::path& databaseFolder,
                      const std::filesystem::path& appFolder);
};

}  // namespace sample
