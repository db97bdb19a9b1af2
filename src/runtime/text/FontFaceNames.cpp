#include "runtime/text/FontFaceNames.h"

#include <cstdint>
#include <fstream>

namespace rt {
namespace {

constexpr uint32_t COLLECTION = 0x74746366;  // 'ttcf'
constexpr uint32_t TRUETYPE = 0x00010000;
constexpr uint32_t CFF = 0x4f54544f;         // 'OTTO'
constexpr uint32_t NAME_TABLE = 0x6e616d65;  // 'name'
constexpr uint32_t OS2_TABLE = 0x4f532f32;   // 'OS/2'
constexpr uint32_t MAX_FACES = 1024;
constexpr uint16_t FONT_FAMILY = 1, TYPOGRAPHIC_FAMILY = 16;
constexpr uint16_t WWS_FLAG = 256;  // OS/2 fsSelection: the face names its WWS family

// Bytes of the file at an offset, or none when the file is shorter.
class FileBytes {
public:
    explicit FileBytes(const std::string& path) : _in(path, std::ios::binary) {}
    bool read(uint64_t offset, size_t size, std::vector<uint8_t>& out) {
        out.resize(size);
        if (!_in) return false;
        _in.seekg(std::streamoff(offset));
        _in.read(reinterpret_cast<char*>(out.data()), std::streamsize(size));
        if (_in.gcount() == std::streamsize(size)) return true;
        _in.clear();
        return false;
    }

private:
    std::ifstream _in;
};

uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] << 8 | b[at + 1]);
}
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A name of the table, as FreeType's tt_face_get_name picks and converts it.
enum class Found { Absent, Named, Unsure };

Found nameOf(const std::vector<uint8_t>& table, uint16_t nameId, std::string& out) {
    const size_t count = u16(table, 2), storage = u16(table, 4);
    if (6 + count * 12 > table.size() || storage > table.size()) return Found::Unsure;
    long win = -1, appleEnglish = -1, appleRoman = -1, unicode = -1;
    bool english = false;
    for (size_t n = 0; n < count; ++n) {
        const size_t r = 6 + n * 12;
        const uint16_t platform = u16(table, r), encoding = u16(table, r + 2), language = u16(table, r + 4);
        const size_t length = u16(table, r + 8), offset = u16(table, r + 10);
        if (length == 0) continue;
        // FreeType drops records outside the table; a name could then come from another record.
        if (storage + offset + length > table.size()) return Found::Unsure;
        if (u16(table, r + 6) != nameId) continue;
        switch (platform) {
            case 0:  // Unicode
            case 2:  // ISO
                unicode = long(n);
                break;
            case 1:  // Macintosh
                if (language == 0)
                    appleEnglish = long(n);
                else if (encoding == 0)
                    appleRoman = long(n);
                break;
            case 3:  // Microsoft: the last English record, else the first one
                if ((win < 0 || (language & 0x3ff) == 0x009) &&
                    (encoding == 0 || encoding == 1 || encoding == 10)) {
                    english = (language & 0x3ff) == 0x009;
                    win = long(n);
                }
                break;
            default:
                break;
        }
    }
    const long apple = appleEnglish >= 0 ? appleEnglish : appleRoman;
    long chosen = -1;
    bool wide = true;
    if (win >= 0 && !(apple >= 0 && !english)) {
        chosen = win;
    } else if (apple >= 0) {
        chosen = apple;
        wide = false;
    } else if (unicode >= 0) {
        chosen = unicode;
    }
    if (chosen < 0) return Found::Absent;
    const size_t r = 6 + size_t(chosen) * 12;
    const size_t length = u16(table, r + 8), at = storage + u16(table, r + 10);
    out.clear();
    // ASCII kept, other characters as '?', up to a nul.
    for (size_t i = 0; i + (wide ? 1 : 0) < length; i += wide ? 2 : 1) {
        const unsigned code = wide ? u16(table, at + i) : table[at + i];
        if (code == 0) break;
        out.push_back(code < 32 || code > 127 ? '?' : char(code));
    }
    // An empty name is rare enough to leave to FreeType.
    return out.empty() ? Found::Unsure : Found::Named;
}

// The family of the face whose table directory starts at `offset`, as
// FreeType's sfnt loader names it.
std::optional<std::string> familyAt(FileBytes& file, uint64_t offset) {
    std::vector<uint8_t> head, records, table;
    if (!file.read(offset, 12, head)) return std::nullopt;
    const uint32_t version = u32(head, 0);
    if (version != TRUETYPE && version != CFF) return std::nullopt;
    const size_t tables = u16(head, 4);
    if (!file.read(offset + 12, tables * 16, records)) return std::nullopt;
    uint64_t nameAt = 0, nameLength = 0, os2At = 0, os2Length = 0;
    for (size_t t = 0; t < tables; ++t) {
        const uint32_t tag = u32(records, t * 16);
        if (tag == NAME_TABLE) nameAt = u32(records, t * 16 + 8), nameLength = u32(records, t * 16 + 12);
        if (tag == OS2_TABLE) os2At = u32(records, t * 16 + 8), os2Length = u32(records, t * 16 + 12);
    }
    // FreeType reads OS/2 versions 0 and up from 78 bytes; anything less is left to it.
    std::vector<uint8_t> os2;
    if (os2Length < 78 || !file.read(os2At, 64, os2)) return std::nullopt;
    const bool wws = (u16(os2, 62) & WWS_FLAG) != 0;
    if (nameLength < 6 || nameLength > (1u << 20) || !file.read(nameAt, size_t(nameLength), table))
        return std::nullopt;
    std::string name;
    switch (nameOf(table, TYPOGRAPHIC_FAMILY, name)) {
        case Found::Named:
            return name;
        case Found::Unsure:
            return std::nullopt;
        case Found::Absent:
            break;
    }
    // Without a typographic family, a WWS face is named by its WWS family first.
    if (wws) return std::nullopt;
    if (nameOf(table, FONT_FAMILY, name) == Found::Named) return name;
    return std::nullopt;
}

}  // namespace

std::vector<std::optional<std::string>> fontFaceFamilies(const std::string& path) {
    FileBytes file(path);
    std::vector<uint8_t> head;
    if (!file.read(0, 12, head)) return {};
    std::vector<uint64_t> offsets;
    if (u32(head, 0) == COLLECTION) {
        const uint32_t faces = u32(head, 8);
        std::vector<uint8_t> table;
        if (faces == 0 || faces > MAX_FACES || !file.read(12, size_t(faces) * 4, table)) return {};
        for (uint32_t i = 0; i < faces; ++i) offsets.push_back(u32(table, size_t(i) * 4));
    } else if (u32(head, 0) == TRUETYPE || u32(head, 0) == CFF) {
        offsets.push_back(0);
    } else {
        return {};
    }
    std::vector<std::optional<std::string>> families;
    for (uint64_t offset : offsets) families.push_back(familyAt(file, offset));
    return families;
}

}  // namespace rt
