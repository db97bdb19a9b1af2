#pragma once

#include <map>
#include <string>

#include "engine/loading/LoadedContent.h"

namespace engine {

// The content cache of the resource loader: what arrived, under its address.
class Cookies {
public:
    struct Entry {
        LoadedContent content;
        std::string name;
    };

    // Stores an entry when none exists for the name; an existing entry keeps its first content.
    void setCache(const std::string& name, LoadedContent content);
    // The entry's content, or nothing (monostate).
    LoadedContent getCache(const std::string& name) const;
    bool hasCache(const std::string& name) const;
    // Frees the entry's memory at once (a picture's pixels, a record's
    // picture and XML document) and removes it; nothing without an entry.
    void dispose(const std::string& name);

    size_t size() const { return _entries.size(); }

private:
    std::map<std::string, Entry> _entries;
};

}  // namespace engine
