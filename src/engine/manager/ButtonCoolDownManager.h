#pragma once

#include <string>
#include <vector>

namespace engine {

class JButton;

// The request lock: the flags whose request is on its way, and the buttons
// that take part in the lock (`JButton::coolDown` not 0). A view locks a flag
// right after sending its request; the reader of the reply releases it. The
// lock has no time-out; `releaseAll` frees every flag at logout and when a
// reconnection completes, since the replies of a lost connection never come.
class ButtonCoolDownManager {
public:
    static ButtonCoolDownManager& getInstatnce();
    static void resetForTests();

    // In registration order, without duplicates. A button leaves when its
    // `coolDown` is set to 0 (its `dispose` does so) or when it is destroyed.
    void add(JButton* button);
    void remove(const JButton* button);
    bool contains(const JButton* button) const;

    bool isCoolDown(const std::string& flag) const;
    // Locks the flag ("" does nothing) and every registered button that carries it.
    void coolDown(const std::string& flag);
    // For a button that sends a request in only some of its states: from now on
    // it takes part under the flag (its `coolDown` switched on, its `cdFlag`
    // set), and the flag is locked.
    void coolDown(JButton& button, const std::string& flag);
    // Releases the flag ("" does nothing) and every registered button that carries it.
    void stopCoolDown(const std::string& flag);
    // Releases every locked flag.
    void releaseAll();

    const std::vector<std::string>& coolingFlags() const { return _flags; }

private:
    ButtonCoolDownManager() = default;
    template <typename Step>
    void forButtonsOf(const std::string& flag, Step step);

    std::vector<JButton*> _buttons;
    std::vector<std::string> _flags;
};

}  // namespace engine
