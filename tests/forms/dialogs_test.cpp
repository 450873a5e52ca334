// The About and Game Over dialogs: their layout, the picture at natural size, and every way to
// close them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "forms/about.h"
#include "forms/gameover.h"
#include "support/contrast.h"

namespace tarvo {
namespace {

// Every pixel tells where it came from, so a stretched or shifted picture shows.
QImage Fixture(QSize size) {
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Red and green repeat every 256 pixels, and blue tells the repeats apart. Columns 99
            // and 355 both have red 99, but blue differs by 64. The far corner (726, 357) of the
            // larger picture gives red 214, green 101 and blue 160, so no channel overflows.
            image.setPixel(x, y, qRgb(x % 256, y % 256, 64 * (x / 256) + 32 * (y / 256)));
        }
    }
    return image;
}

// The picture is 11 pixels wider than the 345 pixel dialog, so its right edge is cut off; a
// picture squeezed to fit would show different pixels.
const QSize kAboutSize(356, 215);
const QSize kGameOverSize(727, 358);

// The two pictures written where the dialogs read them.
class Pictures {
public:
    // A constructor cannot use ASSERT, which returns from the function, so failures are recorded
    // with EXPECT and the test goes on.
    Pictures() {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(Fixture(kAboutSize).save(About(), "BMP"));
        EXPECT_TRUE(Fixture(kGameOverSize).save(GameOver(), "BMP"));
    }
    QString About() const { return dir_.filePath(TfrmAbout::PictureFile); }
    QString GameOver() const { return dir_.filePath(TfrmGameOver::PictureFile); }
    // Only joins the name to the folder; the file need not exist, which the missing picture case
    // relies on.
    QString Path(const char* name) const { return dir_.filePath(name); }

private:
    // The folder and its files are deleted with this object, so each test declares its Pictures
    // before any dialog that reads from them.
    QTemporaryDir dir_;
};

using Factory = std::function<std::unique_ptr<PictureDialog>(const QString& path)>;

// One row per dialog class, so that the shared tests below run the same checks on both.
struct Kind {
    const char* name;
    QSize pictureSize;
    Factory make;
    // A pointer to a method, not a finished path, because the folder differs for each Pictures
    // object. A test calls it as (pictures.*kind.path)().
    QString (Pictures::*path)() const;
};

const Kind kKinds[] = {
    {"About", kAboutSize, [](const QString& path) { return std::make_unique<TfrmAbout>(path); },
     &Pictures::About},
    {"GameOver", kGameOverSize,
     [](const QString& path) { return std::make_unique<TfrmGameOver>(path); }, &Pictures::GameOver},
};

// The wait matters to tests that use windowHandle(), which is null until the widget has a native
// window.
void ShowAndWait(QWidget& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

TEST(AboutDialog, HasItsFixedSizeTitleAndButton) {
    const Pictures pictures;
    TfrmAbout about(pictures.About());
    EXPECT_TRUE(about.HasPicture());
    EXPECT_EQ(about.windowTitle(), "Tarvo!");
    EXPECT_EQ(about.size(), QSize(345, 215));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.SpeedButton1->text(), "Ok");
    EXPECT_EQ(about.SpeedButton1->geometry(), QRect(136, 182, 92, 20));
    EXPECT_TRUE(about.SpeedButton1->autoRaise());
    EXPECT_EQ(about.SpeedButton1->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
}

struct DpiCase {
    qreal dpi;
    QSize client;
    QRect button;
};

TEST(GameOverDialog, ScalesItsLayoutWithTheScreenButNotThePicture) {
    // The values are the 120 dpi layout times dpi / 120, each rounded by itself. At 96 dpi the
    // width 536 gives 428.8, so 429, and the button height 65 gives exactly 52.
    const DpiCase cases[] = {
        {120, QSize(536, 287), QRect(120, 112, 313, 65)},
        {96, QSize(429, 230), QRect(96, 90, 250, 52)},
        {144, QSize(643, 344), QRect(144, 134, 376, 78)},
        {192, QSize(858, 459), QRect(192, 179, 501, 104)},
    };
    const Pictures pictures;
    const QImage picture = Fixture(kGameOverSize);
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The resolution is passed in, so the result does not depend on the screen the test runs
        // on.
        TfrmGameOver over(pictures.GameOver(), nullptr, c.dpi);
        EXPECT_EQ(over.windowTitle(), "Tarvo!");
        EXPECT_EQ(over.size(), c.client);
        EXPECT_EQ(over.minimumSize(), over.maximumSize());
        EXPECT_EQ(over.SpeedButton1->text(), "Game Over");
        EXPECT_EQ(over.SpeedButton1->geometry(), c.button);

        const QFont font = over.SpeedButton1->font();
        EXPECT_TRUE(font.bold());
        EXPECT_LE(font.pixelSize(), qRound(47 * c.dpi / 120));
        // The font may shrink to make the caption fit, but not below two thirds of its nominal
        // size. At 96 dpi, 37.6 rounds to 38, and integer division makes the lower limit 25.
        EXPECT_GE(font.pixelSize(), qRound(47 * c.dpi / 120) * 2 / 3);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance("Game Over"), c.button.width());
        EXPECT_EQ(over.SpeedButton1->palette().color(QPalette::ButtonText), QColor(Qt::red));

        // The bottom-right pixel of the client area is the picture's pixel at that place.
        const QImage shown = over.grab().toImage();
        const QPoint corner(c.client.width() - 1, c.client.height() - 1);
        // At 192 dpi the client area is 858 by 459, larger than the 727 by 358 picture, so its
        // corner shows the window colour. In the other three cases the corner lies inside the
        // picture.
        if (corner.x() < picture.width() && corner.y() < picture.height()) {
            EXPECT_EQ(shown.pixel(corner), picture.pixel(corner));
        } else {
            EXPECT_EQ(shown.pixel(corner), over.palette().color(QPalette::Window).rgb());
        }
    }
}

TEST(PictureDialogs, ShowThePictureAtNaturalSizeFromTheTopLeft) {
    const Pictures pictures;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto dialog = kind.make((pictures.*kind.path)());
        const QImage picture = Fixture(kind.pictureSize);
        // grab() renders the widget into a pixmap, so the dialog need not be shown first.
        const QImage shown = dialog->grab().toImage();
        const QRect button = dialog->SpeedButton1->geometry();
        const int w = shown.width(), h = shown.height();
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1),
                               QPoint(w - 1, h - 1), QPoint(w / 3, h / 5)}) {
            // The button is drawn over the picture, so a point inside it could not be compared
            // with the picture's pixel.
            ASSERT_FALSE(button.contains(p));
            EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
        }
    }
}

TEST(PictureDialogs, EnterEscapeAndSpaceCloseButOtherKeysDoNot) {
    // Return and Enter are separate key codes in Qt, the second being the one on the keypad, so
    // each needs its own row.
    const struct {
        Qt::Key key;
        bool closes;
    } keys[] = {
        {Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, true},
        {Qt::Key_Space, true},  {Qt::Key_A, false},    {Qt::Key_Q, false},
        {Qt::Key_Tab, false},   {Qt::Key_F1, false},
    };
    const Pictures pictures;
    for (const Kind& kind : kKinds) {
        for (const auto& k : keys) {
            SCOPED_TRACE(::testing::Message() << kind.name << " key " << k.key);
            // A new dialog for each key, since a key that closes it leaves nothing for the next
            // one to act on.
            auto dialog = kind.make((pictures.*kind.path)());
            ShowAndWait(*dialog);
            // Through the window, as the window system delivers it.
            QTest::keyClick(dialog->windowHandle(), k.key);
            EXPECT_EQ(dialog->isVisible(), !k.closes);
        }
    }
}

TEST(PictureDialogs, AClickOnTheButtonClosesAndAClickOnThePictureDoesNot) {
    const Pictures pictures;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto dialog = kind.make((pictures.*kind.path)());
        ShowAndWait(*dialog);
        // The presses that must do nothing come first, because the last one hides the dialog.
        QTest::mouseClick(dialog->Image1, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(dialog->SpeedButton1, Qt::RightButton);
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(dialog->SpeedButton1, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        // The button ends the dialog as accepted, not merely hidden.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST(PictureDialogs, TheCloseBoxCloses) {
    const Pictures pictures;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto dialog = kind.make((pictures.*kind.path)());
        ShowAndWait(*dialog);
        // Closes the native window, not the widget, which takes the route of a window manager's
        // close button; true means that the dialog did not refuse.
        EXPECT_TRUE(dialog->windowHandle()->close());
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(PictureDialogs, APictureThatCannotBeReadIsNamedAndTheDialogStillCloses) {
    const Pictures pictures;
    {
        // The inner block matters: leaving it destroys the QFile, which flushes and closes it,
        // before a dialog reads the file.
        QFile text(pictures.Path("text.bmp"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    // Two separate failures: missing.bmp is never created, while text.bmp opens but does not
    // decode. The message must tell them apart and name the file.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {{"missing.bmp", "Cannot open file"}, {"text.bmp", "Bitmap image is not valid"}};
    for (const Kind& kind : kKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << kind.name << " " << c.file);
            auto dialog = kind.make(pictures.Path(c.file));
            EXPECT_FALSE(dialog->HasPicture());
            EXPECT_TRUE(dialog->Image1->text().contains(c.message));
            EXPECT_TRUE(dialog->Image1->text().contains(c.file));
            // The conversion to std::string makes this compare text; two const char pointers would
            // compare addresses.
            if (std::string(kind.name) == "About") {
                // The caption meant for the picture's dark ground must read on the plain face.
                EXPECT_GE(testing::ContrastRatio(
                              dialog->SpeedButton1->palette().color(QPalette::ButtonText),
                              dialog->palette().color(QPalette::Window)),
                          4.5);
            }
            // Even without a picture the dialog must open and its button must work, or the player
            // would be stuck in it.
            ShowAndWait(*dialog);
            QTest::mouseClick(dialog->SpeedButton1, Qt::LeftButton);
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

}  // namespace
}  // namespace tarvo
