/*
 * Builds the Game Over dialog's fonts, colours, layout and accessible texts, with every measure
 * scaled from the layout's dpi to the screen's. The constructor's description names no score;
 * SetFinalScore replaces it with one that does.
 */
#include "forms/gameover.h"

#include <QToolButton>

namespace tarvo {

TfrmGameOver::TfrmGameOver(const QString& picturePath, QWidget* parent, std::optional<qreal> dpi)
    : PictureDialog(picturePath, parent) {
    // At 96 dpi the scale is 96 / 120 = 0.8, so s(47) is 37.6, rounded to 38 pixels; at 120 dpi
    // the numbers stand as written.
    const qreal scale = dpi.value_or(ScreenDpi(parent)) / LayoutDpi;
    const auto s = [scale](int v) { return qRound(v * scale); };
    const auto box = [&s](int x, int y, int w, int h) { return QRect(s(x), s(y), s(w), s(h)); };

    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(s(13));
    setFont(font);

    // A casual rounded face where the desktop has one, else a bold sans-serif.
    QFont big;
    big.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                     QStringLiteral("Comic Relief"), QStringLiteral("sans-serif")});
    big.setStyleHint(QFont::SansSerif);
    big.setBold(true);
    big.setPixelSize(s(47));
    SpeedButton1->setText(tr("Game Over"));
    // Set on the button itself, so the small font given to the dialog above does not reach the
    // caption.
    SpeedButton1->setFont(big);
    QPalette caption = SpeedButton1->palette();
    caption.setColor(QPalette::ButtonText, Qt::red);
    SpeedButton1->setPalette(caption);

    setAccessibleName(tr("Game Over"));
    setAccessibleDescription(tr("Enter starts a new game."));
    Image1->setAccessibleName(tr("Game Over picture"));

    Arrange(QSize(s(536), s(287)), box(0, 0, 537, 345), box(120, 112, 313, 65));
    FitCaption();
}

void TfrmGameOver::SetFinalScore(std::uint32_t score, std::int32_t lines) {
    // One sentence, as short as a sighted player's glance at the counters behind the box.
    setAccessibleDescription(
        tr("Final score %1, lines %2; Enter starts a new game.").arg(score).arg(lines));
}

}  // namespace tarvo
