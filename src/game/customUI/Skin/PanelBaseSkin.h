#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/SkinBase.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IResource.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

// The frame of the full-screen panels: the layout "spr_MainBase" (or the
// base name given) of the screen's aspect code with a back button, a gold
// button that shows the player's cash, a title, two corner ornaments and a
// content area at y 140 where derived skins put their content. While it
// lives it follows the player's cash through the observer registry.
class PanelBaseSkin : public engine::SkinBase, public IResource {
public:
    static constexpr const char* DEFAULT_LAYOUT = "spr_MainBase";
    static constexpr double CONTAINER_Y = 140;
    static constexpr uint32_t WIDE_CONTAINER_WIDTH = 766;  // on 4:3 screens
    static constexpr uint32_t CONTAINER_WIDTH = 638;       // on every other screen

    // Make skins with `SkinBase::create`. A layout without its back or gold
    // button stops the set-up with std::runtime_error naming the child.
    explicit PanelBaseSkin(const std::string& baseName = DEFAULT_LAYOUT);

    std::shared_ptr<rt::PackButton> btn_back;
    std::shared_ptr<rt::PackButton> btn_gold;

    // Puts the corner ornaments over content added later; they take no touches.
    void setConnerUp();
    void setConnerVisible(bool value);
    // The cash text becomes the player's cash.
    void updateResource() override;
    void setTitle(const std::string& text);
    // Stands the content column in the middle of a frame wider than it.
    void centreContainer();
    // The width of the frame ("bg"): the layout's, or the stage's shape where it was fitted upright. The
    // corner ornaments may hang past it.
    double frameWidth() const;
    // Where a column as wide as the content column stands in the middle of the frame.
    double centredColumnX() const;
    // Whether the frame was fitted to an upright stage: it then leaves no stage margin beside itself.
    bool fittedUpright() const { return _fittedUpright; }
    // The frame's width on each side of the centred content column (0 where the frame is narrower).
    double roomBesideColumn() const;
    // Replaces the gold button by a coloured action button ("Red", "Yellow",
    // "Purple", else green) at its place, 50 narrower; the caller wires it.
    std::shared_ptr<engine::JButton> changeGoldBtn(const std::string& label,
                                                   const std::string& color = "Green");

    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    // Null once the gold button has been replaced.
    const std::shared_ptr<engine::JTextField>& moneyText() const { return _moneyText; }
    const std::shared_ptr<rt::Sprite>& container() const { return _container; }
    uint32_t containerViewWidth() const { return _containerViewWidth; }
    uint32_t containerViewHeight() const { return _containerViewHeight; }

    void dispose() override;

protected:
    void initialize() override;

    std::shared_ptr<engine::JTextField> _titleText;
    std::shared_ptr<engine::JTextField> _moneyText;
    std::shared_ptr<rt::Sprite> _container;
    uint32_t _containerViewWidth = 0;
    uint32_t _containerViewHeight = 0;

private:
    static void release(rt::DisplayObjectPtr object);
    // The layouts are written on the landscape stage of their aspect class. On the same class held
    // upright (a stage narrower and taller than the layout) the frame takes the stage's shape, so
    // that once fitted it covers the whole stage (the HUD too, as on a landscape screen) and the
    // content area runs down to the stage's bottom.
    void fitFrameToUprightStage();

    rt::DisplayObjectPtr _leftC;
    rt::DisplayObjectPtr _rightC;
    bool _fittedUpright = false;
    InterFaceRegistration _registration;
};

}  // namespace game
