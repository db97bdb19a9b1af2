#pragma once

#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}
namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// The write panel of an alliance's board: the input of at most 70
// characters with its counter, and the send button. A comment is sent masked
// to the alliance on view and the panel closes at once; the board is asked
// again when the server has taken it.
class AllianceApplyCommentSkin : public PanelBaseSkin {
public:
    static constexpr int MAX_CHARS = 70;
    static constexpr const char* INPUT_NAME = "allianceCommentInput";
    static constexpr const char* SEND_BUTTON = "allianceCommentSend";

    AllianceApplyCommentSkin() = default;

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<engine::JTextField>& counter() const { return _counter; }
    const std::shared_ptr<GreenButton>& sendButton() const { return _send; }
    // Sends the masked text and closes; a text of blanks alone sends nothing.
    void onSend();

    void dispose() override;

protected:
    void initialize() override;

private:
    void onChange();

    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<engine::JTextField> _counter;
    std::shared_ptr<GreenButton> _send;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
