#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Check;
class Scale9Image;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

class MailListInfoVo;

// A row of the mail box: select box, sender, description, send time and the
// favourite star. Its data is a mail id of the list `type`. A tap on the
// row away from its box and star opens the mail in the reader.
class MailListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;

    // `operationFunc` is told of every tick or untick of the row's box; it may take a tick back.
    MailListItem(double width, uint32_t type, std::function<void(MailListInfoVo&)> operationFunc);

    void setType(uint32_t type) { _type = type; }
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;

    const std::shared_ptr<rt::Check>& selectBox() const { return _box; }
    const std::shared_ptr<rt::Check>& star() const { return _star; }
    const std::shared_ptr<engine::JTextField>& senderText() const { return _sender; }
    const std::shared_ptr<engine::JTextField>& descriptionText() const { return _description; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    // The name of the row's background image on show.
    const std::string& background() const { return _bgName; }

    void initUI() override;
    void dispose() override;

private:
    std::shared_ptr<MailListInfoVo> entry() const;
    bool onOwnControl() const;
    void showBackground(const std::string& name);
    void onBox();
    void onStar();

    double _width;
    uint32_t _type;
    std::function<void(MailListInfoVo&)> _operationFunc;
    UInt64 _mailId;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::string _bgName;
    std::shared_ptr<rt::Check> _box, _star;
    std::shared_ptr<engine::JTextField> _sender, _description, _time;
    rt::ScopedListener _boxListener, _starListener;
};

}  // namespace game
