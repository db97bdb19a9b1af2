#pragma once

#include <string>
#include <vector>

namespace game {

// The keys of the switches stored in `LocalStore` (0 on, 1 off) and the
// labels of those shown on the settings screen.
class SettingType {
public:
    // Sound effects.
    static inline const std::string MUSICOPEN1 = "musicopen1";
    // Scene music.
    static inline const std::string MUSICOPEN2 = "musicopen2";
    // The building-upgrade reminder.
    static inline const std::string UPLVREMINDOPEN = "upLvRemindOpen";
    // Confirmation before buying with gold.
    static inline const std::string BUYREMINDOPEN = "buyRemindOpen";
    // The warning before a march without a general.
    static inline const std::string NOHEROWARDREMINDOPEN = "noherowarRemindopen";
    // The HUD's recommended-task bar; no screen writes it.
    static inline const std::string RECOMMANDTASKOPEN = "recommandTaskopen";

    // The switches of the settings screen, one row each, in this order.
    static inline const std::vector<std::string> TypeArr = {MUSICOPEN1, MUSICOPEN2, UPLVREMINDOPEN,
                                                            BUYREMINDOPEN, NOHEROWARDREMINDOPEN};
    // Their labels, in the same order; empty until `init`.
    static inline std::vector<std::string> NameArr;

    // Fills `NameArr` from the language table.
    static void init();
};

}  // namespace game
