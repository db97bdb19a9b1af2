#pragma once

namespace game {

// Closes the transient UI at once.
class UiLogic {
public:
    // Every pop-over, then every dialog, then "remove_all_panel" without a keep-list.
    static void closeUI();
    // Every pop-over, then every dialog; panels stay.
    static void closeAlertUI();
};

}  // namespace game
