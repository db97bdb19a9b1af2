#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class WriteMailSkin;

// The mail writer, titled "mail.writeEmail", with a send button in place of
// the gold button. The screens that write to a player prepare it with one
// of the setters before they open it.
class WriteMailMediator : public PanelMediator {
public:
    WriteMailMediator();
    explicit WriteMailMediator(std::shared_ptr<WriteMailSkin> skin);

    // Lets the features below the mail open the writer to a player (`MailHooks`); at start-up.
    static void registerOpener();

    // The receiver by name only: it is looked up.
    void setPlayerName(const std::string& name);
    // The receiver by name and id: it can be sent to before the look-up answers.
    void setNameAndId(const std::string& name, uint32_t playerId);
    void setAlliance(const std::string& allianceName);
    void setMain(const std::string& subject);

    std::string playerName() const;
    uint32_t resultId() const;
    const std::shared_ptr<WriteMailSkin>& skin() const { return _skin; }

    void dipsose() override;

protected:
    void initialize() override;
    // A written mail is closed only after the player agrees to drop it.
    void onTriggeredBackHandler(rt::Event& event) override;

private:
    std::shared_ptr<WriteMailSkin> _skin;
    rt::ScopedListener _sendListener;
};

}  // namespace game
