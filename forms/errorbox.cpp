/*
 * Turns a failure's message into the text the player sees and hands it to the installed handler
 * or, with none set, to a modal message box.
 */
#include "forms/errorbox.h"

#include <QMessageBox>

#include "forms/messages.h"
#include "forms/version.h"

namespace tarvo {

namespace {

ErrorBoxHandler& Handler() {
    static ErrorBoxHandler handler;
    return handler;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
    // "Disk full" ends in a letter, which sorts after the full stop, so it gains one; "Disk full!"
    // stays as it is, since "!" sorts before.
    if (!message.isEmpty() && message.back() > QChar('.')) {
        return message + '.';
    }
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    const QString text = ErrorBoxText(ShownError(message));
    if (Handler()) {
        Handler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(Version::ProductName), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler) {
    ErrorBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace tarvo
