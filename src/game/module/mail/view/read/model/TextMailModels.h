#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/module/mail/view/read/model/MailModel.h"

namespace engine {
class JImage;
class JOpenList;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}  // namespace rt

namespace game {

class MWarning;
class TitleRed;

// A line of text across the block, 30 in from its edges.
class TextMailModel : public MailModel {
public:
    static constexpr double INSET = 30;
    TextMailModel(double viewWidth, std::string dir = MID, bool left = true);
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;
    // The base step, the frame 30 taller, then the plain content.
    void textSteps(const MailBlockData* data);

    bool _left;
    std::shared_ptr<engine::JTextField> _text;
};

// A titled text, with an optional warning strip under it.
class TitleTxtMailModel : public TextMailModel {
public:
    using TextMailModel::TextMailModel;
    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<MWarning>& warningStrip() const { return _warning; }

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;

    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<MWarning> _warning;

private:
    static constexpr double PLATE_MARGIN = 8;
    static constexpr uint32_t TEXT_ON_PLATE = 0xF0E2C0;
    void putTextOnPlate();
    std::shared_ptr<rt::Scale9Image> _plate;
};

// A titled list of effect lines.
class SkillMailModel : public TitleTxtMailModel {
public:
    using TitleTxtMailModel::TitleTxtMailModel;
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }

protected:
    void fill(const MailBlockData* data) override;

private:
    std::shared_ptr<engine::JOpenList> _list;
};

// A picture with a line over it; 130 high until the picture has loaded.
class PicMailModel : public TextMailModel {
public:
    static constexpr double START_HEIGHT = 130;
    PicMailModel(double viewWidth, std::string dir = MID);
    const std::shared_ptr<engine::JImage>& picture() const { return _picture; }
    // The picture arrived: centred, the text on it, the block as high as it.
    void onPicture();

protected:
    void initilize() override;
    void fill(const MailBlockData* data) override;
    bool refills() const override { return true; }

private:
    std::shared_ptr<engine::JImage> _picture;
};

}  // namespace game
