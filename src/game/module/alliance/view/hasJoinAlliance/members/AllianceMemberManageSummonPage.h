#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

// The pop-up of a member of the own alliance: a gift (while top-up is
// offered), a mail, a rank change and the expulsion, the last two as the
// player's and the member's ranks allow. Parameters: "width", "height",
// "rank" (the member's), "txt" (the name) and "id" (the user id).
class AllianceMemberManageSummonPage : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "AllianceMemberManageSummonPage";
    static constexpr const char* GIFT_BUTTON = "alliance:memberGift";
    static constexpr const char* MAIL_BUTTON = "alliance:memberMail";
    static constexpr const char* RANK_BUTTON = "alliance:memberRank";
    static constexpr const char* EXPEL_BUTTON = "alliance:memberExpel";

    struct Rights {
        bool rankChange = false;
        bool expel = false;
    };
    // What the player of rank `own` may do to a member of rank `member`.
    static Rights rightsOf(int32_t own, uint32_t member);

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;

    void onGift();
    void onMail();
    void onRankChange();
    void onExpel();

    const std::shared_ptr<engine::JButton>& giftButton() const { return _gift; }
    const std::shared_ptr<engine::JButton>& mailButton() const { return _mail; }
    const std::shared_ptr<engine::JButton>& rankButton() const { return _rank; }
    const std::shared_ptr<engine::JButton>& expelButton() const { return _expel; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    uint32_t _memberRank = 0;
    uint32_t _id = 0;
    std::string _name;
    std::shared_ptr<engine::JButton> _gift;
    std::shared_ptr<engine::JButton> _mail;
    std::shared_ptr<engine::JButton> _rank;
    std::shared_ptr<engine::JButton> _expel;
    rt::ScopedListener _giftListener;
    rt::ScopedListener _mailListener;
    rt::ScopedListener _rankListener;
    rt::ScopedListener _expelListener;
};

}  // namespace game
