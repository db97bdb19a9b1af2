#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}
namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ChatVo;
class HeroUnit;

// One chat line: the sender's portrait (half size) beside a speech bubble
// holding the sender, the text and the line's age. The player's own lines
// are mirrored, the portrait at the right; a line from another kingdom has
// the second bubble and the kingdom's portrait. Its data is a
// std::shared_ptr<ChatVo>. A tap on the portrait of a player's line calls
// the tap handler with the line.
class ChatItem : public engine::JOpenListItem {
public:
    static constexpr const char* PORTRAIT_NAME = "chatPortrait";
    static constexpr const char* BUBBLE = "s9_liaotianBg";
    static constexpr const char* OTHER_SERVER_BUBBLE = "s9_liaotianBg2";
    static constexpr const char* SYSTEM_PORTRAIT = "hero/npc.img";
    static constexpr double PORTRAIT_SCALE = 0.5;

    using TapHandler = std::function<void(const std::shared_ptr<ChatVo>&)>;

    explicit ChatItem(double width);
    ~ChatItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    // Back to another player's line: portrait at the left, bubble unmirrored at its least height.
    void clear() override;
    void dispose() override;
    void setTapHandler(TapHandler handler) { _onTap = std::move(handler); }

    std::shared_ptr<ChatVo> line() const;
    bool mirrored() const { return _mirrored; }
    bool otherServer() const { return _otherServer; }
    double minBubbleHeight() const { return _minHeight; }
    const std::shared_ptr<HeroUnit>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JButton>& portraitButton() const { return _portraitButton; }
    // The bubble on show (the second one for another kingdom's line).
    std::shared_ptr<rt::Scale9Image> bubble() const { return _otherServer ? _bubble2 : _bubble; }
    const std::shared_ptr<engine::JTextField>& lineText() const { return _text; }
    const std::shared_ptr<engine::JTextField>& ageText() const { return _time; }

private:
    void layout(bool mirrored, bool otherServer, double bubbleHeight);
    void onPortrait();
    double bubbleWidth() const;

    double _width;
    double _minHeight = 1;
    bool _mirrored = false;
    bool _otherServer = false;
    std::shared_ptr<HeroUnit> _portrait;
    std::shared_ptr<engine::JButton> _portraitButton;
    std::shared_ptr<rt::Scale9Image> _bubble, _bubble2;
    std::shared_ptr<engine::JTextField> _text, _time;
    rt::ScopedListener _tap;
    TapHandler _onTap;
};

}  // namespace game
