#pragma once

#include <string>

namespace game {

// The two layouts of a drawn number.
class NumbDirection {
public:
    static inline const std::string HORIZONTAL = "horizontal";
    static inline const std::string VERTICAL = "vertical";
};

}  // namespace game
