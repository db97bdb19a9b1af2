#pragma once

#include <cstdint>

namespace game {

// The page in a resource building's panel (farm, wood mill, stone mill,
// mine, villa): it shows the figures of a level.
class IResurceSkinPage {
public:
    virtual ~IResurceSkinPage() = default;
    virtual void initLevel(uint32_t level) = 0;
};

}  // namespace game
