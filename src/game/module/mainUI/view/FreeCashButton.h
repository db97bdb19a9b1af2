#pragma once

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IFreeMoney.h"
#include "game/module/mainUI/view/MovieClipButton.h"

namespace game {

// The city column's free-gold button, shown while a free-gold award of mark 1
// is left (the column decides). A tap asks for the recommended alliances while
// the join-an-alliance award is untaken, and opens their dialog once they have
// arrived; after it, it shows the free-gold goals.
class FreeCashButton : public MovieClipButton, public IFreeMoney {
public:
    static constexpr uint32_t EFFECT = 10003;
    static constexpr const char* NAME = "freeCashButton";
    static constexpr uint32_t ALLIANCES_WANTED = 10;
    static constexpr double DIALOG_HEIGHT = 800;
    static constexpr double DIALOG_MARGIN = 40;

    FreeCashButton();
    // Registers the tap and the notice; call once held by a shared pointer.
    void initialize() override;
    void onTap();
    void updateFreeMoney() override;
    void dispose() override;

private:
    InterFaceRegistration _registration;
};

}  // namespace game
