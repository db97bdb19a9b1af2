/*
 * Writes one zip per subfolder of the source folder, each with a single entry: a database built
 * from the shared tables and the subfolder's own.
 */
#include "UpdatePackages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ConfigDatabase.h"
#include "ContentFiles.h"
#include "engine/zip/ZipWriter.h"

namespace sample {

void UpdatePackages::build(const std::filesystem::path& sourceFolder,
                           const std::filesystem::path& databaseFolder,
                           const std::filesystem::path& appFolder) {
    // Without a source folder there is nothing to publish, which is not an error.
    if (!std::filesystem::is_directory(sourceFolder)) return;
    std::vector<std::filesystem::path> packages;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder))
        if (entry.is_directory()) packages.push_back(entry.path());
    std::sort(packages.begin(), packages.end());
    for (const auto& package : packages) {
        const std::string name = package.filename().string();
        engine::ZipWriter zip;
        // Opens the entry that the next write fills. A folder "a1" gives
        // "a1/assetsPath/data/database.cfg" inside "updates/a1.zip".
        zip.putNextEntry(name + "/assetsPath/data/database.cfg");
        zip.write(ConfigDatabase::bytes(databaseFolder, package / "database"));
        ContentFiles::writeBytes(appFolder / "updates" / (name + ".zip"), zip.finish());
    }
}

}  // namespace sample
