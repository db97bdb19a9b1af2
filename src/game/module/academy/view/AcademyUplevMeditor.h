#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"
#include "game/interfaces/ITechUpdate.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class MoneyText;

// The research panel of one research: its name and stored level, the
// effect now (summed) and at the next level (that level alone), what the
// next level needs (academy level, prerequisites) and costs, its time
// (usertime ÷ (1 + attribute 41 ÷ 10000)), and study (timed) and study now
// (gold). Both are off while a need is unmet or the research is at its last
// level. A research update redraws it; the "?" button opens its detail pop-up.
class AcademyUplevSkin : public PanelBaseSkin, public ITechUpdate {
public:
    static constexpr uint32_t SPEED_ATTRIBUTE = 41;

    AcademyUplevSkin();

    void setTechId(uint32_t techId);
    uint32_t techId() const { return _techId; }
    // Draws the research's stored state again.
    void redraw();
    void update(uint32_t) override { redraw(); }
    bool conditionsMet() const { return _met; }
    // Whole seconds of the next level's research.
    static uint64_t researchTime(uint32_t usertime);

    std::shared_ptr<engine::JButton> studyBtn;
    std::shared_ptr<engine::JButton> studyNowBtn;
    std::shared_ptr<engine::JButton> detailBtn;
    // Opens the research's detail pop-up.
    void openDetail();
    const std::vector<std::shared_ptr<engine::JTextField>>& lines() const { return _lines; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void clearLines();
    void addLine(const std::string& text, uint32_t colour);

    uint32_t _techId = 0;
    bool _met = false;
    double _lineY = 0;
    std::vector<std::shared_ptr<engine::JTextField>> _lines;
    std::shared_ptr<engine::JTextField> _timeText;
    std::shared_ptr<MoneyText> _price;
};

// The controller of the research panel: study and study now send the
// research requests; research updates and job changes redraw it.
class AcademyUplevMeditor : public PanelMediator {
public:
    AcademyUplevMeditor();
    explicit AcademyUplevMeditor(std::shared_ptr<AcademyUplevSkin> view);

    void setTechId(uint32_t techId);
    const std::shared_ptr<AcademyUplevSkin>& researchView() const { return _researchView; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<AcademyUplevSkin> _researchView;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
