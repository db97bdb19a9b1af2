#pragma once

#include <filesystem>
#include <string_view>

namespace rt {

// The two folders the client works in: the app folder (read only; what the
// app ships with, set from the command line) and the documents folder
// (writable; downloads, updates and stores).
class AppFolders {
public:
    static AppFolders& getInstance();
    // Back to the defaults (the current folder and the user's data folder).
    void resetForTests();

    const std::filesystem::path& appFolder() const { return _appFolder; }
    void setAppFolder(const std::filesystem::path& folder);

    const std::filesystem::path& documentsFolder() const { return _documentsFolder; }
    void setDocumentsFolder(const std::filesystem::path& folder);

    // A checked relative path below one of the folders; throws `PathError`.
    std::filesystem::path resolveApp(std::string_view relative) const;
    std::filesystem::path resolveDocuments(std::string_view relative) const;

    // "$XDG_DATA_HOME/sarnholt" when that is an absolute path, else
    // "$HOME/.local/share/sarnholt", else "sarnholt-data" in the current folder.
    static std::filesystem::path defaultDocumentsFolder(const char* xdgDataHome, const char* home);

private:
    AppFolders();

    std::filesystem::path _appFolder;
    std::filesystem::path _documentsFolder;
};

}  // namespace rt
