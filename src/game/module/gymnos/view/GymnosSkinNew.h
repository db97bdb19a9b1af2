#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/general/interfaces/IGymnons.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace game {

class GeneralItem;
class GymnosShowGeneralsView;

// The training ground's recruiting view under the building band: the
// featured reward on its pedestal, a single pull (free on a countdown) and
// a ten pull with their prices, and in coins the pulls left of each kind.
// It asks for the state on opening; the first answer sets up the buttons.
// The first paid pull of each kind in a run asks for confirmation; a pull's
// result shows on the overlay, from which the player can pull again.
class GymnosSkinNew : public BuildingBaseSkin, public IGymnons, public IGymnons2 {
public:
    static constexpr double BUTTON_WORD_GROWTH = 6;
    static constexpr double TIPS_FONT_SIZE = 20;

    GymnosSkinNew();
    ~GymnosSkinNew() override;

    void setBuildType(uint32_t value) { _buildType = value; }
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void onHelp() override;

    void updateGymnons() override;
    void updateGymnons2(uint32_t count) override;
    // One step of the free pull's countdown.
    void tick();

    const std::shared_ptr<engine::JButton>& oneButton() const { return _oneBtn; }
    const std::shared_ptr<engine::JButton>& tenButton() const { return _tenBtn; }
    // The single button's countdown or "free" line.
    const std::shared_ptr<engine::JTextField>& oneText() const { return _oneText; }
    const std::shared_ptr<rt::Sprite>& onePrice() const { return _onePrice; }
    const std::shared_ptr<engine::JTextField>& onePriceText() const { return _onePriceText; }
    const std::shared_ptr<engine::JTextField>& tenPriceText() const { return _tenPriceText; }
    const std::shared_ptr<engine::JTextField>& tipsText() const { return _tips; }
    const std::shared_ptr<GeneralItem>& featured() const { return _featured; }
    const std::shared_ptr<GymnosShowGeneralsView>& overlay() const { return _overlay; }
    bool ready() const { return _ready; }

    // Each kind of paid pull asks once per account: false once the player has agreed to pay.
    static inline bool confirmOne = true;
    static inline bool confirmTen = true;
    // Both confirmations ask again, as at the start of a run; at logout, the next account is asked anew.
    static void loginOutReset();
    static void resetForTests() { loginOutReset(); }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildButtons(double width, double height);
    std::shared_ptr<rt::Sprite> priceBlock(uint32_t price, std::shared_ptr<engine::JTextField>& text);
    void fillButtons();
    void refreshTips();
    void onOne();
    void pull(uint32_t count);
    static void send(uint32_t count);
    void reopenAgain();

    uint32_t _buildType = 0;
    uint32_t _buildLevel = 0;
    bool _ready = false;
    uint32_t _featuredGeneral = 0;
    std::shared_ptr<engine::JImage> _bg;
    std::shared_ptr<engine::JTextField> _headline, _tips;
    std::shared_ptr<GeneralItem> _featured;
    std::shared_ptr<engine::JButton> _oneBtn, _tenBtn;
    std::shared_ptr<engine::JTextField> _oneText, _tenLabel, _tenBottom;
    std::shared_ptr<rt::Sprite> _oneBlock, _tenBlock, _onePrice;
    std::shared_ptr<engine::JTextField> _onePriceText, _tenPriceText;
    std::shared_ptr<GymnosShowGeneralsView> _overlay;
    rt::ScopedListener _oneListener, _tenListener, _featuredListener, _tick;
    // Held while the view lives; what may outlive it checks it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    InterFaceRegistration _registration;
};

}  // namespace game
