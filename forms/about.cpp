#include "forms/about.h"

#include <QToolButton>

#include "forms/version.h"

namespace tarvo {

namespace {

// A generic sans-serif stands in for the Windows face the layout was drawn with.
QFont SansSerif(int pixelSize) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

// Laid out in the main window's pixels, like the main window itself, so it is not rescaled.
TfrmAbout::TfrmAbout(const QString& picturePath, QWidget* parent)
    : PictureDialog(picturePath, parent) {
    setFont(SansSerif(10));

    SpeedButton1->setText(tr("Ok"));
    SpeedButton1->setFont(SansSerif(11));
    // Yellow is meant for the picture's dark ground; on the plain face that a missing picture
    // leaves, the face's own ink reads.
    if (HasPicture()) {
        QPalette caption = SpeedButton1->palette();
        caption.setColor(QPalette::ButtonText, Qt::yellow);
        SpeedButton1->setPalette(caption);
    }

    setAccessibleName(tr("About Tarvo!"));
    // What the picture shows a sighted player, and the keys, which the board's first words
    // point to.
    //: %1 the version. The keys by the names this language's keyboard prints on them; G, B,
    //: R, C and S are letter keys and stay as they are.
    setAccessibleDescription(tr("Version %1, by the Tarvo! developers. Keys: arrows; Home, End, "
                                "with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, "
                                "a cell; Space presses; B, R, C, S read. Enter closes.")
                                 .arg(QString::fromLatin1(Version::Text)));
    Image1->setAccessibleName(tr("Tarvo! title picture"));
    //: What the picture shows; its words are drawn in English.
    Image1->setAccessibleDescription(
        tr("Balls of many colours under the title, and the words: "
           "Line up three or more of one colour."));

    Arrange(QSize(345, 215), QRect(0, 0, 345, 217), QRect(136, 182, 92, 20));
    FitCaption();
}

}  // namespace tarvo
