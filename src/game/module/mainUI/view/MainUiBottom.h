#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGamesTips.h"
#include "game/interfaces/ISetting.h"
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
class Quad;
class Scale9Image;
}  // namespace rt

namespace game {

class JTips;
class PanelClass;
class RecommendTask;
class taskVo;

// The HUD's bottom bar: the chat preview and chat button, the city/country
// switch, the alliance, bag, generals, mail and more buttons with their
// badges, and the quest bar above it.
class MainUiBottom : public engine::BaseSprite,
                     public IGamesTips,
                     public Itask,
                     public ISetting,
                     public INoob {
public:
    static constexpr const char* CHANGE_COOL_DOWN = "change_sceen";
    static constexpr uint32_t BARRACKS = 4;

    MainUiBottom();

    // Names of the chat preview's halves, for the desktop's control input.
    static constexpr const char* PREVIEW_WORLD = "chatPreviewWorld";
    static constexpr const char* PREVIEW_ALLIANCE = "chatPreviewAlliance";
    // What the preview and the buttons keep from the stage's left edge.
    static constexpr double EDGE_MARGIN = 5;

    void setIsCity(bool value);
    bool inCity() const { return _inCity; }
    void updateGameTips() override;
    void update() override;
    // Only the quest bar's switch counts, and only in the city.
    void updateSetting(const std::string& key) override;
    // The generals button pulses once (the recruiting view's call).
    static void tweenIcon(uint32_t type = 0);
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
    // The open panels stay as its steps start, but for the switch's steps that close them: a full panel
    // would cover the switch under the highlight.
    bool isPanel() const override;

    const std::shared_ptr<RecommendTask>& recommendTask() const { return _task; }
    // The band the chat preview takes above the bar where the bar leaves it no room (0 elsewhere);
    // the quest bar stands on it.
    double previewBandHeight() const;
    // How far up from the stage's bottom the bar, its band and its quest bar reach: with the quest bar
    // only while it shows, or always (what a column laid out once must leave free).
    double coveredHeight() const;
    double coveredHeightWithTask() const;
    const std::shared_ptr<JTips>& allianceTips() const { return _allianceTips; }
    const std::shared_ptr<JTips>& mailTips() const { return _mailTips; }
    const std::shared_ptr<JTips>& chatTips() const { return _chatTips; }
    const std::shared_ptr<rt::Image>& giftMark() const { return _gift; }
    const std::shared_ptr<engine::JTextField>& chatPreview() const { return _preview; }
    const std::shared_ptr<rt::PackButton>& switchButton() const { return _switch; }
    // The switch's other picture, shown over its own while the country map shows.
    const std::shared_ptr<rt::Image>& switchReserve() const { return _switchReserve; }
    const std::shared_ptr<rt::PackButton>& allianceButton() const { return _alliance; }
    const std::shared_ptr<rt::PackButton>& generalsButton() const { return _generals; }
    static MainUiBottom* instance() { return _instance; }

    void dispose() override;

private:
    void updateChat();
    void swapSwitchPicture();
    void makeSwitch();
    void makePreviewBand();
    void makePreviewHalves(double width, double top);
    static constexpr double MIN_PREVIEW_WIDTH = 150, PREVIEW_BAND_HEIGHT = 64, PREVIEW_HEIGHT = 60;
    // The bar's own guidance for a quest outside the city.
    void guideToButton(const taskVo& row);
    void stopGuide();
    std::shared_ptr<rt::PackButton> button(const char* child, const char* captionKey);
    void onTap(const std::shared_ptr<rt::PackButton>& button, std::function<void()> handler);

    static inline MainUiBottom* _instance = nullptr;

    std::shared_ptr<engine::SkinBase> _skin;
    std::unique_ptr<RightAnchor> _rightRow;
    std::shared_ptr<rt::DelayedCall> _tipsTimer;
    std::shared_ptr<engine::JTextField> _preview;
    std::shared_ptr<rt::PackButton> _chat, _switch, _alliance, _bag, _generals, _mail, _more;
    std::shared_ptr<rt::Quad> _previewWorld, _previewAlliance;
    std::shared_ptr<rt::Scale9Image> _previewBand;
    std::shared_ptr<rt::Image> _switchReserve;
    std::shared_ptr<rt::Image> _gift;
    std::shared_ptr<JTips> _chatTips, _allianceTips, _mailTips;
    std::shared_ptr<RecommendTask> _task;
    bool _inCity = false;
    double _generalsScale = 1;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _guideTouch;
    bool _guiding = false;
    // The tutorial's reminder hook outlives a bar dropped without dispose.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
