#pragma once

namespace engine {

// What every loader can be asked to do.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void load() = 0;
    virtual void dispose() = 0;
    virtual void stop() = 0;
};

}  // namespace engine
