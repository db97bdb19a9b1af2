#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class ExplainBg;
class FirstUint;

// A cumulative-charge tier (data: its index in the language list): the
// tier's gifts in a row over a yellow block carrying its text. It only shows.
class TotalItemPageListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 140;
    static constexpr double CELL_SCALE = 0.8;

    explicit TotalItemPageListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::vector<std::shared_ptr<FirstUint>>& cells() const { return _cells; }

    void dispose() override;

private:
    void clearRow();

    double _width;
    std::shared_ptr<ExplainBg> _bg;
    std::shared_ptr<engine::JTextField> _des;
    std::vector<std::shared_ptr<FirstUint>> _cells;
};

}  // namespace game
