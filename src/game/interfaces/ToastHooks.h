#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// What the ground below the UI kit (stores, player-state replies, shared
// rules) asks the toast service to show, so that none of them draws: the UI
// kit's toast view (`HintView`) sets these as the program starts, before any
// reply can arrive. Unset, nothing shows.
class ToastHooks {
public:
    // One entry of an item-gain flight: image address, amount, extra number.
    struct Icon {
        std::string icon;
        int64_t num = 0;
        std::optional<int64_t> data;
    };
    // Words, the item list (none: a text toast), title and kind, as `HintView::hint` takes them.
    using Hint = std::function<void(const std::string& words, std::optional<std::vector<Icon>> icons,
                                    const std::string& title, uint32_t type)>;
    using Announcement = std::function<void(const std::string& text)>;

    // Reached through functions, so that a setter running as the program
    // starts never finds them not yet made.
    static Hint& hintHook() {
        static Hint hook;
        return hook;
    }
    static Announcement& announcementHook() {
        static Announcement hook;
        return hook;
    }

    // A text toast of the kind (0 waits for the toast on screen).
    static void hint(const std::string& words, uint32_t type = 0) {
        if (const Hint& hook = hintHook()) hook(words, std::nullopt, {}, type);
    }
    // Item flights of the icons; words and title only travel with the request.
    static void hintIcons(std::vector<Icon> icons, const std::string& words = {},
                          const std::string& title = {}) {
        if (const Hint& hook = hintHook()) hook(words, std::move(icons), title, 0);
    }
    // An announcement, also written into world chat.
    static void showAnnouncement(const std::string& text) {
        if (const Announcement& hook = announcementHook()) hook(text);
    }
};

}  // namespace game
