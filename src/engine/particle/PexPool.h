#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace engine {

// The effect configurations, read on first use from the app folder
// ("assets/particle/" + name + ".pex", UTF-8) and kept for the whole run.
class PexPool {
public:
    static constexpr const char* FOLDER = "assets/particle/";
    static constexpr uint64_t MAX_FILE_BYTES = 1 << 20;

    // The parsed configuration. A file that is missing, unreadable or not
    // well-formed XML throws (rt::PathError, rt::FileError or rt::DecodeError)
    // and is not cached.
    static std::shared_ptr<const pugi::xml_document> getConfig(const std::string& name);
    static bool isCached(const std::string& name) { return _configs.count(name) != 0; }
    static void resetForTests() { _configs.clear(); }

private:
    static inline std::map<std::string, std::shared_ptr<const pugi::xml_document>> _configs;
};

}  // namespace engine
