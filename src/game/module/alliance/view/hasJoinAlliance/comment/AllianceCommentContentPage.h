#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceComment.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
}

namespace game {

class GreenButton;

// Hub page 4, an alliance's comment board: the comments of the board store,
// in arrival order, above a bar with the button that opens the write panel.
// The hub host asks for the board before the page is built; the page asks
// nothing itself and redraws when the board has arrived whole.
class AllianceCommentContentPage : public engine::ViewBaseSkin, public IAllianceComment {
public:
    static constexpr double BAR_HEIGHT = 80;
    static constexpr const char* WRITE_BUTTON = "allianceCommentWrite";

    AllianceCommentContentPage(double width, double height) : ViewBaseSkin(width, height) {}

    void update() override;
    void onWrite();

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<GreenButton>& writeButton() const { return _write; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<GreenButton> _write;
    rt::ScopedListener _writeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
