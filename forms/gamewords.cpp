#include "forms/gamewords.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "art/balls.h"

namespace tarvo {

using namespace GameParams;

QString ColorName(int color) {
    const BallKind* kind = BallKindOf(color);
    if (kind == nullptr) {
        return {};
    }
    return QString::fromLatin1(kind->name.data(), static_cast<qsizetype>(kind->name.size()));
}

QString CellPlace(int x, int y) {
    return QStringLiteral("%1%2").arg(QChar('A' + x)).arg(y + 1);
}

namespace {

// What the cell shows, without its place.
QString CellContent(const Game& game, int x, int y) {
    // In the order the frame draws them: announced balls cover the board and the marker.
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& next = game.NextBalls[i];
        if (next.X == x && next.Y == y) {
            return QStringLiteral("announced %1").arg(ColorName(next.Color));
        }
    }
    const QString ball = ColorName(game.Board[x][y]);
    const bool selected = game.Selected && game.SelX == x && game.SelY == y;
    if (ball.isEmpty()) {
        return selected ? QStringLiteral("selected empty") : QStringLiteral("empty");
    }
    // A colour names a ball: "ball" after it would be heard on every cell the cursor crosses.
    return selected ? QStringLiteral("selected %1").arg(ball) : ball;
}

// "red D5, blue A1, green I9": a word fewer than with "and", heard after every move.
QString BallList(const std::vector<TNextBall>& balls) {
    QStringList each;
    for (const TNextBall& ball : balls) {
        each << QStringLiteral("%1 %2").arg(ColorName(ball.Color), CellPlace(ball.X, ball.Y));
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
    return QStringLiteral("%1 line of %2 removed, %3 to %4, %5 points")
        .arg(Capitalised(ColorName(line.Color)))
        .arg(line.Length)
        .arg(CellPlace(line.X, line.Y), CellPlace(line.X + last * line.Dx, line.Y + last * line.Dy))
        .arg(line.Points);
}

// "Next: green B7, blue A1, red H3."
QString NextWords(const Game& game) {
    const std::vector<TNextBall> next = AnnouncedBalls(game);
    return next.empty() ? QStringLiteral("No balls announced.")
                        : QStringLiteral("Next: ") + BallList(next) + QStringLiteral(".");
}

// The balls from (fromX, fromY) on by (dx, dy) to the board's edge, "red C5, announced blue F5",
// or "empty".
QString BallsWhere(const Game& game, int fromX, int fromY, int dx, int dy) {
    QStringList each;
    for (int x = fromX, y = fromY; Game::InBounds(x, y); x += dx, y += dy) {
        if (game.Board[x][y] != 0 || game.IsAnnouncedCell(x, y)) {
            each << CellContent(game, x, y) + QLatin1Char(' ') + CellPlace(x, y);
        }
    }
    return each.isEmpty() ? QStringLiteral("empty") : each.join(QStringLiteral(", "));
}

}  // namespace

QString CellName(const Game& game, int x, int y) {
    return CellContent(game, x, y) + QStringLiteral(", ") + CellPlace(x, y);
}

QString GameSummary(const Game& game) {
    return QStringLiteral("Score %1, lines %2. ").arg(game.Score).arg(game.RunsRemoved) +
           NextWords(game);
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
            said << QStringLiteral("%1: %2.").arg(Capitalised(ColorName(color)),
                                                  places.join(QStringLiteral(", ")));
        }
    }
    if (said.isEmpty()) {
        said << QStringLiteral("No balls.");
    }
    if (game.Selected && Game::InBounds(game.SelX, game.SelY)) {
        said << QStringLiteral("Selected %1.").arg(CellPlace(game.SelX, game.SelY));
    }
    said << NextWords(game);
    return said.join(QLatin1Char(' '));
}

QString RowWords(const Game& game, int y) {
    return QStringLiteral("Row %1: %2.").arg(y + 1).arg(BallsWhere(game, 0, y, 1, 0));
}

QString ColumnWords(const Game& game, int x) {
    return QStringLiteral("Column %1: %2.").arg(QChar('A' + x)).arg(BallsWhere(game, x, 0, 0, 1));
}

QString LoadedWords(const Game& game) {
    int balls = 0;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            balls += game.Board[x][y] != 0 ? 1 : 0;
        }
    }
    return QStringLiteral("Game loaded. Score %1, lines %2, %3 balls. ")
               .arg(game.Score)
               .arg(game.RunsRemoved)
               .arg(balls) +
           NextWords(game);
}

QString SavedWords(const QString& path) {
    const QFileInfo file(path);
    const QDir folder(file.absolutePath());
    // The folder's own name: a synthesiser reads a whole path out slash by slash.
    if (folder == QDir::home()) {
        return QStringLiteral("Saved as %1 in the home folder.").arg(file.fileName());
    }
    if (folder.isRoot()) {
        return QStringLiteral("Saved as %1 in the root folder.").arg(file.fileName());
    }
    return QStringLiteral("Saved as %1 in %2.").arg(file.fileName(), folder.dirName());
}

QString BoardKeysHint() {
    return QStringLiteral("B, R, C and S read the board; About lists the keys.");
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
                     ? QStringLiteral("Moved.")
                     : QStringLiteral("%1 ball to %2.")
                           .arg(Capitalised(ColorName(arrived->Color)),
                                CellPlace(arrived->X, arrived->Y)));
        // Heard a move ago as the next balls; told again only where they landed elsewhere.
        if (!landed.empty() && !SameBalls(landed, announced)) {
            said << QStringLiteral("Landed: %1.").arg(BallList(landed));
        }
    } else if (selected != nullptr) {
        said << (cursor && *cursor == QPoint(selected->X, selected->Y)
                     ? QStringLiteral("Selected.")
                     : QStringLiteral("%1 ball selected, %2.")
                           .arg(Capitalised(ColorName(selected->Color)),
                                CellPlace(selected->X, selected->Y)));
    } else if (dropped) {
        said << QStringLiteral("Selection dropped.");
    }
    if (!lines.empty()) {
        QStringList each;
        for (const TurnEvent* line : lines) {
            each << LineWords(*line);
        }
        said << each.join(QStringLiteral(". ")) + QStringLiteral(", score %1.").arg(game.Score);
    }
    if (dealt) {
        const QString started = QStringLiteral("New game started.");
        said << started << QStringLiteral("Balls: %1.").arg(BallList(deal));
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
