/*
 * Keeps locked flags and registered buttons in two lists and matches them through each button's
 * cdFlag. Locking records the flag before starting its buttons, and releasing erases it before
 * stopping them, so isCoolDown already gives the new state during those calls. Buttons are held as
 * plain pointers and not owned, so each must be removed before it is destroyed.
 */
#include "engine/manager/ButtonCoolDownManager.h"

#include <algorithm>
#include <memory>

#include "engine/display/JButton.h"

namespace engine {
namespace {

std::unique_ptr<ButtonCoolDownManager>& slot() {
    static std::unique_ptr<ButtonCoolDownManager> manager;
    return manager;
}

}  // namespace

ButtonCoolDownManager& ButtonCoolDownManager::getInstatnce() {
    if (!slot()) slot().reset(new ButtonCoolDownManager());
    return *slot();
}

void ButtonCoolDownManager::resetForTests() {
    slot().reset();
}

void ButtonCoolDownManager::add(JButton* button) {
    if (button && !contains(button)) _buttons.push_back(button);
}

void ButtonCoolDownManager::remove(const JButton* button) {
    _buttons.erase(std::remove(_buttons.begin(), _buttons.end(), button), _buttons.end());
}

bool ButtonCoolDownManager::contains(const JButton* button) const {
    return std::find(_buttons.begin(), _buttons.end(), button) != _buttons.end();
}

bool ButtonCoolDownManager::isCoolDown(const std::string& flag) const {
    return std::find(_flags.begin(), _flags.end(), flag) != _flags.end();
}

template <typename Step>
void ButtonCoolDownManager::forButtonsOf(const std::string& flag, Step step) {
    // A snapshot: a button may leave while the others are visited.
    std::vector<JButton*> buttons = _buttons;
    // contains compares pointers against the live list before the button is dereferenced, so one
    // removed by an earlier step is skipped.
    for (JButton* button : buttons)
        if (contains(button) && button->cdFlag() == flag) step(*button);
}

void ButtonCoolDownManager::coolDown(const std::string& flag) {
    if (flag.empty()) return;
    if (!isCoolDown(flag)) _flags.push_back(flag);
    forButtonsOf(flag, [](JButton& button) { button.startCoolDown(); });
}

void ButtonCoolDownManager::coolDown(JButton& button, const std::string& flag) {
    if (flag.empty()) return;
    // Only a 0 is replaced; a button with another cool-down setting keeps it.
    if (button.coolDown() == 0) button.setCoolDown(JButton::LATE_COOL_DOWN);
    // Must precede the lock, which starts only buttons already carrying the flag.
    button.setCdFlag(flag);
    coolDown(flag);
}

void ButtonCoolDownManager::stopCoolDown(const std::string& flag) {
    if (flag.empty()) return;
    _flags.erase(std::remove(_flags.begin(), _flags.end(), flag), _flags.end());
    forButtonsOf(flag, [](JButton& button) { button.stopCoolDown(); });
}

void ButtonCoolDownManager::releaseAll() {
    // Copied because stopCoolDown erases from _flags, which would invalidate the loop's iterators.
    std::vector<std::string> flags = _flags;
    for (const std::string& flag : flags) stopCoolDown(flag);
}

}  // namespace engine
