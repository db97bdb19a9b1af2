#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace engine {
class JTextField;
}

namespace game {

// The information dialog: a title on the ribbon and an HTML message below
// the top line. Its parameters: "title" and "message" (keys of the names
// table, or the texts themselves when "noDataBaseName" is present),
// "renderWidth" and "renderHeight".
class JInfoSuspender : public AlertDefaultRender {
public:
    // Shows a help page (a row of `helpInfomation`, `HelpInfomationType`) at 540 by 780.
    static void showHelp(uint32_t page);

    void showRender(const std::any& data) override;
    void dispose() override;

    const std::string& titleText() const { return _titleText; }
    const std::string& messageText() const { return _messageText; }
    const std::shared_ptr<engine::JTextField>& messageField() const { return _messageField; }

private:
    std::string _titleText;
    std::string _messageText;
    std::shared_ptr<engine::JTextField> _messageField;
};

}  // namespace game
