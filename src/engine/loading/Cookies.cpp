/*
 * Holds loaded content by name and shares it with its users through shared pointers. Disposing of
 * a picture or XML document empties the shared object itself, not just the cache's reference.
 */
#include "engine/loading/Cookies.h"

#include <pugixml.hpp>

namespace engine {
namespace {

void releaseBitmap(BitmapPtr& bitmap) {
    if (!bitmap) return;
    // Every holder of the bitmap sees it empty from now on, as after a dispose.
    *bitmap = rt::PixelData{};
    bitmap.reset();
}

void releaseXml(XmlDocumentPtr& xml) {
    if (!xml) return;
    // Empties the document for its other holders too; nodes they took from it are no longer valid.
    xml->reset();
    xml.reset();
}

}  // namespace

void Cookies::setCache(const std::string& name, LoadedContent content) {
    _entries.try_emplace(name, Entry{std::move(content), name});
}

LoadedContent Cookies::getCache(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? LoadedContent{} : it->second.content;
}

bool Cookies::hasCache(const std::string& name) const {
    return _entries.count(name) != 0;
}

void Cookies::dispose(const std::string& name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) return;
    LoadedContent& content = it->second.content;
    // Bytes and decoded values match neither branch: they are only dropped from the cache, and
    // other holders keep theirs.
    if (auto* bitmap = std::get_if<BitmapPtr>(&content)) {
        releaseBitmap(*bitmap);
    } else if (auto* record = std::get_if<ContentRecordPtr>(&content); record && *record) {
        releaseBitmap((*record)->bitmapdata);
        releaseXml((*record)->xml);
    }
    _entries.erase(it);
}

}  // namespace engine
