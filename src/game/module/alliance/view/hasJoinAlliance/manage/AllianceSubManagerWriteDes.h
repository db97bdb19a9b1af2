#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class TextInput;
}

namespace game {

class GreenButton;
class RedButton;

// Management page 4, the alliance's description: an empty editor with a
// byte counter, a clear button and a confirm button that sends 5100 action
// 4. The success reply closes the host.
class AllianceSubManagerWriteDes : public engine::ViewBaseSkin {
public:
    // The description may take this many bytes of UTF-8.
    static constexpr int32_t MAX_BYTES = 500;
    static constexpr const char* INPUT_NAME = "allianceDes:input";
    static constexpr const char* CLEAR_NAME = "allianceDes:clear";
    static constexpr const char* CONFIRM_NAME = "allianceDes:confirm";

    AllianceSubManagerWriteDes(double width, double height) : ViewBaseSkin(width, height) {}
    ~AllianceSubManagerWriteDes() override;

    void onClear();
    void onConfirm();

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<engine::JTextField>& counterText() const { return _counter; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }
    const std::shared_ptr<RedButton>& clearButton() const { return _clear; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void showCount();

    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<engine::JTextField> _counter;
    std::shared_ptr<RedButton> _clear;
    std::shared_ptr<GreenButton> _confirm;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
