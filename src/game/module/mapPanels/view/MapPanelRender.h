#pragma once

#include <any>
#include <string>

#include "game/customUI/alert/AlertRender.h"

namespace game {

// The dialog of a map object until its own content is built: it carries the
// dialog's class name as its id and keeps the data it was opened with.
class MapDialogRender : public AlertRender {
public:
    explicit MapDialogRender(std::string name) : AlertRender(std::move(name)) {}

    void showRender(const std::any& data) override { _data = data; }
    const std::any& data() const { return _data; }

private:
    std::any _data;
};

}  // namespace game
