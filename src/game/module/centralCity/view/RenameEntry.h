#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The way into the rename page for the city and the hero: with a rename
// card of the kind in the bag the page opens at once, otherwise after the
// card's price dialog. The page hands back the typed name, which is refused
// with a dialog when the word filter refuses it or it is the current name,
// and otherwise sent.
struct RenameEntry {
    uint32_t cardType = 0;
    // The page's words: title, field title, most characters, default text, text above the button.
    std::vector<std::string> words;
    std::string panelTitle;
    std::function<std::string()> currentName;
    std::function<void(const std::string&)> send;

    // The city's (5098 action 1, 8 characters) and the hero's (action 2, 11 characters).
    static RenameEntry city();
    static RenameEntry hero();

    void open() const;
    // The page without the card's question, as the price dialog opens it.
    void openPage() const;
    void checkAndSend(const std::string& name) const;
};

}  // namespace game
