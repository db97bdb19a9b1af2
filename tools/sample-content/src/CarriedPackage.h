#pragma once

#include <filesystem>

namespace sample {

// The resource package the app carries, as a phone build does: `memoPath`
// with the package's numbers beside it in the app folder, and the archive
// holding one top folder with the listed files of the app folder (already
// built) and the same memo.
class CarriedPackage {
public:
    static void build(const std::filesystem::path& sourceFile, const std::filesystem::path& appFolder);
};

}  // namespace sample
