#include "forms/gamewords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <vector>

#include "art/balls.h"

namespace tarvo {

using namespace GameParams;

namespace {

// The words' context in the translators' files.
class Words {
    Q_DECLARE_TR_FUNCTIONS(tarvo::Words)
};

// A colour in each of the phrases it takes part in. A translation agrees the colour with "ball"
// and "line" in gender and case within the phrase, which composing them would not allow.
struct ColorWords {
    const char* name;  // alone, naming a ball: "red, D5", "red D5"
    const char* ball;  // the ball, starting a sentence
    const char* line;  // a line of the colour, starting a sentence
};

constexpr ColorWords Colored[] = {
    {QT_TRANSLATE_NOOP("tarvo::Words", "red"), QT_TRANSLATE_NOOP("tarvo::Words", "Red ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Red line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "green"), QT_TRANSLATE_NOOP("tarvo::Words", "Green ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Green line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "blue"), QT_TRANSLATE_NOOP("tarvo::Words", "Blue ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Blue line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "yellow"), QT_TRANSLATE_NOOP("tarvo::Words", "Yellow ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Yellow line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "purple"), QT_TRANSLATE_NOOP("tarvo::Words", "Purple ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Purple line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "cyan"), QT_TRANSLATE_NOOP("tarvo::Words", "Cyan ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Cyan line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "orange"), QT_TRANSLATE_NOOP("tarvo::Words", "Orange ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Orange line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "pink"), QT_TRANSLATE_NOOP("tarvo::Words", "Pink ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Pink line")},
    {QT_TRANSLATE_NOOP("tarvo::Words", "pearl"), QT_TRANSLATE_NOOP("tarvo::Words", "Pearl ball"),
     QT_TRANSLATE_NOOP("tarvo::Words", "Pearl line")},
};

// The English words are the colours' own names, in the colours' order.
constexpr bool SameColors() {
    if (std::size(Colored) != BallKinds.size()) {
        return false;
    }
    for (std::size_t i = 0; i < BallKinds.size(); ++i) {
        if (std::string_view(Colored[i].name) != BallKinds[i].name) {
            return false;
        }
    }
    return true;
}
static_assert(SameColors());

const ColorWords* ColorWordsOf(int color) {
    return BallKindOf(color) != nullptr ? &Colored[color - 1] : nullptr;
}

QString Say(const char* text) {
    return QCoreApplication::translate("tarvo::Words", text);
}

QString BallPhrase(int color) {
    const ColorWords* words = ColorWordsOf(color);
    return words != nullptr ? Say(words->ball) : QString();
}

QString LinePhrase(int color) {
    const ColorWords* words = ColorWordsOf(color);
    return words != nullptr ? Say(words->line) : QString();
}

}  // namespace

QString ColorName(int color) {
    const ColorWords* words = ColorWordsOf(color);
    return words != nullptr ? Say(words->name) : QString();
}

QString CellPlace(int x, int y) {
    // Every keyboard has the letters A to I and the digits, so the place is one in every language.
    return QStringLiteral("%1%2").arg(QChar('A' + x)).arg(y + 1);
}

namespace {

// What the cell shows, without its place.
QString CellContent(const Game& game, int x, int y) {
    // In the order the frame draws them: announced balls cover the board and the marker.
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& next = game.NextBalls[i];
        if (next.X == x && next.Y == y) {
            //: A cell's content: a ball announced to land there next; %1 its colour, as "red".
            return Words::tr("announced %1").arg(ColorName(next.Color));
        }
    }
    const QString ball = ColorName(game.Board[x][y]);
    const bool selected = game.Selected && game.SelX == x && game.SelY == y;
    if (ball.isEmpty()) {
        //: A cell's content: the empty cell where a selected ball was.
        return selected ? Words::tr("selected empty")
                        //: A cell's content.
                        : Words::tr("empty");
    }
    // A colour names a ball: "ball" after it would be heard on every cell the cursor crosses.
    //: A cell's content: the selected ball; %1 its colour, as "red".
    return selected ? Words::tr("selected %1").arg(ball) : ball;
}

// "red D5": what a cell holds, then its place, in a list of such.
QString Placed(const QString& content, int x, int y) {
    //: One ball in a list: %1 the cell's content ("red", "announced blue"), %2 the cell ("D5").
    return Words::tr("%1 %2").arg(content, CellPlace(x, y));
}

// "red D5, blue A1, green I9": a word fewer than with "and", heard after every move.
QString BallList(const std::vector<TNextBall>& balls) {
    QStringList each;
    for (const TNextBall& ball : balls) {
        each << Placed(ColorName(ball.Color), ball.X, ball.Y);
    }
    return each.join(QStringLiteral(", "));
}

// The announced balls that stand on the board.
std::vector<TNextBall> AnnouncedBalls(const Game& game) {
    std::vector<TNextBall> balls;
    for (int i = 0; i < game.NextCount && i < BallsPerTurn; ++i) {
        if (Game::InBounds(game.NextBalls[i].X, game.NextBalls[i].Y)) {
            balls.push_back(game.NextBalls[i]);
        }
    }
    return balls;
}

bool SameBalls(std::span<const TNextBall> a, std::span<const TNextBall> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TNextBall& p, const TNextBall& q) {
                          return p.X == q.X && p.Y == q.Y && p.Color == q.Color;
                      });
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// "Red line of 4 removed, C3 to F3, 200 points".
QString LineWords(const TurnEvent& line) {
    const int last = line.Length - 1;
    //: How many points a line won, said after the line's cells.
    const QString points = Words::tr("%n points", nullptr, line.Points);
    //: A line removed: %1 the line as "Red line", %n its length in balls, %2 and %3 its first
    //: and last cells, %4 the points as "100 points".
    return Words::tr("%1 of %n removed, %2 to %3, %4", nullptr, line.Length)
        .arg(LinePhrase(line.Color), CellPlace(line.X, line.Y),
             CellPlace(line.X + last * line.Dx, line.Y + last * line.Dy), points);
}

// "Next: green B7, blue A1, red H3."
QString NextWords(const Game& game) {
    const std::vector<TNextBall> next = AnnouncedBalls(game);
    //: The balls that land after the next move: %1 a list as "green B7, blue A1, red H3".
    return next.empty() ? Words::tr("No balls announced.")
                        : Words::tr("Next: %1.").arg(BallList(next));
}

// The balls from (fromX, fromY) on by (dx, dy) to the board's edge, "red C5, announced blue F5",
// or "empty".
QString BallsWhere(const Game& game, int fromX, int fromY, int dx, int dy) {
    QStringList each;
    for (int x = fromX, y = fromY; Game::InBounds(x, y); x += dx, y += dy) {
        if (game.Board[x][y] != 0 || game.IsAnnouncedCell(x, y)) {
            each << Placed(CellContent(game, x, y), x, y);
        }
    }
    //: A row or a column with no ball.
    return each.isEmpty() ? Words::tr("empty", "row") : each.join(QStringLiteral(", "));
}

}  // namespace

QString CellName(const Game& game, int x, int y) {
    //: A cell's name: %1 what it shows ("empty", "red", "selected red"), %2 its place ("D5").
    return Words::tr("%1, %2").arg(CellContent(game, x, y), CellPlace(x, y));
}

QString GameSummary(const Game& game) {
    return Words::tr("Score %1, lines %2.").arg(game.Score).arg(game.RunsRemoved) +
           QLatin1Char(' ') + NextWords(game);
}

QString BoardWords(const Game& game) {
    QStringList said;
    for (int color = 1; color <= Colors; ++color) {
        QStringList places;
        for (int y = 0; y < Rows; ++y) {
            for (int x = 0; x < Cols; ++x) {
                if (game.Board[x][y] == color) {
                    places << CellPlace(x, y);
                }
            }
        }
        if (!places.isEmpty()) {
            //: The balls of one colour on the board: %1 the colour ("Red"), %2 their cells.
            said << Words::tr("%1: %2.").arg(Capitalised(ColorName(color)),
                                             places.join(QStringLiteral(", ")));
        }
    }
    if (said.isEmpty()) {
        said << Words::tr("No balls.");
    }
    if (game.Selected && Game::InBounds(game.SelX, game.SelY)) {
        //: The selected ball's cell, in the words of the whole board.
        said << Words::tr("Selected %1.").arg(CellPlace(game.SelX, game.SelY));
    }
    said << NextWords(game);
    return said.join(QLatin1Char(' '));
}

QString RowWords(const Game& game, int y) {
    //: %1 the row's number, %2 its balls as "red C5, announced blue F5", or "empty".
    return Words::tr("Row %1: %2.").arg(y + 1).arg(BallsWhere(game, 0, y, 1, 0));
}

QString ColumnWords(const Game& game, int x) {
    //: %1 the column's letter, %2 its balls as "red C5, announced blue F5", or "empty".
    return Words::tr("Column %1: %2.").arg(QChar('A' + x)).arg(BallsWhere(game, x, 0, 0, 1));
}

QString LoadedWords(const Game& game) {
    int balls = 0;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            balls += game.Board[x][y] != 0 ? 1 : 0;
        }
    }
    //: %n the balls on the board.
    return Words::tr("Game loaded. Score %1, lines %2, %n balls.", nullptr, balls)
               .arg(game.Score)
               .arg(game.RunsRemoved) +
           QLatin1Char(' ') + NextWords(game);
}

QString SavedWords(const QString& path) {
    const QFileInfo file(path);
    const QDir folder(file.absolutePath());
    // The folder's own name: a synthesiser reads a whole path out slash by slash.
    if (folder == QDir::home()) {
        return Words::tr("Saved as %1 in the home folder.").arg(file.fileName());
    }
    if (folder.isRoot()) {
        return Words::tr("Saved as %1 in the root folder.").arg(file.fileName());
    }
    //: %1 the file's name, %2 the folder's name.
    return Words::tr("Saved as %1 in %2.").arg(file.fileName(), folder.dirName());
}

QString BoardKeysHint() {
    //: Said once, as the board first has the focus. The letters are the keys themselves; About
    //: is the menu item that shows the About box.
    return Words::tr("B, R, C and S read the board; About lists the keys.");
}

bool DealsAGame(std::span<const TurnEvent> events) {
    for (const TurnEvent& event : events) {
        if (event.Kind == TurnEventKind::Step || event.Kind == TurnEventKind::GameOver) {
            return false;
        }
        if (event.Kind == TurnEventKind::NewGame) {
            return true;
        }
    }
    return false;
}

std::vector<TNextBall> Announced(const Game& game) {
    return AnnouncedBalls(game);
}

QString TurnOutcome(std::span<const TurnEvent> events, const Game& game,
                    const QStringList& messages, const std::optional<QPoint>& cursor,
                    std::span<const TNextBall> announced) {
    const TurnEvent* arrived = nullptr;  // the travelling ball's last step
    const TurnEvent* selected = nullptr;
    bool dropped = false;
    bool dealt = false;  // a new game, after which landed balls are its first deal
    bool over = false;   // the game ended, and no new one is dealt yet
    std::vector<TNextBall> landed;
    std::vector<TNextBall> deal;
    std::vector<const TurnEvent*> lines;
    for (const TurnEvent& event : events) {
        switch (event.Kind) {
            case TurnEventKind::Step:
                arrived = &event;
                break;
            case TurnEventKind::Selected:
                selected = &event;
                break;
            case TurnEventKind::Deselected:
                dropped = true;
                break;
            case TurnEventKind::Landed:
                (dealt ? deal : landed).push_back({event.X, event.Y, event.Color});
                break;
            case TurnEventKind::LineRemoved:
                lines.push_back(&event);
                break;
            case TurnEventKind::GameOver:
                over = true;
                break;
            case TurnEventKind::NewGame:
                dealt = true;
                over = false;
                break;
            default:
                break;
        }
    }

    QStringList said;
    if (arrived != nullptr) {
        // The player chose the ball and stands on the cell it went to: both were heard.
        said << (cursor && *cursor == QPoint(arrived->X, arrived->Y)
                     ? Words::tr("Moved.")
                     //: A ball moved: %1 the ball as "Red ball", %2 the cell it went to.
                     : Words::tr("%1 to %2.")
                           .arg(BallPhrase(arrived->Color), CellPlace(arrived->X, arrived->Y)));
        // Heard a move ago as the next balls; told again only where they landed elsewhere.
        if (!landed.empty() && !SameBalls(landed, announced)) {
            //: Where the announced balls landed: %1 a list as "green B7, blue A1, red H3".
            said << Words::tr("Landed: %1.").arg(BallList(landed));
        }
    } else if (selected != nullptr) {
        said << (cursor && *cursor == QPoint(selected->X, selected->Y)
                     ? Words::tr("Selected.")
                     //: %1 the ball as "Red ball", %2 its cell.
                     : Words::tr("%1 selected, %2.")
                           .arg(BallPhrase(selected->Color), CellPlace(selected->X, selected->Y)));
    } else if (dropped) {
        said << Words::tr("Selection dropped.");
    }
    if (!lines.empty()) {
        QStringList each;
        for (const TurnEvent* line : lines) {
            each << LineWords(*line);
        }
        //: %1 the lines removed, each as "Red line of 3 removed, A9 to C9, 100 points", %2 the
        //: new score.
        said << Words::tr("%1, score %2.")
                    .arg(each.join(QStringLiteral(". ")), QString::number(game.Score));
    }
    if (dealt) {
        // The status line's own message, in its words, so that it is not said twice.
        said << QCoreApplication::translate("tarvo::Messages", "New game started.");
        //: A new game's first balls: %1 a list as "green B7, blue A1, red H3".
        said << Words::tr("Balls: %1.").arg(BallList(deal));
    }
    if ((arrived != nullptr || dealt) && !over) {
        said << NextWords(game);
    }
    for (const QString& message : messages) {
        if (!message.isEmpty() && !said.contains(message)) {
            said << message;
        }
    }
    return said.join(QLatin1Char(' '));
}

}  // namespace tarvo
