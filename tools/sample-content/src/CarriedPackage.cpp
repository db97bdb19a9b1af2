/*
 * Builds a zip archive from files of the app folder, as listed in a JSON description, and adds a
 * small XML memo of numbers. The memo goes both to disk and into the archive from the same string,
 * so the two copies match. Entries are stored under the "top" folder, while paths on disk are
 * resolved under the app folder without it.
 */
#include "CarriedPackage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFiles.h"
#include "engine/zip/ZipWriter.h"
#include "runtime/io/File.h"
#include "runtime/io/SafePath.h"

namespace sample {

namespace {

std::string memoText(const Json& numbers) {
    std::string text = "<root>\n";
    for (const auto& [name, value] : numbers.items()) {
        // Zero and positive whole numbers pass; -1, 1.5 and "3" throw, with the member's name in
        // the message.
        if (!value.is_number_unsigned())
            throw std::runtime_error("package memo: " + name + " is not a whole number");
        text += "  <" + name + ">" + std::to_string(value.get<uint64_t>()) + "</" + name + ">\n";
    }
    return text + "</root>\n";
}

}  // namespace

void CarriedPackage::build(const std::filesystem::path& sourceFile, const std::filesystem::path& appFolder) {
    const Json package = ContentFiles::readJson(sourceFile);
    const std::string top = package.at("top").get<std::string>() + "/";
    const std::string memoPath = package.at("memoPath").get<std::string>();
    const std::string memo = memoText(package.at("memo"));
    ContentFiles::writeText(rt::resolveUnder(appFolder, memoPath), memo);

    engine::ZipWriter zip;
    // A listed folder (ending in "/") carries every file in it and its subfolders, by name.
    std::vector<std::string> names;
    for (const auto& file : package.at("files")) {
        const std::string name = file.get<std::string>();
        // The empty test comes first because back() needs at least one character.
        if (name.empty() || name.back() != '/') {
            names.push_back(name);
            continue;
        }
        std::vector<std::string> inFolder;
        const std::filesystem::path folder = rt::resolveUnder(appFolder, name);
        // Names are built from the listed folder and the path below it with forward slashes:
        // "art/" holding ui/a.png gives "art/ui/a.png".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                inFolder.push_back(name + entry.path().lexically_relative(folder).generic_string());
        // Directory iteration has no fixed order, so sorting keeps the entry order the same from
        // build to build. Only the folder's own files are sorted; the listed order stays.
        std::sort(inFolder.begin(), inFolder.end());
        names.insert(names.end(), inFolder.begin(), inFolder.end());
    }
    for (const std::string& name : names) {
        const std::vector<uint8_t> bytes = rt::File::readAll(rt::resolveUnder(appFolder, name));
        zip.putNextEntry(top + name);
        zip.write(bytes);
    }
    // The memo is the last entry, after the listed files.
    zip.putNextEntry(top + memoPath);
    zip.write(std::vector<uint8_t>(memo.begin(), memo.end()));
    const std::vector<uint8_t> archive = zip.finish();
    ContentFiles::writeBytes(rt::resolveUnder(appFolder, package.at("archive").get<std::string>()), archive);
}

}  // namespace sample
