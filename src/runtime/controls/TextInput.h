#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/controls/Control.h"
#include "runtime/controls/RestrictSet.h"
#include "runtime/controls/WrappedLines.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/text/TextField.h"

namespace rt {

// A one-line text box the player types into: a background skin, the text
// inside the padding (or the prompt while the text is empty), a caret and a
// selection while it has the focus.
//
// A tap focuses it ("focusIn") and puts the caret where it landed; a touch
// that begins anywhere else on the stage, leaving the stage or
// `clearFocus()` takes the focus away ("focusOut"). While focused, typed
// text arrives through TextInputMethod (SDL's text input, with the input
// method's composition shown at the caret) and the keys Backspace, Delete,
// Left, Right, Enter ("enter") and Ctrl+A (select all) act on it.
//
// Typed text keeps only the characters `restrict` accepts (no control
// characters or line breaks ever) and stops at `maxChars` characters (code
// points, not bytes; 0: no limit), replacing the selection. Text set by
// `setText` is taken as it is. "change" follows every change of the text.
// Indices count characters.
//
// The multi-line form (`setMultiline`) wraps its text to the inner width,
// starting at the top: typed line breaks and Enter break the line (Enter
// sends no "enter" then), the caret and a tap follow the wrapped lines.
class TextInput : public Control {
public:
    static constexpr const char* PASSWORD_CHARACTER = "*";

    TextInput();
    ~TextInput() override;

    std::string text() const;
    void setText(std::string_view text);
    // The number of characters.
    int length() const { return static_cast<int>(_chars.size()); }

    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt);
    bool isEditable() const { return _isEditable; }
    // A field that is not editable takes no focus (and loses it).
    void setIsEditable(bool value);
    int maxChars() const { return _maxChars; }
    void setMaxChars(int value);
    // nullopt: every character; otherwise the set in RestrictSet's form.
    std::optional<std::string> restrict() const;
    void setRestrict(std::optional<std::string> restrict);
    bool displayAsPassword() const { return _displayAsPassword; }
    bool multiline() const { return _multiline; }
    void setMultiline(bool value);
    void setDisplayAsPassword(bool value);

    // Looks.
    void setBackgroundSkin(DisplayObjectPtr skin);
    const DisplayObjectPtr& backgroundSkin() const { return _background; }
    void setPadding(double all);
    void setPadding(double top, double right, double bottom, double left);
    double paddingTop() const { return _paddingTop; }
    double paddingLeft() const { return _paddingLeft; }
    void setFontName(const std::string& name);
    void setFontSize(double size);
    void setColor(uint32_t rgb);
    void setPromptColor(uint32_t rgb);
    void setTextAlign(HAlign align);
    // The fields that show the text and the prompt.
    TextField& textField() { return *_textField; }
    TextField& promptField() { return *_promptField; }

    // Focus.
    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    // Selection: [begin, end), the caret at the end.
    int selectionBeginIndex() const { return _selectionBegin; }
    int selectionEndIndex() const { return _selectionEnd; }
    // Clamped to the text; the indices may come in either order.
    void selectRange(int beginIndex, int endIndex);
    void selectAll() { selectRange(0, length()); }

    // Typing, as the text input method delivers it (also for tests).
    void insertText(std::string_view utf8);
    void setComposition(std::string_view utf8, int cursor = 0, int length = 0);
    const std::string& composition() const { return _composition; }
    // The keys of a focused input; false when the key was not for it.
    bool handleKey(uint32_t keyCode, bool ctrlKey = false);

    // The caret's position in the input's coordinates (its left edge).
    Point caretPosition() const;

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    void draw() override;

private:
    bool accepts(char32_t c) const;
    void replaceSelection(const std::u32string& with);
    void deleteRange(int begin, int end);
    std::string displayText() const;
    double prefixWidth(int characters) const;
    int indexAt(double localX) const;
    // The multi-line form's measures over the shown characters.
    double measure(std::u32string_view chars) const;
    double lineHeight() const;
    int indexAt(const Point& local) const;
    void drawLines(double innerWidth, bool focused);
    void onTouch(const TouchEvent& event);
    void onStageTouch(const TouchEvent& event);
    void refreshView();

    std::u32string _chars;
    std::string _prompt;
    std::string _composition;
    bool _isEditable = true;
    int _maxChars = 0;
    std::optional<RestrictSet> _restrict;
    bool _displayAsPassword = false;
    bool _multiline = false;
    std::u32string _shown;  // the multi-line form: the characters shown, composition included
    std::vector<WrappedLine> _lines;
    int _selectionBegin = 0;
    int _selectionEnd = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;

    DisplayObjectPtr _background;
    std::shared_ptr<TextField> _textField;
    std::shared_ptr<TextField> _promptField;
    std::shared_ptr<Quad> _selectionQuad;
    std::shared_ptr<Quad> _caret;

    ScopedListener _touchListener;
    ScopedListener _keyListener;
    ScopedListener _stageTouchListener;
    ScopedListener _removedListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
