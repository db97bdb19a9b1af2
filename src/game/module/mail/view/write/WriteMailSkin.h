#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ISearchName.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace game {

// The mail writer's view: receiver, subject and content, each behind its
// icon and label. The receiver is a name that the player search turns into
// an id; its colour tells whether the name was found. The writer closes as
// soon as it has sent, without waiting for the server's answer.
class WriteMailSkin : public PanelBaseSkin, public ISearchName {
public:
    static constexpr int RECEIVER_CHARS = 10, SUBJECT_CHARS = 12, CONTENT_CHARS = 150;
    // The widths of the request's text fields, in bytes of UTF-8.
    static constexpr size_t RECEIVER_BYTES = 32, SUBJECT_BYTES = 64, CONTENT_BYTES = 384;
    static constexpr uint32_t TYPED_COLOR = 0x000000, FOUND_COLOR = 0x497700, MISSING_COLOR = 0xB02314;

    // The program sets the receiver: the text is taken whole and looked up.
    void setPlayerName(const std::string& name);
    void setNameAndId(const std::string& name, uint32_t playerId);
    // Writes to every member of the own alliance; the receiver stays read-only.
    void setAlliance(const std::string& allianceName);
    void setMain(const std::string& subject);

    // The values as sent: the receiver as typed, subject and content trimmed and masked.
    std::string title() const;
    std::string main() const;
    std::string contents() const;
    bool isEmpy() const;
    bool isAlliance() const { return _isAlliance; }
    uint32_t resultId() const { return _resultId; }
    const std::string& lookedUp() const { return _lookedUp; }
    uint32_t receiverColor() const;

    // Runs the send checks in order and sends when they pass.
    void send();
    // The receiver field was left: a changed name is looked up.
    void focuseOut();

    void update(const std::vector<std::shared_ptr<UserNameInfo>>& players) override;

    const std::shared_ptr<rt::TextInput>& receiverInput() const { return _receiver; }
    const std::shared_ptr<rt::TextInput>& subjectInput() const { return _subject; }
    const std::shared_ptr<rt::TextInput>& contentInput() const { return _content; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::TextInput> addRow(const std::string& icon, const std::string& label, double y,
                                          double height, double fontSize, int maxChars);
    void lookUp();
    void query(const std::string& name);
    void sendToPlayer();
    void close();

    std::shared_ptr<rt::TextInput> _receiver, _subject, _content;
    std::vector<rt::ScopedListener> _listeners;
    std::string _lookedUp;
    std::optional<std::string> _pendingQuery;
    uint32_t _resultId = 0;
    bool _isAlliance = false;
    // Lets a dialog's answer know whether the writer still lives.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
