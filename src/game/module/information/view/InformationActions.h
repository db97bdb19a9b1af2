#pragma once

#include <string>

namespace game {

class UserProfileInfoReceiveVo;

// What the buttons of the player information page open, each for the
// profile on the page; `own` tells the own page from another player's.
class InformationActions {
public:
    // The own hero screen, or that player's hero read-only.
    static void hero(const UserProfileInfoReceiveVo& info, bool own);
    // The bonus breakdown under the button's label.
    static void breakdown(const std::string& title);
    // The mail writer with the player as receiver.
    static void mail(const UserProfileInfoReceiveVo& info);
    // The player's comment board under the button's label, in place of an open one.
    static void board(const UserProfileInfoReceiveVo& info, const std::string& title);
    // Asks, then sends the friend request.
    static void friendRequest(const UserProfileInfoReceiveVo& info);
    // The own alliance panel, or the alliance profile of the player's alliance.
    static void alliance(const UserProfileInfoReceiveVo& info, bool own);
    // The player's graveyard from city-hall level 15, else the message why not.
    static void graveyard(const UserProfileInfoReceiveVo& info, bool own);
    // The portrait picker; a picked portrait is sent unless the hero may not change it.
    static void choosePortrait();
    // The signature editor; a confirmed text is sent.
    static void editSignature();
};

}  // namespace game
