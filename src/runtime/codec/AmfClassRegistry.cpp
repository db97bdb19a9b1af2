/*
 * Keeps a map from class names to the functions that rebuild their objects. Each registration
 * fills one half of an entry and leaves the other empty, so the function that is set tells a
 * caller of find how to decode the class.
 */
#include "runtime/codec/AmfClassRegistry.h"

#include <stdexcept>

namespace rt {

AmfClassRegistry& AmfClassRegistry::getInstance() {
    static AmfClassRegistry instance;
    return instance;
}

void AmfClassRegistry::registerClassAlias(const std::string& className, RecordFactory factory) {
    if (className.empty()) throw std::invalid_argument("AmfClassRegistry: an alias needs a class name");
    if (!factory) throw std::invalid_argument("AmfClassRegistry: an alias needs a record factory");
    // Replaces the whole entry, so an external reader registered earlier under this name is
    // dropped too.
    _entries[className] = Entry{std::move(factory), {}};
}

void AmfClassRegistry::registerExternalizable(const std::string& className, ExternalReader reader) {
    if (className.empty())
        throw std::invalid_argument("AmfClassRegistry: an externalizable class needs a name");
    if (!reader) throw std::invalid_argument("AmfClassRegistry: an externalizable class needs a reader");
    _entries[className] = Entry{{}, std::move(reader)};
}

void AmfClassRegistry::unregister(std::string_view className) {
    if (auto it = _entries.find(className); it != _entries.end()) _entries.erase(it);
}

const AmfClassRegistry::Entry* AmfClassRegistry::find(std::string_view className) const {
    auto it = _entries.find(className);
    // Points into the map, so it must not be used after the entry is erased.
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace rt
