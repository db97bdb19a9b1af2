#pragma once

#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}
namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class GeneralItem;
class ProgressTime;

// One prisoner of the own prison, 200 high on parchment; its data is the
// prisoner's id text. It shows the captured general, its name and owner and
// the release countdown; a tap opens the prisoner panel. A prisoner without
// a record, or whose general has no row, leaves the row empty.
class PrisonItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 200;
    static constexpr double BAR_WIDTH = 165;
    static constexpr double BAR_HEIGHT = 28;
    // The general tile's badge of a captured general.
    static constexpr int32_t CAPTURED = 4;

    explicit PrisonItem(double width);
    ~PrisonItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    const std::shared_ptr<GeneralItem>& tile() const { return _tile; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<engine::JTextField>& barCaption() const { return _caption; }
    const std::shared_ptr<ProgressTime>& releaseBar() const { return _bar; }

    void dispose() override;

private:
    void onReleaseOver();
    void stopBar();

    double _width;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<rt::Scale9Image> _line;
    std::shared_ptr<GeneralItem> _tile;
    std::shared_ptr<engine::JTextField> _info;
    std::shared_ptr<engine::JTextField> _caption;
    std::shared_ptr<ProgressTime> _bar;
    rt::ScopedListener _overListener;
};

}  // namespace game
