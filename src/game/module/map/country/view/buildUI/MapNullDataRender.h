#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class MapTileCfgVo;
class OperationButton;
class TitleRed;

// The pop-over of an empty map tile: the tile's name, the kingdom on view
// and the coordinates, with bookmark, teleport and occupy. A tile whose
// `mapTile` row forbids transfer allows neither. Teleport asks through the
// teleport dialog and then a warning before the request goes.
class MapNullDataRender : public SuspendRender {
public:
    static constexpr const char* NAME = "MapNullDataRender";
    static constexpr double WIDTH = 520, HEIGHT = 400;

    MapNullDataRender();

    void showRender(const std::any& data) override;
    void dispose() override;

    void onTeleport();
    void onOccupy();
    void onCollect();
    // The warning the teleport dialog's button opens; its OK sends the
    // teleport to the last tile offered.
    static void confirmTeleport();
    // The tile of the last teleport offered; it outlives the pop-over.
    static const std::optional<rt::Point>& point() { return _point; }
    // Logout: the tile was the account's choice.
    static void loginOutReset() { _point.reset(); }
    static void resetForTests() { loginOutReset(); }

    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& kingdomLine() const { return _kingdom; }
    const std::shared_ptr<engine::JTextField>& coordinateLine() const { return _coordinate; }
    const std::shared_ptr<engine::JButton>& collectBtn() const { return _collectBtn; }
    const std::shared_ptr<OperationButton>& transferBtn() const { return _transfer; }
    const std::shared_ptr<OperationButton>& occupyBtn() const { return _occupy; }

private:
    void build();
    void close() { dispatchClose(); }
    bool forbidden() const;

    std::optional<rt::Point> _pos;
    std::shared_ptr<const MapTileCfgVo> _row;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _kingdom, _coordinate;
    std::shared_ptr<engine::JButton> _collectBtn, _closeBtn;
    std::shared_ptr<OperationButton> _transfer, _occupy;
    std::vector<rt::ScopedListener> _listeners;

    static inline std::optional<rt::Point> _point;
};

}  // namespace game
