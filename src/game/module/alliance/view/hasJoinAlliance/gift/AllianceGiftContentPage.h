#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceGift.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Quad;
class Sprite;
}  // namespace rt

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class ProgressTime;

// Hub page 10, the alliance gifts: the gift level bar, the explanation, the
// list of gifts (newest last, as they first arrived) with a note below the
// last one, and the clear-all button. The main page's gift button asks the
// gifts before the page opens; the page redraws at every gift reply.
class AllianceGiftContentPage : public engine::ViewBaseSkin, public IAllianceGift {
public:
    static constexpr double HEADER_HEIGHT = 70;
    static constexpr double DES_HEIGHT = 60;
    static constexpr double BAR_HEIGHT = 90;
    static constexpr const char* CLEAR_BUTTON = "gift:clearAll";

    AllianceGiftContentPage(double width, double height) : ViewBaseSkin(width, height) {}

    void update(const AllianceGiftReceiveVo* vo) override;
    // Locks every gift button and clears all gifts; the server's answer is followed by a new query.
    void onClearAll();

    const std::shared_ptr<ProgressTime>& levelBar() const { return _level; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JButton>& clearButton() const { return _clear; }
    const std::shared_ptr<engine::JTextField>& nextText() const { return _nextDes; }
    const std::shared_ptr<rt::Sprite>& footer() const { return _footer; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<ProgressTime> _level;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<rt::Sprite> _footer;
    std::shared_ptr<engine::JTextField> _nextDes;
    std::shared_ptr<engine::JButton> _clear;
    rt::ScopedListener _clearListener;
    InterFaceRegistration _registration;
};

}  // namespace game
