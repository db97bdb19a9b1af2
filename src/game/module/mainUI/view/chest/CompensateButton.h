#pragma once

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/mainUI/view/MovieClipButton.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The activity chest's button: shown while the earliest-ending stored
// activity chest is open; fires "change" whenever its visibility is set. A
// logout hides it: the chests it showed went with the account.
class CompensateButton : public MovieClipButton, public IChestAct, public IDataDispose {
public:
    static constexpr uint32_t EFFECT = 10004;
    static constexpr const char* CHANGE = "change";

    CompensateButton();

    void initialize() override;
    void update() override;
    void dataDispose() override;
    void onTap();
    void dispose() override;

private:
    void show(bool value);

    double _endTime = 0;
    rt::ScopedListener _tick;
    InterFaceRegistration _registration;
};

}  // namespace game
