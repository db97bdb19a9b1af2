#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace game {

// The version memo "memo.xml" of the writable root: the numbers of the
// unpacked full resource package (Resource), the last update package
// (Update) and the configuration package (Cfg), one child element each under
// whatever root element the file has. A number that is missing or no whole
// number reads 0.
//
// Setting a number the memo lacks adds its element, and a memo without a
// file starts one in memory (root "root"), which `save` then writes: a step
// that has unpacked a package always records it, so it is not fetched again
// at every start.
class Memo {
public:
    static constexpr const char* FILE_NAME = "memo.xml";
    // Where a package carries the memo, below its first folder.
    static constexpr const char* PACKAGE_ENTRY = "assetsPath/zzzzz/memo.xml";
    static constexpr const char* RESOURCE = "Resource";
    static constexpr const char* UPDATE = "Update";
    static constexpr const char* CFG = "Cfg";

    // The memo of GameConfig::FILE_NAME + "/assetsPath/zzzzz/memo.xml", read now.
    Memo();
    explicit Memo(std::filesystem::path file);
    ~Memo();
    Memo(const Memo&) = delete;
    Memo& operator=(const Memo&) = delete;

    // Reads the file into memory. A missing file changes nothing; one that
    // is no well-formed XML (or too large for a memo) is refused with an
    // error line and changes nothing.
    void createXML();
    // Writes the memo in memory over the file (two-space indent, no
    // declaration), creating the file and its folder when missing; without
    // a memo in memory nothing is written. A failed write is logged and
    // answers false.
    bool save();
    // `save`, then `createXML`: the numbers in memory win over a file that a
    // package has just unpacked. Answers whether the save succeeded.
    bool reboot();

    // The file has been read at least once in this process.
    bool exists() const { return _exists; }
    const std::filesystem::path& url() const { return _url; }

    uint32_t getValue(std::string_view name) const;
    void setValue(std::string_view name, uint32_t value);

    uint32_t resource() const { return getValue(RESOURCE); }
    void setResource(uint32_t value) { setValue(RESOURCE, value); }
    uint32_t update() const { return getValue(UPDATE); }
    void setUpdate(uint32_t value) { setValue(UPDATE, value); }
    uint32_t cfg() const { return getValue(CFG); }
    void setCfg(uint32_t value) { setValue(CFG, value); }

private:
    std::filesystem::path _url;
    std::unique_ptr<pugi::xml_document> _xml;
    bool _exists = false;
};

}  // namespace game
