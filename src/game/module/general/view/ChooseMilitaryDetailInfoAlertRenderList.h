#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace rt {
class Scale9Image;
}

namespace game {

// The picker's sort drop-down: closed, one button with the current key's
// label; opened, the eight labels stacked over the list. A label chosen
// becomes current and is handed to the sort callback as "0" to "7"; a touch
// that begins anywhere outside the open drop-down closes it unchanged.
class ChooseMilitaryDetailInfoAlertRenderList : public engine::BaseSprite {
public:
    static constexpr size_t KEYS = 8;
    static constexpr double LABEL_HEIGHT = 50, LABEL_GAP = 10;

    ChooseMilitaryDetailInfoAlertRenderList(double width, double buttonHeight,
                                            std::function<void(const std::string&)> sortCallback);
    ~ChooseMilitaryDetailInfoAlertRenderList() override;

    bool isOpen() const { return _open; }
    size_t currentIndex() const { return _index; }
    void openList();
    void closeList();
    void choose(size_t index);
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::vector<std::shared_ptr<engine::JButton>>& labels() const { return _labels; }

    void dispose() override;

private:
    void onStageTouch(rt::Event& event);
    void releaseRetired();

    double _width, _buttonHeight;
    std::function<void(const std::string&)> _sortCallback;
    std::vector<std::string> _texts;
    size_t _index = 0;
    bool _open = false;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JButton> _button;
    std::vector<std::shared_ptr<engine::JButton>> _labels;
    std::vector<std::shared_ptr<engine::JButton>> _retired;
    rt::ScopedListener _buttonListener;
    std::vector<rt::ScopedListener> _labelListeners;
    rt::ScopedListener _stageListener;
};

}  // namespace game
