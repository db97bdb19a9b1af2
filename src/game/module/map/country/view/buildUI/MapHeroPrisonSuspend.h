#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/prison/interfaces/IPrison.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class MapBuildDataReceiveVo;

// The heroes a city holds captive, with the player each belongs to: it asks
// for that city's prisoners and builds its list once, at the first prisoner
// notification. Its close button stands from the start, so an answer that
// never comes, or an error, still leaves it closable.
class MapHeroPrisonSuspend : public SuspendRender, public IPrison {
public:
    static constexpr const char* ID = "MapHeroPrisonSuspend";
    static constexpr double MARGIN = 20;

    // A captive and the name of its player.
    struct Row {
        std::string heroName;
        std::string playerName;
    };

    MapHeroPrisonSuspend();

    // First call: {vo} sends the query; later {init, hero} builds the list once.
    void showRender(const std::any& data) override;
    void update() override;
    void dispose() override;

    // The rows of the store's queried prisoners whose general has a row.
    static std::vector<Row> collectRows();
    bool inited() const { return _inited; }
    size_t rowCount() const { return _rowCount; }
    const std::shared_ptr<engine::JTextField>& faithText() const { return _faith; }
    const std::shared_ptr<engine::JButton>& closeBtn() const { return _closeBtn; }

private:
    void build(const std::vector<Row>& rows);

    std::shared_ptr<MapBuildDataReceiveVo> _vo;
    bool _inited = false;
    // The store's count of answers when this list sent its query.
    uint64_t _answersBefore = 0;
    size_t _rowCount = 0;
    std::shared_ptr<engine::JButton> _closeBtn;
    std::shared_ptr<engine::JTextField> _faith;
    std::shared_ptr<engine::JScrollContainer> _list;
    rt::ScopedListener _closeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
