#pragma once

#include <any>
#include <string>

#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/suspend/SuspendRender.h"

namespace game {

// The pop-over of a map object until its own panel is built: it carries the
// panel's class name as its id and keeps the data it was opened with.
class MapPopoverRender : public SuspendRender {
public:
    explicit MapPopoverRender(std::string name) { _suspendId = std::move(name); }

    void showRender(const std::any& data) override {
        SuspendRender::showRender(data);
        _data = data;
    }
    const std::any& data() const { return _data; }

private:
    std::any _data;
};

// The dialog of a map object until its own content is built, likewise.
class MapDialogRender : public AlertRender {
public:
    explicit MapDialogRender(std::string name) : AlertRender(std::move(name)) {}

    void showRender(const std::any& data) override { _data = data; }
    const std::any& data() const { return _data; }

private:
    std::any _data;
};

}  // namespace game
