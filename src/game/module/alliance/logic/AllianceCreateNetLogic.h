#pragma once

#include <cstdint>
#include <string>

namespace game {

class AllianceCreateInfoVo;

// The senders of 5100, the alliance's settings and the alliance room's
// welcome text. Fields a sender does not name go as 0 or empty.
class AllianceCreateNetLogic {
public:
    // Creates an alliance of the settings, each of their eight fields copied as it is.
    static void createAlliance(const AllianceCreateInfoVo& settings);
    static void setIconAlliance(uint32_t icon);
    static void setHeadlineAlliance(const std::string& text);
    static void setAnnounceAlliance(const std::string& text);
    // 0 opens recruiting, 1 closes it.
    static void setRecruitAlliance(int32_t n);
    static void setLangeageAlliance(int32_t n);
    static void dismissAlliance();
    // The settings query: the texts stay absent.
    static void queryState();
    static void setAllianceInitName(const std::string& initials, const std::string& name);
    // The alliance room's welcome text, set or asked for.
    static void setSalutatory(const std::string& text);
    static void querySalutatory();
};

}  // namespace game
