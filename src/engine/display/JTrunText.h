#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JTextField.h"

namespace rt {
class Juggler;
class Tween;
}  // namespace rt

namespace engine {

// A text field that shows a list of words one after another: each word
// stands at full opacity for `speed` seconds, then fades out over a second,
// and the next one comes up. Runs on the framework's frame juggler.
class JTrunText : public JTextField {
public:
    using Words = std::shared_ptr<std::vector<std::string>>;

    JTrunText(double width, double height, const std::string& text = "", uint32_t color = 0,
              bool bold = false);

    // Seconds between two fades.
    double speed = 4;

    // The list itself becomes the word list (not a copy); null empties it.
    void setTrunText(Words words);
    const Words& trunText() const { return _trunText; }
    void addWord(const std::string& word);
    // Removes the first occurrence, if any.
    void removeWord(const std::string& word);
    void clearWord();

    // Nothing without words; otherwise shows the first word and starts the fades.
    void start();
    // Ends the fades; the text and its opacity stay as they are.
    void stop();
    bool running() const { return _tween != nullptr; }

    void dispose() override;

private:
    void nextWord();

    Words _trunText = std::make_shared<std::vector<std::string>>();
    int _currentIndex = -1;
    std::shared_ptr<rt::Tween> _tween;
    std::weak_ptr<rt::Juggler> _juggler;
};

}  // namespace engine
