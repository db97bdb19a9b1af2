#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/module/altar/interfaces/IAltar.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine
namespace rt {
class Sprite;
}

namespace game {

class ExplainBg;
class ProgressTime;
class TitleIconText;

// The altar's panel view under the building band: the altar's level
// effects, the countdown of the altar period and, while there is a kill
// award, the award's two figures with its own countdown.
class AltarSkin : public BuildingBaseSkin, public IAltar {
public:
    static constexpr uint32_t ALTAR_PAGE = 12;
    // The award band rows are the prison's range rows.
    static constexpr uint32_t AWARD_PAGE = 13;
    static constexpr size_t EFFECT_ROWS = 4;
    static constexpr size_t AWARD_ROWS = 2;

    AltarSkin();
    ~AltarSkin() override;

    void setBuildLevel(uint32_t value);
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;
    void updateAltar(const std::vector<uint32_t>& values) override;

    const std::vector<std::shared_ptr<TitleIconText>>& effectRows() const { return _effectRows; }
    const std::vector<std::shared_ptr<TitleIconText>>& awardRows() const { return _awardRows; }
    const std::shared_ptr<ProgressTime>& altarBar() const { return _altarBar; }
    const std::shared_ptr<ProgressTime>& awardBar() const { return _awardBar; }
    // The award part, or null once it is taken off the panel.
    const std::shared_ptr<rt::Sprite>& awardPart() const { return _awardPart; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::Sprite> frame(double width, double height, const std::string& titleKey,
                                      std::vector<std::shared_ptr<TitleIconText>>& rows,
                                      const std::vector<std::string>& icons);
    std::shared_ptr<ProgressTime> bar(rt::Sprite& into, double width, double y);
    void removeAwardPart();

    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<rt::Sprite> _content;
    std::vector<std::shared_ptr<TitleIconText>> _effectRows;
    std::vector<std::shared_ptr<TitleIconText>> _awardRows;
    std::shared_ptr<ProgressTime> _altarBar;
    std::shared_ptr<ProgressTime> _awardBar;
    std::shared_ptr<rt::Sprite> _awardPart;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
