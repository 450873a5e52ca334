// The game's words in the player's language: which translation the desktop's languages choose,
// what a damaged file costs, English exactly as it always was without one, and every shipped
// language whole, unclipped and, right to left, mirrored around a board that is not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <sstream>

#include "app/commandline.h"
#include "app/translations.h"
#include "forms/about.h"
#include "forms/clientarea.h"
#include "forms/counters.h"
#include "forms/gameover.h"
#include "forms/gamewords.h"
#include "forms/messages.h"
#include "forms/window_fixture.h"
#include "render/sheets.h"
#include "tests/support/recording.h"

namespace tarvo::testing {
namespace {

const QString Built = QStringLiteral(TARVO_BUILT_TRANSLATIONS);

// Every message the status line shows, in the game's own English.
const char* const Messages[] = {
    "Not selected sphere.",
    "This sphere is already selected.",
    "Here already occupy.",
    "This sphere not yet apear.",
    "There are not sphere.",
    "There are not way.",
    "New game started.",
    "Save impossible!",
    "Load impossible!",
    "Sorry.In this version this not avialable.",
    "Music is unavailable: no audio device.",
    "Music is unavailable: no soundfont.",
    "Music is unavailable: cannot open Dravvel_friends.mid.",
    "Sound output lost; playing silently until it returns.",
};

Translations Load(const QString& language) {
    return LoadTranslations(language, {Built}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QStringList MenuTexts(TfrmMain& form) {
    QStringList texts{form.Menu().mnuFile->title(), form.Menu().mnuOption->title()};
    for (const QMenu* menu : {form.Menu().mnuFile, form.Menu().mnuOption}) {
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
    }
    return texts << form.Menu().mnAbout->text();
}

std::string Help(const CommandLineWords& words = {}) {
    std::ostringstream out;
    std::ostringstream err;
    const std::string_view args[] = {"--help"};
    AnswerCommandLine(args, {"Tarvo!", "1"}, out, err, words);
    return out.str();
}

TEST(TranslationChoiceTest, TheDesktopsFirstLanguageTheGameHasWinsFallingBackByLanguage) {
    const QStringList shipped{"de", "fr", "pt_BR", "ru", "ar", "xx"};
    struct Case {
        QStringList ui;
        QString chosen;
    };
    const Case cases[] = {
        {{"de-DE", "de", "en-US"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"ja", "ru-RU"}, "ru"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-BR-x-private"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},  // pt_BR is another language's variant, not a fallback
        {{"en-GB", "de"}, ""},  // English first: the game's own words
        {{"C"}, ""},
        {{"sr@latin", "fr"}, "fr"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui.join(',').toStdString());
        EXPECT_EQ(ChooseLanguage(c.ui, shipped), c.chosen);
    }
    // A language the game has only as a whole language serves its variants.
    EXPECT_EQ(ChooseLanguage({"pt-BR"}, {"pt"}), "pt");
    EXPECT_EQ(ChooseLanguage({"es-MX"}, {"es"}), "es");
}

TEST(TranslationLoadTest, AMissingDamagedOrTruncatedFileKeepsEnglishAndSaysWhichAndWhy) {
    QFile real(Built + "/tarvo_de.qm");
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file
        std::string why;
    };
    const Case cases[] = {
        {"missing", QByteArray(), "no translation tarvo_de.qm in "},
        {"garbage", QByteArray("this is no translation file\n").repeated(40),
         "is damaged or no Qt translation file"},
        {"truncated", whole.left(whole.size() / 2), "is damaged or no Qt translation file"},
        {"empty", QByteArray(""), "is damaged or no Qt translation file"},
        {"a named pipe", QByteArray("fifo"), "cannot be read (not a regular file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("tarvo_de.qm");
        if (c.bytes == "fifo") {
            // Nothing ever writes to it: reading it would wait for ever.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!c.bytes.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const Translations loaded = LoadTranslations("de", {dir.path()}, dir.path());
        EXPECT_TRUE(loaded.language.isEmpty());
        EXPECT_EQ(loaded.game.translator, nullptr);
        ASSERT_EQ(loaded.problems.size(), 1u);
        const std::string& line = loaded.problems.front();
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
        EXPECT_NE(line.find(QFile::encodeName(c.bytes.isNull() ? dir.path() : path).toStdString()),
                  std::string::npos)
            << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // Installing nothing leaves every text the game's own.
        InstallTranslations(loaded);
        EXPECT_EQ(ShownMessage("There are not way."), "There are not way.");
    }
}

TEST(TranslationLoadTest, AShippedLanguageLoadsFromTheFirstFolderWithQtsOwnWordsBeside) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const Translations loaded = LoadTranslations(
        "pt_BR", {empty.path(), Built}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_EQ(loaded.language, "pt_BR");
    ASSERT_NE(loaded.game.translator, nullptr);
    EXPECT_TRUE(loaded.problems.empty());
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm")) {
        GTEST_SKIP() << "Qt's own translations (qt6-translations-l10n) are not installed";
    }
    ASSERT_NE(loaded.qt.translator, nullptr);
    EXPECT_NE(loaded.qt.translator->translate("QPlatformTheme", "Cancel"), QString());
}

TEST(TranslationLoadTest, TheHelpIsTheGamesOwnEnglishOrTheLanguagesWords) {
    const std::string english =
        "Usage: tarvo [--help | --version] [Qt options]\n"
        "A puzzle game: line up balls of one colour on a nine by nine board.\n"
        "The game itself takes no options.\n\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n\n"
        "Qt's standard options, such as -platform NAME, -display HOST:SCREEN and\n"
        "-style NAME, are passed on to Qt.\n";
    EXPECT_EQ(Help(), english);
    const Translations none;
    const auto say = [&](const Translations& t) {
        return [&t](const char* source) { return TranslateEarly(t, "tarvo::CommandLine", source); };
    };
    EXPECT_EQ(Help(say(none)), english);
    // Place markers are filled in one pass: an argument holding one stays as it is.
    EXPECT_EQ(CommandLineText({}, "tarvo: option '%1' for '%2'", {"-x%2", "y"}),
              "tarvo: option '-x%2' for 'y'");
    const Translations german = Load("de");
    const std::string help = Help(say(german));
    EXPECT_EQ(help.rfind("Aufruf: tarvo [--help | --version]", 0), 0u) << help;
    EXPECT_NE(help.find("--version  die Version zeigen"), std::string::npos) << help;
}

// With no translation loaded every text is the game's own English, odd spelling and all; the
// menus are held so by the window's own tests.
TEST_F(WindowTest, WithNoTranslationEveryTextIsTheGamesOwnEnglish) {
    TfrmMain& form = Started();
    for (const char* message : Messages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(ShownMessage(message), QString::fromLatin1(message));
        form.Host().ShowStatus(message);
        EXPECT_EQ(form.StatusText(), QString::fromLatin1(message));
    }
    EXPECT_EQ(ShownMessage("Music is unavailable: anything else."),
              "Music is unavailable: anything else.");
    const auto labels = CounterLabels();
    EXPECT_EQ(labels[0].name, "Score");
    EXPECT_EQ(labels[0].description, "Points won in this game");
    EXPECT_EQ(labels[1].name, "Lines");
    EXPECT_EQ(labels[1].description, "Lines of three or more balls removed in this game");
    EXPECT_EQ(ShownSheetError(SheetError("Cannot open file /a/b.bmp", "/a/b.bmp")),
              "Cannot open file /a/b.bmp");
    EXPECT_EQ(ShownSheetError(SheetError("Bitmap image is not valid", "/a/b.bmp")),
              "Bitmap image is not valid: /a/b.bmp");
    for (const QString& error : {
             QStringLiteral("Cannot open music file \"/m/a.mid\": not a MIDI file"),
             QStringLiteral("Cannot open music file \"/m/a.mid\": it plays 1500 notes within a "
                            "second, more than anyone can hear"),
             QStringLiteral("Cannot open music file \"/m/%2.mid\": larger than 4 MB"),
             QStringLiteral("Cannot open music file \"/m/a.mid\": Permission denied"),
             QStringLiteral("The records file was damaged"),
             QStringLiteral("Failed to set data for 'Name1'."),
             QStringLiteral("The records file /h/tarvo.conf is larger than 1 MB and is not a "
                            "records file of this game: it was left as it is."),
         }) {
        EXPECT_EQ(ShownError(error), error);
    }
    const TfrmAbout about(dir.filePath("none.bmp"), &form);
    EXPECT_EQ(about.SpeedButton1->text(), "Ok");
    const TfrmGameOver over(dir.filePath("none.bmp"), &form, 96.0);
    EXPECT_EQ(over.SpeedButton1->text(), "Game Over");
    EXPECT_EQ(about.windowTitle(), "Tarvo!");
    // The game's own messages fit the status bar in its face, so it draws them as it always
    // has; two of the sound output's notices never did, and are now shown whole, smaller.
    for (const char* message : Messages) {
        SCOPED_TRACE(message);
        const MessageFit fit = FitMessage(form.Status()->font(), StatusMessageRoom(), message);
        EXPECT_EQ(fit.text, QString::fromLatin1(message));
        const bool longNotice =
            std::string_view(message) == "Sound output lost; playing silently until it returns." ||
            std::string_view(message) == "Music is unavailable: cannot open Dravvel_friends.mid.";
        EXPECT_EQ(fit.pixelSize == form.Status()->font().pixelSize() && !fit.wrapped, !longNotice);
    }
}

// Each language translates every text (a context or a key that does not match would leave
// English), keeps the window at its size with the menu bar on one row, and shows every message
// whole.
TEST_F(WindowTest, EveryShippedLanguageTranslatesEveryTextAndShowsItWhole) {
    const QSize englishSize = Started().size();
    const QStringList english = MenuTexts(*form);
    form.reset();
    ASSERT_EQ(ShippedLanguages().size(), 6);
    for (const QString& language : ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Translations loaded = Load(language);
        ASSERT_EQ(loaded.language, language);
        InstallTranslations(loaded);
        TfrmMain& window = Started();
        EXPECT_EQ(window.size(), englishSize);
        const QStringList texts = MenuTexts(window);
        ASSERT_EQ(texts.size(), english.size());
        // What the window shows is the file's own translation: a cognate ("Options") may match
        // the English, a lookup under another context or key would not find one.
        const QTranslator& file = *loaded.game.translator;
        const auto translation = [&file](const char* context, const QString& english) {
            const QString text = file.translate(context, english.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << context << ": " << english.toStdString();
            return text;
        };
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i], translation("tarvo::TfrmMain", english[i]));
            EXPECT_TRUE(texts[i].contains('&')) << texts[i].toStdString();
        }
        // On one row: every title within the bar's first line.
        const QMenuBar* bar = window.menuBar();
        for (QAction* action : bar->actions()) {
            EXPECT_EQ(bar->actionGeometry(action).top(),
                      bar->actionGeometry(bar->actions()[0]).top());
        }
        for (const char* message : Messages) {
            SCOPED_TRACE(message);
            const QString shown = ShownMessage(message);
            EXPECT_EQ(shown, translation("tarvo::Messages", message));
            const MessageFit fit = FitMessage(window.Status()->font(), StatusMessageRoom(), shown);
            EXPECT_EQ(fit.text, shown) << "cut short";
        }
        // A tune refused: the path as it is, the reason in the language where the game knows it.
        EXPECT_EQ(ShownError("Cannot open music file \"/m/%2.mid\": not a MIDI file"),
                  translation("tarvo::Messages", "Cannot open music file \"%1\": %2")
                      .arg("/m/%2.mid", translation("tarvo::Messages", "not a MIDI file")));
        EXPECT_TRUE(ShownError("Cannot open music file \"/m/a.mid\": Permission denied")
                        .endsWith(": Permission denied"));
        // The records store's failures, with the file and the size where the language puts them.
        EXPECT_EQ(
            ShownError("The records file /h/t.conf is damaged: it was left as it is."),
            translation("tarvo::Messages", "The records file %1 is damaged: it was left as it is.")
                .arg("/h/t.conf"));
        EXPECT_EQ(ShownError("The records file /h/t.conf is larger than 1 MB and is not a records "
                             "file of this game: it was left as it is."),
                  translation("tarvo::Messages",
                              "The records file %1 is larger than %2 MB and is not a records file "
                              "of this game: it was left as it is.")
                      .arg("/h/t.conf", "1"));
        const auto labels = CounterLabels();
        EXPECT_EQ(labels[0].name, translation("tarvo::Counters", "Score"));
        EXPECT_EQ(
            labels[1].description,
            translation("tarvo::Counters", "Lines of three or more balls removed in this game"));
        {
            const TfrmAbout about(dir.filePath("none.bmp"), &window);
            const TfrmGameOver over(dir.filePath("none.bmp"), &window, 96.0);
            for (const QToolButton* button : {about.SpeedButton1, over.SpeedButton1}) {
                EXPECT_NE(button->text(), QString());
                EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                          button->width());
            }
            EXPECT_EQ(about.SpeedButton1->text(), translation("tarvo::TfrmAbout", "Ok"));
            EXPECT_EQ(over.SpeedButton1->text(), translation("tarvo::TfrmGameOver", "Game Over"));
        }
        form.reset();
    }
}

// A count takes the plural form its language gives it: Russian has three.
TEST(TranslationLoadTest, RussianCountsTakeTheirPluralForms) {
    const Translations russian = Load("ru");
    InstallTranslations(russian);
    const struct {
        int count;
        const char* noun;
    } cases[] = {{1, " нота "}, {3, " ноты "}, {5, " нот "}, {21, " нота "}, {1500, " нот "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const QString shown = ShownError(
            QStringLiteral("Cannot open music file \"/a.mid\": it plays %1 notes within a "
                           "second, more than anyone can hear")
                .arg(c.count));
        EXPECT_TRUE(shown.contains(QString::number(c.count) + QString::fromUtf8(c.noun)))
            << shown.toStdString();
    }
}

// The screen reader's words in each language: a colour agrees with "ball" and "line" as the
// language's genders want, and the counts take their plural forms (Russian has three).
TEST(TranslationLoadTest, TheScreenReadersWordsAgreeAndCountInEachLanguage) {
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game{outward, waiter};
    game.Score = 300;
    game.NextBalls[0] = {8, 0, 2};
    game.NextCount = 1;
    const struct {
        const char* language;
        int color;
        int length;
        unsigned points;
        const char* said;
    } cases[] = {
        {"de", 5, 3, 100,
         "Lila Kugel nach C9. Lila Reihe aus 3 Kugeln entfernt, A9 bis C9, 100 Punkte, "
         "Punktestand 300. Als Nächstes: grün I1."},
        {"fr", 2, 4, 200,
         "Boule verte en C9. Ligne verte de 4 boules retirée, de A9 à D9, 200 points, score 300. "
         "Suivantes : verte I1."},
        {"es", 1, 3, 100,
         "Bola roja a C9. Línea roja de 3 bolas retirada, de A9 a C9, 100 puntos, puntuación 300. "
         "Siguientes: verde I1."},
        {"pt_BR", 4, 3, 100,
         "Bola amarela para C9. Linha amarela de 3 bolas removida, de A9 a C9, 100 pontos, "
         "pontuação 300. Próximas: verde I1."},
        {"ru", 3, 3, 100,
         "Синий шар на C9. Синяя линия из 3 шаров убрана, от A9 до C9, 100 очков, счёт 300. "
         "Следующие: зелёный I1."},
        {"ru", 1, 5, 21,
         "Красный шар на C9. Красная линия из 5 шаров убрана, от A9 до E9, 21 очко, счёт 300. "
         "Следующие: зелёный I1."},
        {"ru", 9, 3, 2,
         "Жемчужный шар на C9. Жемчужная линия из 3 шаров убрана, от A9 до C9, 2 очка, "
         "счёт 300. Следующие: зелёный I1."},
        {"ar", 5, 3, 100,
         "الكرة البنفسجية إلى C9. أُزيل الخط البنفسجي (3 كرات)، من A9 إلى C9، 100 نقطة، النقاط "
         "300. القادمة: خضراء I1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Translations loaded = Load(c.language);
        InstallTranslations(loaded);
        TurnEvent step;
        step.Kind = TurnEventKind::Step;
        step.X = 2;
        step.Y = 8;
        step.Color = c.color;
        TurnEvent line = step;
        line.Kind = TurnEventKind::LineRemoved;
        line.X = 0;
        line.Dx = 1;
        line.Length = c.length;
        line.Points = c.points;
        const TurnEvent events[] = {step, line};
        EXPECT_EQ(TurnOutcome(events, game, {}, std::nullopt, {}), QString::fromUtf8(c.said));
    }
    // Loaded game: the count of balls in its plural form, the selected ball's gender.
    const Translations russian = Load("ru");
    InstallTranslations(russian);
    game.Board[0][0] = 7;
    game.Selected = true;
    game.SelX = 0;
    game.SelY = 0;
    EXPECT_EQ(LoadedWords(game), QString::fromUtf8("Игра загружена. Очки 300, линии 0, 1 шар. "
                                                   "Следующие: зелёный I1."));
    EXPECT_EQ(CellName(game, 0, 0), QString::fromUtf8("выбран оранжевый, A1"));
}

// Right to left the menus and the status bar mirror as Qt does, while the board, its sprites and
// the counters keep their places, pixel for pixel.
TEST_F(WindowTest, ARightToLeftLanguageMirrorsTheMenusButNotTheBoard) {
    const auto board = [this] {
        TfrmMain& window = Started();
        Game& game = window.GameState();
        game.Board[1][2] = 3;
        game.Board[7][4] = 5;
        game.NextBalls[0] = {6, 6, 2};
        game.NextCount = 1;
        game.Score = 1200;
        game.RunsRemoved = 12;
        window.Host().ComposeFrame(Depth::Full);
        const QImage shown = ShownClientArea(window);
        return shown.copy(0, 0, GameParams::ClientWidth, GameParams::StatusBarTop);
    };
    const QImage leftToRight = board();
    EXPECT_FALSE(leftToRight.isNull());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    {
        const Translations arabic = Load("ar");
        InstallTranslations(arabic);
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        const QImage rightToLeft = board();
        EXPECT_EQ(rightToLeft, leftToRight);
        const QMenuBar* bar = form->menuBar();
        EXPECT_GT(bar->actionGeometry(form->Menu().mnuFile->menuAction()).left(),
                  bar->actionGeometry(form->Menu().mnAbout).left());
        EXPECT_EQ(form->Status()->layoutDirection(), Qt::RightToLeft);
        form.reset();
        // The Game Over picture is wider than its dialog: its left part shows either way.
        QImage picture(537, 345, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.width() - 40; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        ASSERT_TRUE(picture.save(dir.filePath("gameover.bmp"), "BMP"));
        const TfrmGameOver over(dir.filePath("gameover.bmp"), nullptr, 96.0);
        EXPECT_EQ(over.layoutDirection(), Qt::RightToLeft);
        const QImage shown = over.Image1->grab().toImage();
        EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0));
        EXPECT_EQ(shown.pixel(shown.width() - 3, 2), qRgb(255, 0, 0));
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace tarvo::testing
