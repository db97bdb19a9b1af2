#pragma once

#include <cstdint>
#include <string>

namespace game {

// The game's named cool-downs against repeated taps: a view asks `doing`
// before it acts and drops the action while it is blocked.
class CoolDownLogic {
public:
    static CoolDownLogic& getInstance();

    // Registers the named cool-downs of the game.
    void initialize();
    void remove(const std::string& name);
    void reset(const std::string& name, int32_t delay = 1000);
    // True when the action is blocked; then, with `showTips`, shows `text` (or
    // the language text `coolDown` when empty) as a toast.
    bool doing(const std::string& name, bool showTips = false, const std::string& text = {});
    void dispose() {}

private:
    CoolDownLogic() = default;
};

}  // namespace game
