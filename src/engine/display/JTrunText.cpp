/*
 * Runs a word list through one text field on a single repeating fade tween. start() shows the
 * first word itself and hands the tween to the frame juggler; at each repeat nextWord() puts in
 * the following word and restores full opacity. The repeat callback holds a bare `this`, so stop()
 * and dispose() have to cut it off.
 */
#include "engine/display/JTrunText.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"

namespace engine {

namespace {

constexpr double FADE_SECONDS = 1;

}  // namespace

JTrunText::JTrunText(double width, double height, const std::string& text, uint32_t color, bool bold)
    : JTextField(width, height, text, color, bold) {}

void JTrunText::setTrunText(Words words) {
    _trunText = words ? std::move(words) : std::make_shared<std::vector<std::string>>();
}

void JTrunText::addWord(const std::string& word) {
    _trunText->push_back(word);
}

void JTrunText::removeWord(const std::string& word) {
    auto found = std::find(_trunText->begin(), _trunText->end(), word);
    if (found != _trunText->end()) _trunText->erase(found);
}

void JTrunText::clearWord() {
    _trunText->clear();
}

void JTrunText::start() {
    // The tween takes shared ownership through shared_from_this(), so the text must already be
    // held by a shared_ptr here.
    if (_trunText->empty() || isDisposed()) return;
    _currentIndex = 0;
    nextWord();
    // A second start() drops the earlier tween first, so two fades never run on the same text.
    stop();
    _tween =
        std::make_shared<rt::Tween>(std::static_pointer_cast<JTrunText>(shared_from_this()), FADE_SECONDS);
    _tween->fadeTo(0).setRepeatCount(0).setRepeatDelay(speed).setOnRepeat([this] { nextWord(); });
    std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler();
    _juggler = juggler;
    if (juggler) juggler->add(_tween);
}

void JTrunText::stop() {
    if (!_tween) return;
    if (auto juggler = _juggler.lock()) juggler->remove(_tween);
    // Taken off every juggler, and its callback can no longer reach this text.
    _tween->requestRemoval();
    _tween->setOnRepeat({});
    _tween.reset();
    _juggler.reset();
}

void JTrunText::nextWord() {
    // The list may have been emptied while the fades run: then nothing changes.
    if (_trunText->empty()) return;
    // Wraps round: with three words the index goes 0, 1, 2, and 3 becomes 0 again. It also catches
    // a list shortened between fades.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_trunText->size())) _currentIndex = 0;
    setText((*_trunText)[static_cast<size_t>(_currentIndex)]);
    ++_currentIndex;
    setAlpha(1);
}

void JTrunText::dispose() {
    if (isDisposed()) return;
    stop();
    // Swapped for a new list instead of cleared, because the old one may be the caller's own
    // vector.
    _trunText = std::make_shared<std::vector<std::string>>();
    JTextField::dispose();
}

}  // namespace engine
