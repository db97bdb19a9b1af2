#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class XmlTree;
}

namespace game {

// The update memo "memo.xml" in the writable resource folder: the versions
// of the unpacked Resource, Update and Cfg packages. The memo never creates
// its file; one arrives inside an update package.
class Memo {
public:
    static constexpr const char* FILE_NAME = "memo.xml";

    // The memo of GameConfig::FILE_NAME + "/assetsPath/zzzzz/memo.xml", read now.
    Memo();
    explicit Memo(std::filesystem::path file);
    ~Memo();

    // Reads the file again; a missing or unreadable file changes nothing.
    void createXML();
    // The file has been read at least once.
    bool exists() const { return _exists; }

    // The number in the child of that name; 0 without a memo or such a child.
    double getValue(std::string_view name) const;
    double resource() const { return getValue("Resource"); }
    double update() const { return getValue("Update"); }
    double cfg() const { return getValue("Cfg"); }

private:
    std::filesystem::path _url;
    std::shared_ptr<rt::XmlTree> _xml;
    bool _exists = false;
};

}  // namespace game
