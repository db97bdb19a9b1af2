#pragma once

#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/alliance/interfaces/IAllianceMain.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
class Scale9Image;
class TouchEvent;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

class AllianceDetailSubPage;
class GreenButton;
class JTips;
class TitleRed;

// What a member sees of the own alliance: its name, leader, power and
// members, the headline (editable from rank 4), a mail to every member, the
// applicants (from rank 4), the hub menu and the gift level with the gift button. It
// shows what the main information reply and the player record hold, and
// re-applies the rank rules at every reply.
class AllianceDetailPage : public engine::ViewBaseSkin, public IAllianceMain, public IGamesTips {
public:
    // From this rank members see the applicants and edit the headline.
    static constexpr int32_t EDIT_RANK = 4;
    static constexpr int32_t LEADER_RANK = 5;
    static constexpr uint32_t HEADLINE_CHARS = 40;
    static constexpr const char* NO_HEADLINE = "0";
    // The gift button names the hub page it opens after the "_".
    static constexpr const char* GIFT_BUTTON = "btn_10";
    static constexpr const char* MAIL_BUTTON = "alliance:mailAll";
    static constexpr const char* APPLIER_BUTTON = "alliance:applier";
    static constexpr const char* APPLIER_TIPS = "alliance:applierTips";
    static constexpr const char* HEADLINE_AREA = "alliance:headline";

    AllianceDetailPage(double width, double height) : ViewBaseSkin(width, height) {}

    // The main information reply (IAllianceMain).
    void update(const AllianceMainReceiveVo* record) override;
    // A headline the server took.
    void updateHead(const std::string& text);
    // The applicants' and gifts' badges (IGamesTips).
    void updateGameTips() override;

    void onMailAll();
    void onApplier();
    void onGift();
    // Opens the headline dialog while editing is allowed; the text confirmed there is sent.
    void editHeadline();

    bool headlineEditable() const { return _editable; }
    bool applierActive() const { return _applierActive; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& leaderText() const { return _leader; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _power; }
    const std::shared_ptr<engine::JTextField>& memberText() const { return _members; }
    const std::shared_ptr<engine::JTextField>& headlineText() const { return _headline; }
    const std::shared_ptr<engine::JTextField>& editLabel() const { return _editLabel; }
    const std::shared_ptr<rt::Scale9Image>& headlineArea() const { return _headlineArea; }
    const std::shared_ptr<GreenButton>& mailButton() const { return _mail; }
    const std::shared_ptr<GreenButton>& applierButton() const { return _applier; }
    const std::shared_ptr<JTips>& applierTips() const { return _applierTips; }
    const std::shared_ptr<engine::JTextField>& giftText() const { return _giftText; }
    const std::shared_ptr<GreenButton>& giftButton() const { return _gift; }
    const std::shared_ptr<JTips>& giftTips() const { return _giftTips; }
    const std::shared_ptr<rt::Image>& giftImage() const { return _giftImage; }
    const std::shared_ptr<AllianceDetailSubPage>& menu() const { return _menu; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void applyRank(int32_t rank);
    void onHeadlineTouch(const rt::TouchEvent& event);

    bool _editable = false;
    bool _applierActive = false;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _leader;
    std::shared_ptr<engine::JTextField> _power;
    std::shared_ptr<engine::JTextField> _members;
    std::shared_ptr<engine::JTextField> _headline;
    std::shared_ptr<engine::JTextField> _editLabel;
    std::shared_ptr<rt::Scale9Image> _headlineArea;
    std::shared_ptr<GreenButton> _mail;
    std::shared_ptr<GreenButton> _applier;
    std::shared_ptr<JTips> _applierTips;
    std::shared_ptr<engine::JTextField> _giftText;
    std::shared_ptr<GreenButton> _gift;
    std::shared_ptr<JTips> _giftTips;
    std::shared_ptr<rt::Image> _giftImage;
    std::shared_ptr<AllianceDetailSubPage> _menu;
    rt::ScopedListener _mailListener;
    rt::ScopedListener _applierListener;
    rt::ScopedListener _giftListener;
    rt::ScopedListener _headlineListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
