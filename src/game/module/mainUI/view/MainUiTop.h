#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLev.h"
#include "game/interfaces/IResource.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JButton;
class JTextField;
class SkinBase;
}  // namespace engine

namespace rt {
class Image;
class PackButton;
class Scale9Image;
class Tween;
}  // namespace rt

namespace game {

class MainUiHeroHead;
class TitleImgText;

// The HUD's top bar: five resource counters in both modes; gold, VIP, score
// and the hero's portrait over the city; home, saved spots, search, centre,
// kingdom list and zoom buttons over the country map.
class MainUiTop : public engine::BaseSprite, public IResource, public IHeroLev, public INoob {
public:
    static constexpr double COUNTER_WIDTH = 80;
    static constexpr double MARGIN = 20;
    static constexpr uint32_t SMALL_SCORE_FROM = 100000;
    static constexpr const char* NOOB_ID = "step_516";
    static constexpr uint32_t RESOURCE_ITEMS = 101;  // the item sort of the resource goods
    // The names the desktop's control input presses the controls by; a
    // counter's is the prefix and its header key.
    static constexpr const char* COUNTER_NAME = "resourceCounter:";
    static constexpr const char* SCORE_NAME = "scoreButton";
    static constexpr const char* HERO_NAME = "heroHeadButton";
    static constexpr const char* ZOOM_IN_NAME = "zoomInButton";
    static constexpr const char* ZOOM_OUT_NAME = "zoomOutButton";

    // The counters by resource code 1 coins, 2 stone, 3 wood, 4 food, 5 mineral.
    struct Counter {
        const char* icon;
        uint32_t effectType;
        const char* header;
        uint32_t code;
        const char* toastIcon;
    };
    static const std::array<Counter, 5> COUNTERS;

    MainUiTop();

    void initialize() override;
    void setIsInCity(bool value);
    void updateResource() override;
    void updateLev(uint32_t lev) override;
    // The once-a-second refresh of the VIP mark, the captions and the counters.
    void refresh();

    // Where the counter of that resource code stands (one point, overwritten each call).
    static const rt::Point& getPointByType(uint32_t code);
    // Pulses that counter; a non-zero amount also toasts the gain.
    static void tweenIcon(uint32_t code, int64_t amount = 0);
    static MainUiTop* instance() { return _instance; }
    // The use-item panel of that counter's resource goods.
    static void openResourceItems(const Counter& counter);

    std::string noobId() const override { return NOOB_ID; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return false; }

    const std::vector<std::shared_ptr<TitleImgText>>& counters() const { return _counters; }
    const std::shared_ptr<engine::JTextField>& goldText() const { return _goldText; }
    const std::shared_ptr<engine::JTextField>& vipText() const { return _vipText; }
    const std::shared_ptr<engine::JButton>& scoreButton() const { return _score; }
    const std::shared_ptr<rt::Image>& noVip() const { return _noVip; }
    const std::shared_ptr<MainUiHeroHead>& heroHead() const { return _heroHead; }
    const std::vector<std::shared_ptr<engine::JButton>>& countryButtons() const { return _countryButtons; }
    const std::shared_ptr<engine::JButton>& zoomIn() const { return _zoomIn; }
    const std::shared_ptr<engine::JButton>& zoomOut() const { return _zoomOut; }
    // Where the zoom buttons at the right edge end, in the bar's coordinates.
    double zoomBottom() const;
    const std::shared_ptr<rt::Sprite>& layout() const;
    bool glowing() const { return _glowTween != nullptr; }

    void dispose() override;

private:
    void buildCounters();
    void buildCountryButtons();
    void zoom(bool restore);
    void startGlow();
    void stopGlow();

    static inline MainUiTop* _instance = nullptr;

    std::shared_ptr<engine::SkinBase> _skin;
    std::shared_ptr<rt::PackButton> _gold;
    std::shared_ptr<engine::JTextField> _goldText;
    std::shared_ptr<rt::PackButton> _vip;
    std::shared_ptr<engine::JTextField> _vipText;
    std::shared_ptr<rt::Image> _noVip;
    std::shared_ptr<engine::JButton> _score;
    rt::DisplayObjectPtr _scoreBg;
    std::vector<std::shared_ptr<TitleImgText>> _counters;
    std::shared_ptr<MainUiHeroHead> _heroHead;
    std::shared_ptr<rt::Scale9Image> _heroLight;
    std::shared_ptr<rt::Tween> _glowTween;
    std::vector<std::shared_ptr<engine::JButton>> _countryButtons;
    std::shared_ptr<engine::JButton> _zoomIn;
    std::shared_ptr<engine::JButton> _zoomOut;
    bool _inCity = true;
    bool _foodRed = false;
    std::vector<rt::ScopedListener> _listeners;
    // The VIP button's one tap that finishes the tutorial's step; dropped before the button goes.
    rt::ScopedListener _vipStep;
    InterFaceRegistration _registration;
};

}  // namespace game
