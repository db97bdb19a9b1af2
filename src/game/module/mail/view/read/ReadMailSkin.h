/*
 * Declares a view that shows one mail at a time and gathers its content from several answers. The
 * id it holds decides which answers are taken, and the accepted blocks stay until clearItem or
 * dispose. Tests and the mediator reach its parts through const accessors, while layout and page
 * replacement stay private.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/module/mail/view/read/MailReportLayouts.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Check;
}

namespace engine {
class JButton;
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

// The mail reader's view: the header (subject, date, star, reply) over a
// page of report blocks that each reply appends as it arrives.
class ReadMailSkin : public PanelBaseSkin, public IReadMail, public IMiniItems {
public:
    // Stands in the date line until the mail's own answer brings its send time.
    static constexpr const char* NO_DATE = "04/14/15 15:56:02";
    // How much of the mail's text is quoted in the subject of a reply.
    static constexpr size_t REPLY_CHARACTERS = 12;
    static constexpr double HEADER_HEIGHT = 80;

    void update(const MailReadWriteReceiveVo* mail, const std::any& body) override;
    void updateMiniItems(const MiniItemsReceiveVo& data) override;

    void setMailId(const UInt64& id);
    const UInt64& mailId() const { return _mailId; }
    // Sets the star without sending anything.
    void setStarSelected(bool value);
    // Replaces the page and drops its blocks with their listeners; the id is left for setMailId to
    // change.
    void clearItem();
    void onReply();
    void onStar();

    const std::vector<MailBlock>& blocks() const { return _blocks; }
    const std::shared_ptr<engine::JTextField>& titleLine() const { return _title; }
    const std::shared_ptr<engine::JTextField>& dateLine() const { return _date; }
    const std::shared_ptr<rt::Check>& star() const { return _star; }
    const std::shared_ptr<engine::JButton>& replyIcon() const { return _reply; }
    const std::shared_ptr<engine::JScrollContainer>& page() const { return _page; }
    const std::string& replyText() const { return _replyText; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void append(std::vector<MailBlock> blocks);
    void layOut();
    void newPage();
    void openDetail(std::shared_ptr<const MailFightSides> sides);

    // The mail on view, and the filter for arriving answers.
    UInt64 _mailId;
    std::shared_ptr<engine::JTextField> _title, _date;
    std::shared_ptr<rt::Check> _star;
    std::shared_ptr<engine::JButton> _reply;
    std::shared_ptr<engine::JScrollContainer> _page;
    // In layout order; the models are shared with the page, which holds them as children.
    std::vector<MailBlock> _blocks;
    std::string _replyText;
    // True while setStarSelected changes the star, so that its CHANGE event sends nothing.
    bool _mute = false;
    std::vector<rt::ScopedListener> _listeners;
    // Kept apart from _listeners because these end with the blocks at each clearItem, while the
    // header's last until dispose.
    std::vector<rt::ScopedListener> _blockListeners;
    // Lets the blocks' steps know whether the reader still lives.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
