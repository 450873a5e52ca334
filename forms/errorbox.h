// The error box: a failure that escapes an event handler is shown to the player, and only the
// rest of that handler is skipped. Tests replace the modal box with a recorder.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace tarvo {

// The message as the box shows it: a full stop is added when the last character sorts after ".".
QString ErrorBoxText(const QString& message);

// Shows the modal box: caption "Tarvo!", a critical icon, one OK button.
void ShowErrorBox(QWidget* parent, const QString& message);

// Replaces the modal box (tests); an empty handler restores it. Returns the previous handler.
using ErrorBoxHandler = std::function<void(QWidget* parent, const QString& text)>;
ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler);

// Runs one event handler; an exception ends it there and goes to the error box. Returns false
// when the handler failed.
template <class Body>
bool RunGuarded(QWidget* parent, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(parent, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

}  // namespace tarvo
