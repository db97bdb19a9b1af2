#pragma once

#include <any>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class TextInput;
}

namespace game {

// The go-to-coordinate dialog: the kingdom on view (for information), and
// X and Y of at most four digits each. Search moves the country map's
// camera to (X, Y) of the kingdom on view; with either field empty it does
// nothing and the dialog stays.
class MapSearchAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "MapSearchAlertRender";
    static constexpr double WIDTH = 540, HEIGHT = 310;
    static constexpr int MAX_DIGITS = 4;

    MapSearchAlertRender();

    void showRender(const std::any& data) override;
    void onSearch();

    const std::shared_ptr<rt::TextInput>& kingdomInput() const { return _kingdom; }
    const std::shared_ptr<rt::TextInput>& xInput() const { return _x; }
    const std::shared_ptr<rt::TextInput>& yInput() const { return _y; }
    const std::shared_ptr<engine::JButton>& searchButton() const { return _search; }
    const std::shared_ptr<engine::JButton>& cancelButton() const { return _cancel; }

    void dispose() override;

private:
    std::shared_ptr<rt::TextInput> input(bool editable);

    std::shared_ptr<rt::TextInput> _kingdom, _x, _y;
    std::shared_ptr<engine::JButton> _search, _cancel;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
