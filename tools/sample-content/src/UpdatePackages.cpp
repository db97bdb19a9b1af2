#include "UpdatePackages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ConfigDatabase.h"
#include "ContentFiles.h"
#include "engine/zip/ZipWriter.h"
#include "runtime/io/File.h"

namespace sample {

void UpdatePackages::build(const std::filesystem::path& sourceFolder,
                           const std::filesystem::path& databaseFolder,
                           const std::filesystem::path& appFolder) {
    if (!std::filesystem::is_directory(sourceFolder)) return;
    std::vector<std::filesystem::path> packages;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder))
        if (entry.is_directory()) packages.push_back(entry.path());
    std::sort(packages.begin(), packages.end());
    for (const auto& package : packages) {
        const std::string name = package.filename().string();
        const std::filesystem::path database = appFolder / "updates" / (name + ".cfg");
        ConfigDatabase::build(databaseFolder, database, package / "database");
        engine::ZipWriter zip;
        zip.putNextEntry(name + "/assetsPath/data/database.cfg");
        zip.write(rt::File::readAll(database));
        std::filesystem::remove(database);
        ContentFiles::writeBytes(appFolder / "updates" / (name + ".zip"), zip.finish());
    }
}

}  // namespace sample
