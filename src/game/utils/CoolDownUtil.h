#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/utils/CoolDownVo.h"

namespace game {

// Named cool-downs on the runtime's millisecond counter, so that they do not
// depend on the server clock.
class CoolDownUtil {
public:
    static CoolDownUtil& getIntance();

    // Registers `name`, or restarts it from now with the new delay; an
    // existing record keeps its first-use state.
    void addEventListener(const std::string& name, int32_t delay = 1000);
    // True while the action named `name` is blocked. A pass restarts the wait;
    // a blocked use does not. Unregistered names never block.
    bool operate(const std::string& name);
    void remove(const std::string& name);

    bool has(const std::string& name) const { return _records.count(name) != 0; }
    void resetForTests() { _records.clear(); }

private:
    CoolDownUtil() = default;

    std::map<std::string, CoolDownVo> _records;
};

}  // namespace game
