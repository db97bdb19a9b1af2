#pragma once

#include <functional>
#include <memory>

#include "game/module/mail/view/read/model/MailModel.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class HeroUnit;
class MWarning;

// A portrait ("hero/npc.img") with a name and a body text beside it.
class NPCMailModel : public MailModel {
public:
    static constexpr const char* NPC_PORTRAIT = "hero/npc.img";
    using MailModel::MailModel;
    const std::shared_ptr<HeroUnit>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& bodyText() const { return _body; }

protected:
    void initilize() override;

    std::shared_ptr<HeroUnit> _portrait;
    std::shared_ptr<engine::JTextField> _name, _body;
};

// A player's or a system mail: the sender, the subject and the content
// (plain, so that a player's text cannot pose as markup), the portrait.
class PlayerMailModel : public NPCMailModel {
public:
    using NPCMailModel::NPCMailModel;
    const std::shared_ptr<MWarning>& strip() const { return _strip; }
    // The address the portrait loaded; the NPC portrait unless a look is given.
    const std::string& portraitUrl() const { return _portraitUrl; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

private:
    std::shared_ptr<MWarning> _strip;
    std::string _portraitUrl = NPC_PORTRAIT;
};

// A button ("mail.mail18") that runs the block's step.
class ButtonMailModel : public MailModel {
public:
    using MailModel::MailModel;
    const std::shared_ptr<GreenButton>& button() const { return _button; }
    void dispose() override;

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

private:
    std::shared_ptr<GreenButton> _button;
    std::function<void()> _call;
    rt::ScopedListener _tap;
};

}  // namespace game
