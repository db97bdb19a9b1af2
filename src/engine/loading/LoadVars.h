#pragma once

namespace engine {

// The keys of a loader's options record. Item loaders read "name", "type",
// "maxTries" and "priority"; data loaders "dataFormat"; image loaders
// "smoothing". The other keys are names only.
class LoadVars {
public:
    static constexpr const char* NAME = "name";
    static constexpr const char* TYPE = "type";
    static constexpr const char* MAX_TRIES = "maxTries";
    static constexpr const char* PRIORITY = "priority";
    static constexpr const char* CONTEXT = "context";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* FAULT = "fault";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* MAX_CONCURRENT = "maxConcurrent";
    static constexpr const char* COMPLETE_CHILD = "completeChild";
    static constexpr const char* DATA_FORMAT = "dataFormat";
    static constexpr const char* DECRYPT = "decrypt";
    static constexpr const char* SMOOTHING = "smoothing";
};

}  // namespace engine
