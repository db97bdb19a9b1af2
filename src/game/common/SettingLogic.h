#pragma once

#include <string>

namespace game {

// Reads the on/off switches stored in `LocalStore`.
class SettingLogic {
public:
    static SettingLogic& getInstance();

    // True when the switch is on: its value is the integer 0, or no integer
    // at all (a missing key included). The first read on a store without the
    // switches writes all five shown switches as on.
    bool getOpen(const std::string& key);
    // A store without the switches gets all five shown switches written as on.
    void initSwitches();
    bool getBuildeRemind() { return getOpen("upLvRemindOpen"); }
    bool getBuyRemind() { return getOpen("buyRemindOpen"); }
    bool getNoHeroRemind() { return getOpen("noherowarRemindopen"); }

private:
    SettingLogic() = default;
};

}  // namespace game
