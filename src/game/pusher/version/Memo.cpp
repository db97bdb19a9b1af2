/*
 * Keeps named whole numbers in an XML document in memory, backed by one file. createXML fills the
 * document from disk, getValue and setValue work on memory alone, and save writes it back. A
 * changed number is therefore lost at exit unless save or reboot follows it.
 */
#include "game/pusher/version/Memo.h"

#include <charconv>
#include <exception>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "engine/core/GameConfig.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"

namespace game {

namespace {

// A memo is a few lines; anything far larger is no memo.
constexpr uint64_t MAX_MEMO_BYTES = 64 * 1024;
constexpr const char* NEW_ROOT = "root";

// pugixml takes null-terminated names, which a string_view does not promise.
std::string nameOf(std::string_view name) {
    return std::string(name);
}

}  // namespace

Memo::Memo() : Memo(std::filesystem::path(engine::GameConfig::FILE_NAME) / PACKAGE_ENTRY) {}

Memo::Memo(std::filesystem::path file) : _url(std::move(file)) {
    createXML();
}

Memo::~Memo() = default;

void Memo::createXML() {
    if (!rt::File::exists(_url)) return;
    try {
        const std::string text = rt::File::readText(_url, MAX_MEMO_BYTES);
        // Parsed into a separate document and moved into _xml only once it proves good, so a
        // refused file leaves the earlier numbers in place.
        auto xml = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result parsed = xml->load_buffer(text.data(), text.size());
        if (!parsed || !xml->document_element())
            throw std::runtime_error(parsed ? "no root element" : parsed.description());
        _xml = std::move(xml);
        _exists = true;
    } catch (const std::exception& e) {
        rt::traceError("Memo: " + _url.string() + " is refused: " + e.what());
    }
}

bool Memo::save() {
    // Having nothing to write counts as success, so reboot reports no failure on a start without a
    // memo.
    if (!_xml) return true;
    std::ostringstream text;
    _xml->save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    try {
        // Written only when it changes: a full disk must not stop a start that has nothing to write.
        if (rt::File::exists(_url) && rt::File::readText(_url, MAX_MEMO_BYTES) == text.str()) return true;
    } catch (const std::exception&) {
        // Unreadable: written again below.
    }
    try {
        rt::File::writeText(_url, text.str());
        return true;
    } catch (const std::exception& e) {
        rt::traceError(std::string("Memo: not saved: ") + e.what());
        return false;
    }
}

bool Memo::reboot() {
    // Saving has to come first: createXML replaces the document, and numbers set since the last
    // save would be gone.
    const bool saved = save();
    createXML();
    return saved;
}

uint32_t Memo::getValue(std::string_view name) const {
    if (!_xml) return 0;
    // A missing element gives empty text here, which then reads 0. The view points into the
    // document, so it holds only while that is unchanged.
    std::string_view text = _xml->document_element().child(nameOf(name).c_str()).text().get();
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits that fit 32 bits: " 12 " gives 12, while "12a", "-1" and
    // "4294967296" give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void Memo::setValue(std::string_view name, uint32_t value) {
    if (!_xml) {
        _xml = std::make_unique<pugi::xml_document>();
        _xml->append_child(NEW_ROOT);
    }
    pugi::xml_node root = _xml->document_element();
    pugi::xml_node child = root.child(nameOf(name).c_str());
    if (!child) {
        rt::tracef("Memo: {} added with {}", name, value);
        child = root.append_child(nameOf(name).c_str());
    }
    while (pugi::xml_node old = child.first_child()) child.remove_child(old);
    // The loop above removed the old content, so this is the element's single text and getValue
    // cannot meet a stale one.
    child.append_child(pugi::node_pcdata).set_value(std::to_string(value).c_str());
}

}  // namespace game
