#pragma once

#include <string>

namespace game {

// What "loginShowMessage" carries from `showLoading` to the game root.
struct LoadingMessage {
    std::string message;
    double progress = 1;
    bool isShow = true;
};

// Asks the game root to show (or hide) the loading scene with a text and a gauge.
void showLoading(const std::string& text, double progress = 1, bool show = true);

}  // namespace game
