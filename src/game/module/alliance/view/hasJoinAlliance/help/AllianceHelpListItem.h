#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
class LabelGauge;
}  // namespace engine

namespace game {

class GreenButton;
struct AllianceHelpInfo;

// One help request (data: its position in the help store): who asks, for
// what, the helps received of those it can take, and for another player's
// request the help button, which takes part in the "help" lock.
class AllianceHelpListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 110;
    static constexpr const char* BUTTON_PREFIX = "alliance:help";
    // The row width, given by the list that makes the row.
    explicit AllianceHelpListItem(double width) : _w(width) {}

    // The gauge's fill: the helps received of those it can take, 0 to 1; an empty
    // bar for a request that takes none.
    static double fillOf(const AllianceHelpInfo& info);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }

    void onHelp();

    bool hasHelpId() const { return _hasHelpId; }
    const UInt64& helpId() const { return _helpId; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& wordText() const { return _word; }
    const std::shared_ptr<engine::LabelGauge>& gauge() const { return _gauge; }
    const std::shared_ptr<GreenButton>& helpButton() const { return _help; }

    void dispose() override;

private:
    double _w;
    bool _hasHelpId = false;
    UInt64 _helpId;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _word;
    std::shared_ptr<engine::LabelGauge> _gauge;
    std::shared_ptr<GreenButton> _help;
    rt::ScopedListener _helpListener;
};

}  // namespace game
