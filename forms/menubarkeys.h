// The board's keys while a highlight is left on the menu bar. Moving right from the last menu
// leaves the highlight on About, a command of the bar with no menu to hold the keyboard, which
// goes back to the board; its keys then act on the highlight, as they would in a menu.
#pragma once

#include <QObject>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace tarvo {

class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    // Sees the board's keys before the board does.
    MenuBarKeys(QMenuBar& bar, QWidget& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Key(QKeyEvent* key);

    QMenuBar& bar_;
    QWidget& board_;
};

}  // namespace tarvo
