#pragma once

#include "engine/ui/graphics.h"

namespace Tavrisk {

/// One line of a dialog.
struct Dialog {
    Sprite avatar;
    /// Set when the fighter speaks the line.
    Sprite mainCharAvatar;
    /// A plain text, a key of the JSON text table, or "DIALOG-Table-Entry". A ";" breaks the line.
    std::string text;

    /// The entry that "DIALOG-Table-Entry" names, in the selected language; any other text is itself.
    static std::string Translated(const std::string& text);

    void OnRead(Reader& reader) const;
    static void Describe(Type<Dialog>& type);
};

/// A dialog: its lines, its speaker's picture, and what follows it.
struct DialogHandler {
    Sprite defaultAvatar;
    std::vector<Dialog> dialogs;
    SceneEvent onCompleted;

    static void Describe(Type<DialogHandler>& type);
};

}  // namespace Tavrisk
