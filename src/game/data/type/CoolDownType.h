#pragma once

#include <string>

namespace game {

// The keys of the named time-based cool-downs of `CoolDownLogic`.
class CoolDownType {
public:
    // Sending a line in the world, alliance, room and friend chat.
    static inline const std::string CHAT_CD_Flag_1 = "ChatSkin1";
    static inline const std::string CHAT_CD_Flag_2 = "ChatSkin2";
    static inline const std::string CHAT_CD_Flag_3 = "ChatSkin3";
    static inline const std::string CHAT_CD_Flag_4 = "ChatSkin4";
    // The city/country switch button.
    static inline const std::string CHANGE_SCEEN = "change_sceen";
    static inline const std::string TASK_AWARD = "TASK_AWARD";
    static inline const std::string ITEM_BUY = "ITEM_BUY";
    static inline const std::string ITEM_USE = "ITEM_USE";
    static inline const std::string OPENSERVICE_GET = "OPENSERVICE_GET";
    static inline const std::string CITY_BUTTON = "city_button";
};

}  // namespace game
