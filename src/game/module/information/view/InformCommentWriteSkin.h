#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/others/TextSendBox.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}
namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class InformCommentWriteList;
class MoneyText;

// The comment dialog with one other player: a banner with the player's
// name, the comments exchanged laid out like a chat and scrolled to the
// last, and the send box with its counter. It asks for the exchange when it
// opens; a comment sent comes back with the refreshed exchange.
class InformCommentWriteSkin : public PanelBaseSkin, public IUserCommentDialog {
public:
    static constexpr uint32_t MAX_CHARS = 120;
    static constexpr double STRIP_HEIGHT = 100;
    static constexpr double BANNER_HEIGHT = 50;
    static constexpr const char* INPUT_NAME = "commentInput";
    static constexpr const char* SEND_BUTTON = "commentSendButton";

    InformCommentWriteSkin(const UInt64& userId, const std::string& userName);

    void updateUserCommentDialog() override;
    // The refused comment's text comes back to an empty box.
    void commentRefused() override;

    const std::shared_ptr<InformCommentWriteList>& list() const { return _list; }
    const std::shared_ptr<rt::TextInput>& input() const { return _box->input(); }
    const std::shared_ptr<GreenButton>& sendButton() const { return _box->sendButton(); }
    const std::shared_ptr<MoneyText>& counter() const { return _box->counter(); }
    const std::shared_ptr<engine::JTextField>& banner() const { return _bannerText; }
    // Sends the box's text masked and empties the box.
    void onSend();

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildStrip(double width, double y);
    void onChange();

    UInt64 _userId;
    std::string _userName;
    std::shared_ptr<engine::JTextField> _bannerText;
    std::shared_ptr<InformCommentWriteList> _list;
    std::shared_ptr<TextSendBox> _box;
    // The text last sent, until its answer.
    std::string _pending;
    InterFaceRegistration _registration;
};

}  // namespace game
