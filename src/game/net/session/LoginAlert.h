#pragma once

#include <string>

namespace game {

// The dialog that ends the sign-in for good: title `alert.title.hint`, the
// text, one OK button, on the top alert layer after the other standard
// dialogs have closed. Closing it in any way quits the application; a newer
// one replaces it without quitting.
class LoginAlert {
public:
    static void showExit(const std::string& text);
};

}  // namespace game
