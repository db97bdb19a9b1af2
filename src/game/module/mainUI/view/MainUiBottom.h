#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaces/IGamesTips.h"
#include "game/interfaces/Itask.h"
#include "game/module/mainUI/view/RightAnchor.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
class SkinBase;
}  // namespace engine

namespace rt {
class DelayedCall;
class Image;
class PackButton;
}  // namespace rt

namespace game {

class JTips;
class RecommendTask;

// The HUD's bottom bar: the chat preview and chat button, the city/country
// switch, the alliance, bag, generals, mail and more buttons with their
// badges, and the quest bar above it.
class MainUiBottom : public engine::BaseSprite, public IGamesTips, public Itask, public INoob {
public:
    static constexpr const char* CHANGE_COOL_DOWN = "change_sceen";
    static constexpr uint32_t BARRACKS = 4;

    MainUiBottom();

    void setIsCity(bool value);
    bool inCity() const { return _inCity; }
    void updateGameTips() override;
    void update() override;
    // The city/country switch, as a tap on it.
    void onSwitch();
    static void onGoOutHandler();
    double getHeight() const override;
    // The idle reminder for young cities (hall at level 5 or below): a
    // minute without panels, dialogs or pop-overs in the city makes the
    // quest bar glow.
    void checktips();
    void stopTips();
    static constexpr double TIPS_DELAY = 60;

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

    const std::shared_ptr<RecommendTask>& recommendTask() const { return _task; }
    const std::shared_ptr<JTips>& allianceTips() const { return _allianceTips; }
    const std::shared_ptr<JTips>& mailTips() const { return _mailTips; }
    const std::shared_ptr<JTips>& chatTips() const { return _chatTips; }
    const std::shared_ptr<rt::Image>& giftMark() const { return _gift; }
    const std::shared_ptr<engine::JTextField>& chatPreview() const { return _preview; }
    const std::shared_ptr<rt::PackButton>& switchButton() const { return _switch; }
    static MainUiBottom* instance() { return _instance; }

    void dispose() override;

private:
    void updateChat();
    void swapSwitchPicture();
    void makeSwitch();
    std::shared_ptr<rt::PackButton> button(const char* child, const char* captionKey);

    static inline MainUiBottom* _instance = nullptr;

    std::shared_ptr<engine::SkinBase> _skin;
    std::unique_ptr<RightAnchor> _rightRow;
    std::shared_ptr<rt::DelayedCall> _tipsTimer;
    std::shared_ptr<engine::JTextField> _preview;
    std::shared_ptr<rt::PackButton> _chat, _switch, _alliance, _bag, _generals, _mail, _more;
    std::shared_ptr<rt::Image> _switchReserve;
    std::shared_ptr<rt::Image> _gift;
    std::shared_ptr<JTips> _chatTips, _allianceTips, _mailTips;
    std::shared_ptr<RecommendTask> _task;
    bool _inCity = false;
    std::vector<rt::ScopedListener> _listeners;
    // The tutorial's reminder hook outlives a bar dropped without dispose.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
