#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// One row of the report list (data: a report's key): the result's icon, the
// chapter, stage and leading general, and the fight's date. A row whose
// record, stage, chapter or general is unknown stays blank; a row the list
// takes back is emptied before it shows another key. A tap opens the report
// and drops it.
class WarResultAlertListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 110;
    // The row's name for the desktop's control input, followed by its key.
    static constexpr const char* NAME_PREFIX = "warResultRow:";

    explicit WarResultAlertListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }
    void onClick() override { onTap(); }
    void onTap();

    const std::vector<std::string>& lines() const { return _lines; }
    const std::string& timeText() const { return _timeText; }
    const std::string& key() const { return _key; }

    void dispose() override;

private:
    void blank();
    // Shows the report of `_key`; false when it cannot.
    bool fill();

    double _width;
    std::string _key;
    std::vector<std::string> _lines;
    std::string _timeText;
    std::shared_ptr<engine::JImage> _icon;
    std::vector<std::shared_ptr<engine::JTextField>> _lineTexts;
    std::shared_ptr<engine::JTextField> _time;
};

}  // namespace game
