#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/data/vo/map/ServerListVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class ServerCell;

// A kingdom of the war list: its badge, governing alliance, king and war
// points, and on the right a button to go there (while the war runs) or the
// kingdom's result.
class WorldWarListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 140;
    static constexpr double BUTTON_WIDTH = 140, BUTTON_HEIGHT = 65;

    enum class Kind { Return, Attack, Maintenance, Result };
    static Kind kindOf(const ServerListVo& kingdom, uint32_t homeKingdom, uint32_t warState);

    explicit WorldWarListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    Kind kind() const { return _kind; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    // The result icon's picture name, "" when none shows.
    const std::string& resultIcon() const { return _resultName; }
    bool versusMarkShown() const { return _versus != nullptr; }

    void dispose() override;

private:
    // Takes off what the last kingdom's row added, before the next one is shown.
    void dropParts();
    double _width;
    ServerListVo _kingdom;
    bool _hasKingdom = false;
    Kind _kind = Kind::Return;
    std::shared_ptr<ServerCell> _cell;
    std::shared_ptr<engine::JTextField> _info;
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<rt::Image> _result, _versus;
    rt::DisplayObjectPtr _line;
    std::string _resultName;
    bool _red = false;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
