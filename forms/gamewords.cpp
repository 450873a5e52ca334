#include "forms/gamewords.h"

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
            return QStringLiteral("announced %1 ball").arg(ColorName(next.Color));
        }
    }
    const QString ball = ColorName(game.Board[x][y]);
    const bool selected = game.Selected && game.SelX == x && game.SelY == y;
    if (ball.isEmpty()) {
        return selected ? QStringLiteral("selected empty") : QStringLiteral("empty");
    }
    return (selected ? QStringLiteral("selected %1 ball") : QStringLiteral("%1 ball")).arg(ball);
}

// "red D5, blue A1 and green I9".
QString BallList(const std::vector<TNextBall>& balls) {
    QStringList each;
    for (const TNextBall& ball : balls) {
        each << QStringLiteral("%1 %2").arg(ColorName(ball.Color), CellPlace(ball.X, ball.Y));
    }
    if (each.size() < 2) {
        return each.join(QString());
    }
    const QString last = each.takeLast();
    return each.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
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

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// "Line of 4 removed: C3 to F3."
QString LineWords(const TurnEvent& line) {
    const int last = line.Length - 1;
    return QStringLiteral("Line of %1 removed: %2 to %3.")
        .arg(line.Length)
        .arg(CellPlace(line.X, line.Y),
             CellPlace(line.X + last * line.Dx, line.Y + last * line.Dy));
}

}  // namespace

QString CellName(const Game& game, int x, int y) {
    return CellContent(game, x, y) + QStringLiteral(", ") + CellPlace(x, y);
}

QString GameSummary(const Game& game) {
    QString text = QStringLiteral("Score %1, lines %2.").arg(game.Score).arg(game.RunsRemoved);
    const std::vector<TNextBall> next = AnnouncedBalls(game);
    if (next.empty()) {
        return text + QStringLiteral(" No balls announced.");
    }
    return text + QStringLiteral(" Next: ") + BallList(next) + QStringLiteral(".");
}

QString TurnOutcome(std::span<const TurnEvent> events, const Game& game,
                    const QStringList& messages, const std::optional<QPoint>& cursor) {
    const TurnEvent* arrived = nullptr;  // the travelling ball's last step
    const TurnEvent* selected = nullptr;
    bool dropped = false;
    std::vector<TNextBall> landed;
    std::vector<const TurnEvent*> lines;
    std::uint64_t points = 0;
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
                landed.push_back({event.X, event.Y, event.Color});
                break;
            case TurnEventKind::LineRemoved:
                lines.push_back(&event);
                points += event.Points;
                break;
            default:
                break;
        }
    }
    const auto atCursor = [&cursor](const TurnEvent& event) {
        return cursor && *cursor == QPoint(event.X, event.Y);
    };

    QStringList said;
    if (arrived != nullptr) {
        said << (atCursor(*arrived) ? QStringLiteral("Moved.")
                                    : QStringLiteral("%1 ball to %2.")
                                          .arg(Capitalised(ColorName(arrived->Color)),
                                               CellPlace(arrived->X, arrived->Y)));
        // The first deal of a new game lands balls too, with no ball moved.
        if (!landed.empty()) {
            said << QStringLiteral("Landed: %1.").arg(BallList(landed));
        }
    } else if (selected != nullptr) {
        if (!atCursor(*selected)) {
            said << QStringLiteral("%1 ball selected, %2.")
                        .arg(Capitalised(ColorName(selected->Color)),
                             CellPlace(selected->X, selected->Y));
        }
    } else if (dropped) {
        said << QStringLiteral("Selection dropped.");
    }
    for (const TurnEvent* line : lines) {
        said << LineWords(*line);
    }
    if (!lines.empty()) {
        said << QStringLiteral("%1 points, score %2.").arg(points).arg(game.Score);
    }
    for (const QString& message : messages) {
        if (!message.isEmpty() && !said.contains(message)) {
            said << message;
        }
    }
    return said.join(QLatin1Char(' '));
}

}  // namespace tarvo
