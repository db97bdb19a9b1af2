/*
 * Keeps the text as code points with a half-open selection over them, and shows it through a text
 * field, a prompt field, a selection quad and a caret. Typing, deleting and Enter in a multi-line
 * input meet in `replaceSelection`, which changes the characters, moves the caret, refreshes the
 * view and reports the change last. `refreshView` only fills the fields and invalidates; sizes,
 * caret and selection band are worked out in `draw`, so measures rely on the field's text being up
 * to date. The focus itself is held by TextInputMethod, not here, and is taken and given up
 * through `setFocus` and `clearFocus`. Listeners may run arbitrary code, hence the checks after
 * each focus change.
 */
#include "runtime/controls/TextInput.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInputMethod.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/text/FontManager.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

constexpr uint32_t DEFAULT_PROMPT_COLOR = 0x999999;
constexpr uint32_t SELECTION_COLOR = 0x3399ff;
constexpr uint32_t KEY_A = 'A';

// `decode` reports in `n` how many bytes it took, and that alone moves the loop on. One element
// per code point is what makes indices count characters.
std::u32string decodeAll(std::string_view utf8) {
    std::u32string out;
    for (size_t at = 0, n = 0; at < utf8.size(); at += n) out.push_back(utf8::decode(utf8, at, n));
    return out;
}

std::string encodeAll(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) utf8::append(out, c);
    return out;
}

double finitePositive(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

// The fields never wrap or take touches by themselves: hits are answered by `hitTest` for the
// whole box, and wrapping is turned into explicit line breaks by `drawLines`.
TextInput::TextInput()
    : _textField(std::make_shared<TextField>(100, 20)),
      _promptField(std::make_shared<TextField>(100, 20, "", "Verdana", 12, DEFAULT_PROMPT_COLOR)),
      _selectionQuad(std::make_shared<Quad>(1, 1, SELECTION_COLOR)),
      _caret(std::make_shared<Quad>(1, 1, 0x000000)) {
    for (const auto& field : {_textField, _promptField}) {
        field->setHAlign(HAlign::Left);
        field->setVAlign(VAlign::Center);
        field->setWordWrap(false);
        field->setTouchable(false);
    }
    _selectionQuad->setAlpha(0.4);
    _selectionQuad->setVisible(false);
    _selectionQuad->setTouchable(false);
    _caret->setVisible(false);
    _caret->setTouchable(false);
    // Children are drawn in the order they are added, so the band lies under the text and the
    // caret above it. A background goes in at index 0, below them all.
    addChild(_selectionQuad);
    addChild(_textField);
    addChild(_promptField);
    addChild(_caret);
    _touchListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    _keyListener = addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
        if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) handleKey(key->keyCode(), key->ctrlKey());
    });
}

// TextInputMethod keeps a plain pointer to the focused input, which would dangle after this. No
// "focusOut" is sent from here.
TextInput::~TextInput() {
    if (hasFocus()) TextInputMethod::focusChanged(nullptr);
}

// --- text -------------------------------------------------------------------------

std::string TextInput::text() const {
    return encodeAll(_chars);
}

// Neither `restrict` nor `maxChars` is applied. Setting the text it already has sends no "change"
// and leaves the selection alone; a different text puts the caret at its end.
void TextInput::setText(std::string_view text) {
    std::u32string chars = decodeAll(text);
    _composition.clear();
    if (chars == _chars) return;
    _chars = std::move(chars);
    _selectionBegin = _selectionEnd = length();
    refreshView();
    dispatchSafely(ControlEvents::CHANGE);
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    refreshView();
}

void TextInput::setIsEditable(bool value) {
    _isEditable = value;
    if (!value) clearFocus();
}

// Negative limits become 0, which means no limit. Text already longer than a new limit is kept;
// only `insertText` looks at it.
void TextInput::setMaxChars(int value) {
    _maxChars = std::max(0, value);
}

std::optional<std::string> TextInput::restrict() const {
    if (!_restrict) return std::nullopt;
    return _restrict->source();
}

// Affects what is typed from now on; characters already in the text are not filtered again.
void TextInput::setRestrict(std::optional<std::string> restrict) {
    if (restrict)
        _restrict.emplace(*restrict);
    else
        _restrict.reset();
}

void TextInput::setMultiline(bool value) {
    _multiline = value;
    for (const auto& field : {_textField, _promptField})
        field->setVAlign(value ? VAlign::Top : VAlign::Center);
    refreshView();
}

void TextInput::setDisplayAsPassword(bool value) {
    _displayAsPassword = value;
    refreshView();
}

// --- looks ------------------------------------------------------------------------

void TextInput::setBackgroundSkin(DisplayObjectPtr skin) {
    // Setting the same skin again must stop here, or it would be taken off its parent and added
    // anew for nothing. The old skin is removed but not disposed.
    if (skin == _background) return;
    if (_background) _background->removeFromParent();
    _background = std::move(skin);
    if (_background) addChildAt(_background, 0);
    invalidate();
}

void TextInput::setPadding(double all) {
    setPadding(all, all, all, all);
}

// Negative and non-finite paddings count as 0, so the inner size computed in `draw` can't grow
// beyond the box or become NaN through them.
void TextInput::setPadding(double top, double right, double bottom, double left) {
    _paddingTop = finitePositive(top);
    _paddingRight = finitePositive(right);
    _paddingBottom = finitePositive(bottom);
    _paddingLeft = finitePositive(left);
    invalidate();
}

void TextInput::setFontName(const std::string& name) {
    _textField->setFontName(name);
    _promptField->setFontName(name);
    invalidate();
}

void TextInput::setFontSize(double size) {
    // A size that is zero, negative or not finite is ignored and the former one stays, which keeps
    // the line heights derived from it above zero.
    if (!(finitePositive(size) > 0)) return;
    _textField->setFontSize(size);
    _promptField->setFontSize(size);
    invalidate();
}

// The caret takes the text's colour. Nothing measured depends on it, so no new layout is
// requested.
void TextInput::setColor(uint32_t rgb) {
    _textField->setColor(rgb);
    _caret->setColor(rgb);
}

void TextInput::setPromptColor(uint32_t rgb) {
    _promptField->setColor(rgb);
}

void TextInput::setTextAlign(HAlign align) {
    _textField->setHAlign(align);
    _promptField->setHAlign(align);
    invalidate();
}

// --- focus ------------------------------------------------------------------------

bool TextInput::hasFocus() const {
    return TextInputMethod::focusedInput() == this;
}

void TextInput::setFocus() {
    if (!_isEditable || isDisposed() || hasFocus()) return;
    // Outlives nothing but tells whether the input still exists: once the object is gone the weak
    // pointer expires, and no member may be touched after that.
    std::weak_ptr<int> life = _life;
    if (TextInput* other = TextInputMethod::focusedInput()) {
        other->clearFocus();
        // Its focus-out listener may have taken this input away, or focused another.
        if (life.expired() || isDisposed() || TextInputMethod::focusedInput()) return;
    }
    // The focus is registered before the listeners are added and "focusIn" is sent, so `hasFocus`
    // is already true for whoever reacts. The event comes last because its listener may clear the
    // focus again or let go of the input.
    TextInputMethod::focusChanged(this);
    if (Stage* stage = this->stage())
        _stageTouchListener = stage->addEventListener(
            TouchEvent::TOUCH, [this](Event& e) { onStageTouch(static_cast<TouchEvent&>(e)); });
    _removedListener = addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [this](Event&) { clearFocus(); });
    TextInputMethod::areaChanged(getBounds(nullptr));
    refreshView();
    dispatchSafely(ControlEvents::FOCUS_IN);
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    // Giving up the focus first makes a nested `clearFocus` return at once, so "focusOut" is sent
    // once. An unfinished composition is dropped, not added to the text.
    TextInputMethod::focusChanged(nullptr);
    _stageTouchListener.reset();
    _removedListener.reset();
    _composition.clear();
    refreshView();
    dispatchSafely(ControlEvents::FOCUS_OUT);
}

// Watches the whole stage while focused. One new touch outside this input is enough; after
// `clearFocus` its listeners have run, so the loop must not go on.
void TextInput::onStageTouch(const TouchEvent& event) {
    for (const Touch* touch : event.getTouches(nullptr, TouchPhase::BEGAN))
        if (!touch->isTouching(this)) {
            clearFocus();
            return;
        }
}

void TextInput::onTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    const Touch* touch = tapEnded(event);
    if (!touch || !_isEditable) return;
    const Point at = touch->getLocation(this);
    // The index is found before `setFocus`, against the text as it was shown when tapped. If a
    // focus listener shortens the text meanwhile, `selectRange` clamps the index to the new
    // length.
    int index = _multiline ? indexAt(at) : indexAt(at.x);
    std::weak_ptr<int> life = _life;
    setFocus();
    if (life.expired() || !hasFocus()) return;
    selectRange(index, index);
}

// --- selection and editing --------------------------------------------------------

void TextInput::selectRange(int beginIndex, int endIndex) {
    beginIndex = std::clamp(beginIndex, 0, length());
    endIndex = std::clamp(endIndex, 0, length());
    if (beginIndex > endIndex) std::swap(beginIndex, endIndex);
    _selectionBegin = beginIndex;
    _selectionEnd = endIndex;
    invalidate();
}

bool TextInput::accepts(char32_t c) const {
    // In the multi-line form a line feed still has to pass the restrict set. Carriage returns and
    // tabs fail the test below in either form, so a pasted "\r\n" leaves just the line feed.
    if (c == U'\n' && _multiline) return !_restrict || _restrict->allows(c);
    // Control characters and line breaks never enter a one-line box.
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029) return false;
    return !_restrict || _restrict->allows(c);
}

void TextInput::insertText(std::string_view utf8) {
    if (!_isEditable || isDisposed()) return;
    _composition.clear();
    int selected = _selectionEnd - _selectionBegin;
    // The selected characters are about to go, so they count as free room: with a limit of 5, 5
    // characters and 2 of them selected, 5 - (5 - 2) = 2 may come in. Text set longer than the
    // limit gives a negative room, and nothing is accepted.
    int room = _maxChars > 0 ? _maxChars - (length() - selected) : INT_MAX;
    std::u32string accepted;
    for (size_t at = 0, n = 0; at < utf8.size() && static_cast<int>(accepted.size()) < room; at += n) {
        char32_t c = utf8::decode(utf8, at, n);
        // Broken bytes are dropped, not turned into characters.
        if (c == utf8::REPLACEMENT && n == 1 && static_cast<unsigned char>(utf8[at]) >= 0x80) continue;
        if (accepts(c)) accepted.push_back(c);
    }
    // With nothing to insert the selection stays and no "change" is sent, but the view is
    // refreshed because the composition just cleared may still be on display.
    if (accepted.empty()) {
        refreshView();
        return;
    }
    replaceSelection(accepted);
}

void TextInput::replaceSelection(const std::u32string& with) {
    _chars.replace(static_cast<size_t>(_selectionBegin), static_cast<size_t>(_selectionEnd - _selectionBegin),
                   with);
    // The caret lands behind the new characters: replacing [2, 5) by four characters puts it at 6.
    // Everything is settled before "change" goes out, so a listener sees the new text and caret.
    _selectionBegin = _selectionEnd = _selectionBegin + static_cast<int>(with.size());
    refreshView();
    dispatchSafely(ControlEvents::CHANGE);
}

void TextInput::deleteRange(int begin, int end) {
    _selectionBegin = begin;
    _selectionEnd = end;
    replaceSelection({});
}

// The cursor and length are not used; the caret is shown behind the whole composition. The
// composition is not part of the text, so no "change" follows.
void TextInput::setComposition(std::string_view utf8, int, int) {
    if (isDisposed()) return;
    // Kept as valid UTF-8 whatever the platform sent.
    _composition = encodeAll(decodeAll(utf8));
    refreshView();
}

// Backspace at the start and Delete at the end change nothing but still return true, as the key
// was meant for this input.
bool TextInput::handleKey(uint32_t keyCode, bool ctrlKey) {
    if (!hasFocus() || !_isEditable) return false;
    // While composing, the keys belong to the input method.
    if (!_composition.empty()) return false;
    bool selection = _selectionBegin < _selectionEnd;
    int caret = _selectionEnd;
    switch (keyCode) {
        case KeyCodes::BACKSPACE:
            if (selection)
                deleteRange(_selectionBegin, _selectionEnd);
            else if (caret > 0)
                deleteRange(caret - 1, caret);
            return true;
        case KeyCodes::DELETE:
            if (selection)
                deleteRange(_selectionBegin, _selectionEnd);
            else if (caret < length())
                deleteRange(caret, caret + 1);
            return true;
        case KeyCodes::LEFT:
            // With a selection, Left and Right only collapse it to that side. Otherwise the caret
            // moves by one, and `selectRange` clamps the -1 or length + 1 reached at the ends.
            caret = selection ? _selectionBegin : caret - 1;
            selectRange(caret, caret);
            return true;
        case KeyCodes::RIGHT:
            caret = selection ? _selectionEnd : caret + 1;
            selectRange(caret, caret);
            return true;
        case KeyCodes::ENTER:
            if (_multiline)
                insertText("\n");
            else
                dispatchSafely(ControlEvents::ENTER);
            return true;
        default:
            break;
    }
    if (ctrlKey && keyCode == KEY_A) {
        selectAll();
        return true;
    }
    return false;
}

// --- view -------------------------------------------------------------------------

std::string TextInput::displayText() const {
    std::u32string shown = _displayAsPassword ? std::u32string(_chars.size(), U'*') : _chars;
    std::u32string composing = decodeAll(_composition);
    if (_displayAsPassword) composing.assign(composing.size(), U'*');
    shown.insert(static_cast<size_t>(std::clamp(_selectionEnd, 0, static_cast<int>(shown.size()))),
                 composing);
    return encodeAll(shown);
}

void TextInput::refreshView() {
    _textField->setText(displayText());
    _promptField->setText(_prompt);
    invalidate();
}

// Measures what the field holds, stars and composition included, not `_chars`. `INT_MAX` is
// clamped to the length and so gives the full width.
double TextInput::prefixWidth(int characters) const {
    std::u32string shown = decodeAll(_textField->text());
    characters = std::clamp(characters, 0, static_cast<int>(shown.size()));
    return measure(std::u32string_view(shown).substr(0, static_cast<size_t>(characters)));
}

namespace {

// The left edge of the first character, in the input's coordinates.
double textStart(const TextField& field, double fullWidth) {
    double inner = field.width();
    double gutter = TextRenderer::GUTTER;
    // For a field at x 10, 100 wide, with text 40 wide: centred text starts at 40, as the gutter
    // cancels out, and right-aligned text at 70 less the gutter.
    switch (field.hAlign()) {
        case HAlign::Center:
            return field.x() + gutter + (inner - 2 * gutter - fullWidth) / 2;
        case HAlign::Right:
            return field.x() + inner - gutter - fullWidth;
        default:
            return field.x() + gutter;
    }
}

}  // namespace

Point TextInput::caretPosition() const {
    // Relies on the lines of the last `drawLines`; before the first one there are none and the
    // one-line measure below serves.
    if (_multiline && !_lines.empty()) {
        const int caret = _selectionEnd + static_cast<int>(decodeAll(_composition).size());
        const size_t line = lineOfIndex(_lines, caret);
        const WrappedLine& shown = _lines[line];
        const std::u32string_view all(_shown);
        const double start =
            textStart(*_textField, measure(all.substr(size_t(shown.begin), size_t(shown.end - shown.begin))));
        // The caret can stand on characters a line does not show, such as those left out at a
        // break, so it is held at the edge of the shown part.
        const int upTo = std::clamp(caret, shown.begin, shown.end);
        return {start + measure(all.substr(size_t(shown.begin), size_t(upTo - shown.begin))),
                _textField->y() + TextRenderer::GUTTER + double(line) * lineHeight()};
    }
    int composing = static_cast<int>(decodeAll(_composition).size());
    double full = prefixWidth(INT_MAX);
    double x = textStart(*_textField, full) + prefixWidth(_selectionEnd + composing);
    return {x, _textField->y()};
}

// Finds the nearest gap between characters, not the character hit. With gaps at 0, 10 and 20, a
// tap at 14 gives 1; at 15 the tie also gives 1, since a later gap must be strictly nearer.
int TextInput::indexAt(double localX) const {
    double full = prefixWidth(INT_MAX);
    double start = textStart(*_textField, full);
    int best = 0;
    double bestDistance = INFINITY;
    for (int i = 0; i <= length(); ++i) {
        double distance = std::abs(start + prefixWidth(i) - localX);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Measures with the font at its pixel size and scales back: size 12 at scale 2 uses the 24-pixel
// font, and 100 pixels become 50 units. Without a font the width is 0.
double TextInput::measure(std::u32string_view chars) const {
    double scale = TextField::contentScale();
    int pixels = static_cast<int>(std::lround(_textField->fontSize() * scale));
    Font* font = FontManager::getInstance().font(_textField->fontName(), pixels, _textField->bold());
    if (!font || !(scale > 0)) return 0;
    return font->measure(encodeAll(chars), _textField->kerning()) / scale;
}

double TextInput::lineHeight() const {
    double scale = TextField::contentScale();
    int pixels = static_cast<int>(std::lround(_textField->fontSize() * scale));
    Font* font = FontManager::getInstance().font(_textField->fontName(), pixels, _textField->bold());
    if (!font || !(scale > 0)) return _textField->fontSize() * 1.2;
    return font->height() / scale;
}

int TextInput::indexAt(const Point& local) const {
    if (_lines.empty()) return length();
    const double row = std::floor((local.y - _textField->y() - TextRenderer::GUTTER) / lineHeight());
    // Clamped while still a double, since converting a negative row to `size_t` is undefined. Taps
    // above the text pick the first line, those below it the last.
    const size_t line = size_t(std::clamp(row, 0.0, double(_lines.size() - 1)));
    const WrappedLine& shown = _lines[line];
    const std::u32string_view all(_shown);
    const double start =
        textStart(*_textField, measure(all.substr(size_t(shown.begin), size_t(shown.end - shown.begin))));
    int best = shown.begin;
    double bestDistance = INFINITY;
    for (int i = shown.begin; i <= shown.end; ++i) {
        double distance =
            std::abs(start + measure(all.substr(size_t(shown.begin), size_t(i - shown.begin))) - local.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // The composition is shown but not part of the text.
    return std::clamp(best, 0, length());
}

void TextInput::drawLines(double innerWidth, bool focused) {
    // `_shown` and `_lines` are kept for `caretPosition` and `indexAt`, so they must be renewed
    // before the caret is placed. The field's own text gets extra line breaks below, and its
    // indices no longer match.
    _shown = decodeAll(displayText());
    _lines = wrapLines(_shown, std::max(0.0, innerWidth - 2 * TextRenderer::GUTTER),
                       [this](std::u32string_view run) { return measure(run); });
    std::u32string wrapped;
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (i > 0) wrapped.push_back(U'\n');
        wrapped.append(_shown, size_t(_lines[i].begin), size_t(_lines[i].end - _lines[i].begin));
    }
    // The field draws the lines as they were broken here, so that the caret meets them.
    _textField->setWordWrap(false);
    _textField->setText(encodeAll(wrapped));
    _promptField->setWordWrap(true);
    const double line = lineHeight();
    bool selection = _selectionBegin < _selectionEnd;
    _caret->setVisible(focused && !selection);
    if (focused && !selection) {
        const Point at = caretPosition();
        _caret->readjustSize(1, line);
        _caret->setX(at.x);
        _caret->setY(at.y);
    }
    _selectionQuad->setVisible(focused && selection);
    if (focused && selection) {
        // One band over the lines the selection spans.
        const size_t first = lineOfIndex(_lines, _selectionBegin), last = lineOfIndex(_lines, _selectionEnd);
        // A selection from the second to the fourth line gives a band three lines high, starting
        // one line below the top, over the full inner width.
        const double top = _textField->y() + TextRenderer::GUTTER;
        _selectionQuad->readjustSize(std::max(1.0, innerWidth), double(last - first + 1) * line);
        _selectionQuad->setX(_textField->x());
        _selectionQuad->setY(top + double(first) * line);
    }
}

void TextInput::draw() {
    double width = explicitWidth(), height = explicitHeight();
    // Without an explicit size the background's counts; without a background it is 160 wide and
    // one line high plus gutters and padding.
    if (width <= 0) width = _background ? _background->width() : 160;
    if (height <= 0)
        height = _background
                     ? _background->height()
                     : _textField->fontSize() * 1.2 + 2 * TextRenderer::GUTTER + _paddingTop + _paddingBottom;
    if (_background) {
        _background->setX(0);
        _background->setY(0);
        _background->setWidth(width);
        _background->setHeight(height);
    }
    double innerWidth = std::max(0.0, width - _paddingLeft - _paddingRight);
    double innerHeight = std::max(0.0, height - _paddingTop - _paddingBottom);
    for (const auto& field : {_textField, _promptField}) {
        field->setX(_paddingLeft);
        field->setY(_paddingTop);
        field->setWidth(innerWidth);
        field->setHeight(innerHeight);
    }
    // The prompt gives way as soon as composing starts, though the text itself is still empty.
    bool showPrompt = _chars.empty() && _composition.empty();
    _promptField->setVisible(showPrompt);
    _textField->setVisible(!showPrompt);

    bool focused = hasFocus();
    if (_multiline) {
        drawLines(innerWidth, focused);
        setActualSize(width, height);
        return;
    }
    // The line is centred in the inner height: 40 high with font size 20 gives a line of 24,
    // starting 8 below the top padding. In a lower box it shrinks to fit.
    double lineHeight = std::min(innerHeight, _textField->fontSize() * 1.2);
    double lineTop = _paddingTop + (innerHeight - lineHeight) / 2;
    bool selection = _selectionBegin < _selectionEnd;
    _caret->setVisible(focused && !selection);
    if (focused && !selection) {
        _caret->readjustSize(1, lineHeight);
        _caret->setX(caretPosition().x);
        _caret->setY(lineTop);
    }
    _selectionQuad->setVisible(focused && selection);
    if (focused && selection) {
        // Both edges are measured from the start of the text; an edge pair closer than one unit
        // still shows a band one unit wide.
        double start = textStart(*_textField, prefixWidth(INT_MAX));
        double left = start + prefixWidth(_selectionBegin);
        double right = start + prefixWidth(_selectionEnd);
        _selectionQuad->readjustSize(std::max(1.0, right - left), lineHeight);
        _selectionQuad->setX(left);
        _selectionQuad->setY(lineTop);
    }
    setActualSize(width, height);
}

DisplayObject* TextInput::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // The actual size is set in `draw`, so a pending layout has to run before it is compared with
    // the point.
    if (isInvalid()) validate();
    return Rectangle{0, 0, actualWidth(), actualHeight()}.contains(localPoint) ? this : nullptr;
}

void TextInput::dispose() {
    if (isDisposed()) return;
    // Drops the focus without "focusOut", unlike `clearFocus`, and before the base class tears
    // down, so that no typed text reaches a disposed input.
    if (hasFocus()) TextInputMethod::focusChanged(nullptr);
    _touchListener.reset();
    _keyListener.reset();
    _stageTouchListener.reset();
    _removedListener.reset();
    Control::dispose();
    _background.reset();
}

}  // namespace rt
