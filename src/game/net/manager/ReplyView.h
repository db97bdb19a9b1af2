#pragma once

#include <functional>
#include <string_view>

namespace game {

// What a reply shows on screen (toasts, pop-overs, dialogs, fireworks) goes
// through here. A reply may arrive before the layers and packs those views
// need are set up, and the views refuse that by throwing; the refusal is
// logged and the reply's changes to the state stand.
class ReplyView {
public:
    static void show(std::string_view what, const std::function<void()>& view);
};

}  // namespace game
