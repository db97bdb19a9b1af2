/*
 * Builds a member's pop-up as a column of buttons and carries out the taps. showRender stores the
 * member's rank, id and name and passes the base a title and a size; initDisplayContent builds the
 * buttons and lets rightsOf enable or disable the rank change and the expulsion. The handlers act
 * on the stored id and name. Gift, mail and expulsion close the pop-up, while the rank change
 * opens its picker and leaves this one open underneath.
 */
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberManageSummonPage.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/mediator/GiftPanelOpener.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberUplevelSummonPage.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/PusherConfig.h"

namespace game {

namespace {

constexpr double BUTTON_GAP = 14;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceMemberList.";

std::string word(const char* key) {
    return languageText(std::string(WORDS) + key);
}

void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    // Without a dispatcher the panel is dropped silently.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

// The flags stand in the order rank change, expulsion. Own rank 3 facing a member of rank 2 gives
// {true, false}; own rank 4 has both up to member rank 3 and neither from 4 on; own rank 5 has
// both whatever the member's rank. Other ranks, and the 0 used when there is no player, get
// neither.
AllianceMemberManageSummonPage::Rights AllianceMemberManageSummonPage::rightsOf(int32_t own,
                                                                                uint32_t member) {
    switch (own) {
        case 3:
            return {member <= 2, false};
        case 4:
            return {member <= 3, member <= 3};
        case 5:
            return {true, true};
        default:
            return {};
    }
}

void AllianceMemberManageSummonPage::showRender(const std::any& data) {
    const engine::RenderParams* given = engine::RenderParams::from(data);
    // Data of another kind leaves the fields as they are and never reaches the base.
    if (!given) return;
    _memberRank = static_cast<uint32_t>(given->number("rank"));
    _id = static_cast<uint32_t>(given->number("id"));
    _name = given->text("txt");
    const std::string heading = word("rank") +
                                AllianceSubManagerAuthLogic::getInstance().autoNameStr(int32_t(_memberRank)) +
                                "|" + _name;
    // The base gets a fresh parameter set under its own keys: the caller's "width" goes on as
    // "renderWidth", or 560 if none was given. The fields above are stored first because
    // initDisplayContent reads the member's rank.
    AlertDefaultRender::showRender(engine::RenderParams{{"title", heading},
                                                        {"renderWidth", given->number("width", 560)},
                                                        {"renderHeight", given->number("height", 400)}});
}

void AllianceMemberManageSummonPage::initDisplayContent() {
    double y = 0;
    // y carries over from call to call, so the order of the calls is the order on the screen. The
    // handler captures this, so its listener is kept in a field that dispose resets.
    auto add = [&](std::shared_ptr<engine::JButton> button, const char* name,
                   void (AllianceMemberManageSummonPage::*tap)(), rt::ScopedListener& listener) {
        button->setName(name);
        button->setY(y);
        y += BUTTON_HEIGHT + BUTTON_GAP;
        listener =
            button->addEventListener(rt::PackButton::TRIGGERED, [this, tap](rt::Event&) { (this->*tap)(); });
        _content2->addChild(button);
        return button;
    };
    // When the gift is not offered, _gift stays null and the mail button moves up to y = 0.
    if (PusherConfig::CLIENT_CHARGE)
        _gift = add(std::make_shared<PurpleButton>(word("gift"), BUTTON_WIDTH, BUTTON_HEIGHT), GIFT_BUTTON,
                    &AllianceMemberManageSummonPage::onGift, _giftListener);
    _mail = add(std::make_shared<GreenButton>(word("message"), BUTTON_WIDTH, BUTTON_HEIGHT), MAIL_BUTTON,
                &AllianceMemberManageSummonPage::onMail, _mailListener);
    _rank = add(std::make_shared<GreenButton>(word("upORdown"), BUTTON_WIDTH, BUTTON_HEIGHT), RANK_BUTTON,
                &AllianceMemberManageSummonPage::onRankChange, _rankListener);
    _expel = add(std::make_shared<RedButton>(word("expel"), BUTTON_WIDTH, BUTTON_HEIGHT), EXPEL_BUTTON,
                 &AllianceMemberManageSummonPage::onExpel, _expelListener);
    // The player's rank is read now: it may have changed since the list was filled.
    const Rights rights = rightsOf(CityData::player ? CityData::player->sRank : 0, _memberRank);
    // A missing right greys the button out but keeps it in the column.
    _rank->setEnabled(rights.rankChange);
    _expel->setEnabled(rights.expel);
}

void AllianceMemberManageSummonPage::onGift() {
    GiftPanelOpener::open(_id);
    close();
}

void AllianceMemberManageSummonPage::onMail() {
    // Copied before close, so that the mail does not depend on the page's fields after it has
    // closed.
    const std::string name = _name;
    const uint32_t id = _id;
    close();
    auto writer = engine::Mediator::create<WriteMailMediator>();
    writer->setNameAndId(name, id);
    addPanel(writer);
}

void AllianceMemberManageSummonPage::onRankChange() {
    // The handler is public and can be called without a tap, so the button's state is checked
    // again here. A null button means the content is not built or already disposed.
    if (!_rank || !_rank->enabled()) return;
    engine::JAlert::showRender<AllianceMemberUplevelSummonPage>(
        engine::RenderParams{{"width", renderWidth()},
                             {"height", renderHeight()},
                             {"rank", _memberRank},
                             {"name", _name},
                             {"id", _id}});
}

void AllianceMemberManageSummonPage::onExpel() {
    if (!_expel || !_expel->enabled()) return;
    const uint32_t id = _id;
    close();
    AllianceNetLogic::fireAlliance(id);
}

void AllianceMemberManageSummonPage::dispose() {
    // Listeners go before the buttons, as their handlers use this page; a second call returns at
    // once.
    if (isDisposed()) return;
    _giftListener.reset();
    _mailListener.reset();
    _rankListener.reset();
    _expelListener.reset();
    _gift.reset();
    _mail.reset();
    _rank.reset();
    _expel.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
