/*
 * Parses effect configurations on demand and keeps each document in a static map keyed by name, so
 * later calls share one document without touching the disk.
 */
#include "engine/particle/PexPool.h"

#include <pugixml.hpp>

#include "runtime/codec/DecodeError.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"

namespace engine {

std::shared_ptr<const pugi::xml_document> PexPool::getConfig(const std::string& name) {
    auto cached = _configs.find(name);
    if (cached != _configs.end()) return cached->second;
    std::string relative = std::string(FOLDER) + name + ".pex";
    std::string text = rt::File::readText(rt::AppFolders::getInstance().resolveApp(relative), MAX_FILE_BYTES);
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed || !document->document_element())
        throw rt::DecodeError(relative + ": not a configuration (" + parsed.description() + ")");
    // Runs only after reading and parsing have succeeded, so a name that failed is read again on
    // the next call.
    _configs.emplace(name, document);
    return document;
}

}  // namespace engine
