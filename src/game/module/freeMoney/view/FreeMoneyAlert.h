#pragma once

#include <memory>
#include <string>

#include "game/customUI/alert/NewAlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JOpenList;
}

namespace game {

// The join-alliance dialog: the award for a first alliance and the
// recommended alliances of the list's first page, a row each with its
// join or apply button. It closes on
// "close_freeMoney" (the award was taken); closing withdraws the wish for it
// and empties the list.
class FreeMoneyAlert : public NewAlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "FreeMoneyAlert";
    static constexpr double TITLE_HEIGHT = 50;
    static constexpr double ROW_HEIGHT = 40;
    static constexpr double LIST_HEIGHT = 635;
    static constexpr double MIN_LIST_HEIGHT = 130;
    static constexpr double BOTTOM_ROOM = 80;  // the background's lower border

    std::string renderId() const override { return RENDER_ID; }
    // The recommended alliances' rows (null before the dialog is shown).
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    std::shared_ptr<engine::JOpenList> _list;
    rt::ScopedListener _closeListener;
};

}  // namespace game
