#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// One row of the report list: the result's icon, the chapter, stage and
// leading general, and the fight's date. A row whose stage, chapter or
// general is unknown stays blank; a tap opens the report and drops it.
class WarResultAlertListItem : public engine::BaseSprite {
public:
    WarResultAlertListItem(double width, std::string key);

    void initialize() override;
    void onTap();
    const std::vector<std::string>& lines() const { return _lines; }
    const std::string& timeText() const { return _timeText; }
    const std::string& key() const { return _key; }

    void dispose() override;

private:
    void fill();

    double _width;
    std::string _key;
    std::vector<std::string> _lines;
    std::string _timeText;
};

}  // namespace game
