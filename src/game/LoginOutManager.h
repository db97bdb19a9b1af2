#pragma once

namespace game {

// Takes the game back to the state before login, for the next login (perhaps
// of another account): connections, UI, tutorial, city and every store.
class LoginOutManager {
public:
    static LoginOutManager& getInstance();

    // In this order: both connections dropped; the clock's keep-alive stopped
    // and the passwords and channel login data forgotten; pop-overs, dialogs and panels
    // closed; the tutorial reset; the daily sign-in dialog re-armed; back to
    // the home city from the country map; the city's slots reset to the
    // layout; the account's choices the features keep in statics (the alliance
    // whose pages show, the chat tab, a map cell to go to, the teleport tile,
    // the rally window's slots) forgotten; every request lock released; every
    // store cleared (IDataDispose, which also ends a reconnection and forgets a
    // kick).
    void loginOut();
    // Makes an SDK logout run `loginOut` (the channel adapters cannot reach the
    // root); called at start-up.
    static void enrollWithPlatform();

private:
    LoginOutManager() = default;
    // The account's state kept in statics, which no store's IDataDispose clears.
    static void forgetAccountStatics();
};

}  // namespace game
