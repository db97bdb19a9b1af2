#pragma once

#include <memory>

#include "game/module/mainUI/view/activityInfo/ActivityTabPage.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

class ExplainBg;
class FirstItemPage;

// The first-charge tab: the six gifts in a frame between two pictures, and
// a button that closes the panel and opens the recharge window.
class FirstChargePage : public ActivityTabPage {
public:
    static constexpr double BUTTON_WIDTH = 210;
    static constexpr double BUTTON_HEIGHT = 60;
    static constexpr double EDGE = 5;

    FirstChargePage(double width, double height);

    // What the button does.
    static void goCharge();

    const std::shared_ptr<engine::JButton>& goButton() const { return _go; }
    const std::shared_ptr<ExplainBg>& frame() const { return _frame; }
    const std::shared_ptr<FirstItemPage>& gifts() const { return _gifts; }
    const std::shared_ptr<engine::JImage>& payInfo() const { return _payInfo; }

    void dispose() override;

protected:
    void build() override;

private:
    void placePayInfo();

    std::shared_ptr<engine::JButton> _go;
    std::shared_ptr<ExplainBg> _frame;
    std::shared_ptr<engine::JImage> _calculate;
    std::shared_ptr<FirstItemPage> _gifts;
    std::shared_ptr<engine::JImage> _payInfo;
};

}  // namespace game
