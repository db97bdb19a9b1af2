#pragma once

#include <string>

namespace game {

// The sound ids: the file of id k is the sound folder, k and ".mp3".
class UiSoundType {
public:
    // Scene music: login screen, home city, country map.
    static inline const std::string MUSIC_TYPE_0 = "1000";
    static inline const std::string MUSIC_TYPE_1 = "1001";
    static inline const std::string MUSIC_TYPE_2 = "1002";
    // Building work started / a building became idle.
    static inline const std::string SOUND_TYPE_1 = "2001";
    static inline const std::string SOUND_TYPE_2 = "2002";
    // Troop training queue added / removed.
    static inline const std::string SOUND_TYPE_3 = "2003";
    static inline const std::string SOUND_TYPE_4 = "2004";
    // A task reward granted.
    static inline const std::string SOUND_TYPE_5 = "2005";
    // Research queue added / removed.
    static inline const std::string SOUND_TYPE_6 = "2006";
    static inline const std::string SOUND_TYPE_7 = "2007";
    // Alliance help reached one of the player's queues.
    static inline const std::string SOUND_TYPE_8 = "2008";
    // The hero gained a level.
    static inline const std::string SOUND_TYPE_9 = "2009";
    // Forging queue added / removed.
    static inline const std::string SOUND_TYPE_10 = "2010";
    static inline const std::string SOUND_TYPE_11 = "2011";
    static inline const std::string SOUND_TYPE_12 = "2012";
    // A march queue added.
    static inline const std::string SOUND_TYPE_13 = "2013";
    static inline const std::string SOUND_TYPE_14 = "2014";
    // A toast or an item flight starts.
    static inline const std::string SOUND_TYPE_15 = "2015";
    static inline const std::string SOUND_TYPE_16 = "2016";
    static inline const std::string SOUND_TYPE_17 = "2017";
};

}  // namespace game
