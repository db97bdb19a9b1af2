#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/codec/Value.h"

namespace rt {

class Amf3Reader;

// Class aliases of the AMF decoders. An object whose class name is registered
// with a record factory is decoded as usual and then handed to the factory,
// whose result is kept in `ValueObject::record` (the configuration rows arrive
// typed this way). An externalizable class carries bytes of its own that only
// a registered reader understands; unregistered ones are refused.
// Register before decoding starts: decoders read the registry without locks.
class AmfClassRegistry {
public:
    using RecordFactory = std::function<std::any(const ValueObject&)>;
    using ExternalReader = std::function<Value(Amf3Reader&)>;
    struct Entry {
        RecordFactory factory;
        ExternalReader external;
    };

    // The registry ByteArray::readObject and the AMF 0 decoder use by default.
    static AmfClassRegistry& getInstance();

    // Both throw std::invalid_argument for an empty name or an empty function;
    // registering a name again replaces its entry.
    void registerClassAlias(const std::string& className, RecordFactory factory);
    void registerExternalizable(const std::string& className, ExternalReader reader);
    void unregister(std::string_view className);
    void clear() { _entries.clear(); }

    const Entry* find(std::string_view className) const;
    bool isRegistered(std::string_view className) const { return find(className) != nullptr; }

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace rt
