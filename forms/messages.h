// The game's messages in the player's language. The engine, the saved games and the audio keep
// their English texts; they are translated here, where the window shows them, keyed by that
// English.
#pragma once

#include <QString>
#include <string>

namespace tarvo {

class SheetError;

// A status-line message as the player reads it: a known English text in the loaded language,
// anything else as it came.
QString ShownMessage(const std::string& english);

// What a picture that cannot be used says, in the loaded language; the file is named once.
QString ShownSheetError(const SheetError& error);

// An error box's message in the loaded language: a tune that cannot be played, with its reason
// where the reason is one the game knows, and the records store's failures; anything else as it
// came.
QString ShownError(const QString& english);

}  // namespace tarvo
