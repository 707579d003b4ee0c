/*
 * Gives one text field per engine the keyboard and turns what is typed into its text. Focus takes
 * the keyboard from the previous holder, OnFrame edits the holder's text, and OnLateFrame writes
 * the text, bullets or caret to the display.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/utf8.h"

namespace Tavrisk {
namespace {

constexpr float kCaretPeriod = 1;

/// The input that has an engine's keyboard.
struct KeyboardFocus {
    Ref<TextInput> input;
};

const Register<TextInput> types;

std::string Bullets(std::size_t count) {
    std::string bullets;
    for (std::size_t i = 0; i < count; ++i) bullets += "•";
    return bullets;
}

// Replays the typed characters in order, so a backspace also removes one typed just before it:
// "ab" with "\bc" becomes "ac". The limit counts characters, not bytes, and a text already beyond
// it is kept.
std::string Edited(std::string text, std::string_view typed, int limit) {
    for (std::size_t offset = 0; offset < typed.size();) {
        const std::size_t start = offset;
        const char32_t character = NextCharacter(typed, offset);
        const bool printable = character >= U' ' && character != kReplacementCharacter;
        if (character == U'\b') RemoveLastCharacter(text);
        if (printable && std::cmp_less(CountCharacters(text), limit)) text += typed.substr(start, offset - start);
    }
    return text;
}

}  // namespace

void TextInput::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onValueChanged(text);
}

Ref<TextInput> TextInput::Focused() { return PerEngine<KeyboardFocus>().input; }

void TextInput::Focus() {
    // This comes before the keyboard changes hands, because EndEdit does nothing for an input that
    // no longer holds it.
    if (const Ref<TextInput> other = Focused(); other && other != this) other->EndEdit();
    PerEngine<KeyboardFocus>().input = this;
}

void TextInput::EndEdit() {
    if (Focused() != this) return;
    // Released before the callback, so a handler that focuses an input keeps that choice.
    PerEngine<KeyboardFocus>().input = nullptr;
    onEndEdit(text);
}

void TextInput::OnFrame() {
    if (Focused() != this) return;
    SetText(Edited(text, Input::TypedText(), characterLimit));
    // Checked after the edit, so letters typed in the frame of the return key still reach
    // onEndEdit.
    if (Input::KeyPressed("return") || Input::KeyPressed("escape") || !IsUsable()) EndEdit();
}

void TextInput::OnLateFrame() {
    const bool focused = Focused() == this;
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!display) return;
    display->text = password ? Bullets(CountCharacters(text)) : text;
    if (focused) display->text += std::fmod(Clock::RealTime(), kCaretPeriod) < kCaretPeriod / 2 ? "|" : " ";
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // Unlike EndEdit, this lets the keyboard go without calling onEndEdit.
    if (Focused() == this) PerEngine<KeyboardFocus>().input = nullptr;
}

void TextInput::Describe(Type<TextInput>& type) {
    using T = TextInput;
    type.Base<Control>()
        .Fields<&T::text, &T::password, &T::characterLimit, &T::onValueChanged, &T::onEndEdit>()
        .Fields<&T::display, &T::placeholder>()
        .Operations<&T::SetText, &T::Focus, &T::EndEdit>();
}

}  // namespace Tavrisk
