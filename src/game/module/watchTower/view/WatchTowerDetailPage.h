#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWatchTower.h"
#include "game/interfaces/IWatchTowerDetail.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JProgressBar;
class JTextField;
}  // namespace engine

namespace rt {
class Sprite;
}

namespace game {

class GeneralItem;
class MapMarchDataReceiveVo;

// What the watchtower tells of one march heading for the city: a title over
// rows that grow with the tower level (from 5 who sends it and from where,
// from 7 the arrival, from 9 the alliance, from 11 to 19 an attack's troops,
// general and researches, from 21 a strike back). The rows are made hidden
// when the page is built and shown when the server's detail of this march
// arrives; the lists in it push the rows below them down.
class WatchTowerDetailPage : public engine::JScrollContainer, public IWatchTower, public IWatchTowerDetail {
public:
    enum class Row {
        Name,
        Alliance,
        Origin,
        MarchType,
        TroopKinds,
        TroopList,
        General,
        GeneralLevel,
        Researches,
        Arrival,
        StrikeBack
    };

    static constexpr double LINE_HEIGHT = 36;
    static constexpr double LINE_GAP = 5;
    static constexpr double ROW_X = 24;
    static constexpr double GENERAL_SIZE = 80;

    struct RowView {
        Row row;
        std::shared_ptr<rt::Sprite> view;
        std::shared_ptr<engine::JTextField> label;
        std::shared_ptr<engine::JTextField> content;
        // Name and figure of each list line.
        std::vector<std::pair<std::shared_ptr<engine::JTextField>, std::shared_ptr<engine::JTextField>>>
            lines;
        double height = LINE_HEIGHT;
    };

    WatchTowerDetailPage(double width, double height, uint32_t index);
    ~WatchTowerDetailPage() override;

    // The march is no longer stored: the page shows nothing and its panel should close.
    bool marchGone() const { return !_march; }

    void updateWatchTower() override;
    void updateTime(const MapMarchDataReceiveVo& march) override;
    // One step of the arrival bar on the server clock.
    void tick();

    const std::shared_ptr<engine::JTextField>& title() const { return _title; }
    // The created rows in table order; null when that row was not made.
    const RowView* row(Row which) const;
    const std::vector<RowView>& rows() const { return _rows; }
    const std::shared_ptr<engine::JProgressBar>& arrivalBar() const { return _bar; }
    const std::shared_ptr<GeneralItem>& generalTile() const { return _general; }
    const std::shared_ptr<engine::JButton>& strikeBack() const { return _strikeBack; }
    bool ticking() const { return _ticking; }

    void dispose() override;

private:
    RowView* find(Row which);
    void build();
    void addRow(Row which, const std::string& label);
    void setContent(Row which, const std::string& text);
    void fillList(Row which, const std::vector<std::pair<std::string, std::string>>& lines, double width);
    void layout();
    void onStrikeBack();

    double _width;
    uint32_t _index;
    uint32_t _level = 0;
    std::shared_ptr<const MapMarchDataReceiveVo> _march;
    std::string _marchId;
    double _start = 0;
    double _end = 0;
    std::shared_ptr<engine::JTextField> _title;
    double _rowsTop = 0;
    std::vector<RowView> _rows;
    std::shared_ptr<engine::JProgressBar> _bar;
    std::shared_ptr<GeneralItem> _general;
    std::shared_ptr<engine::JButton> _strikeBack;
    rt::ScopedListener _tick;
    rt::ScopedListener _strikeListener;
    bool _ticking = false;
    InterFaceRegistration _registration;
};

}  // namespace game
