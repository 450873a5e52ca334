/*
 * Builds expected pictures from the asset folder and searches a capture for them by brute force.
 * The two frame functions crop one freshly composed frame at different heights, while the About
 * picture is loaded straight from its bitmap. Each comes out as RGB32, and a null result makes the
 * search report nothing.
 */
#include "install/pictures.h"

#include "forms/about.h"
#include "render/frame.h"
#include "support/recording.h"

namespace tarvo::testing {

namespace {

// What the About dialog shows of its picture: its width, and the top of its Ok button.
constexpr int AboutShownWidth = 345;
constexpr int AboutButtonTop = 182;

QImage ComposedFrame(const QDir& assets) {
    // A new game for each call, with no move made on it, so the frame shows the state before play.
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game(outward, waiter);
    Renderer renderer(game);
    renderer.SetUpSheets(assets);
    renderer.ComposeFrame(Depth::Full);
    return renderer.Frame().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage FirstFrameStrip(const QDir& assets) {
    return ComposedFrame(assets).copy(0, 0, GameParams::ClientWidth, GameParams::BoardTop);
}

QImage FrameBeforeTheDeal(const QDir& assets) {
    // The status bar covers the rest.
    return ComposedFrame(assets).copy(0, 0, GameParams::ClientWidth, GameParams::StatusBarTop);
}

QImage AboutPictureAboveButton(const QDir& assets) {
    const QImage picture = Renderer::LoadBitmap(
        assets.filePath(QString::fromLatin1(TfrmAbout::PictureFile)), QSize(1, 1));
    // QImage::copy pads an area beyond the image with blank pixels, which would then be searched
    // for as if real.
    if (picture.width() < AboutShownWidth || picture.height() < AboutButtonTop) {
        return {};
    }
    return picture.copy(0, 0, AboutShownWidth, AboutButtonTop)
        .convertToFormat(QImage::Format_RGB32);
}

// Tries places row by row from the top left, so the topmost match wins, then the leftmost.
std::optional<QPoint> Find(const QImage& haystackImage, const QImage& needleImage,
                           const QRect& covered, double minShown) {
    const QImage haystack = haystackImage.convertToFormat(QImage::Format_RGB32);
    const QImage needle = needleImage.convertToFormat(QImage::Format_RGB32);
    // An empty needle would otherwise match at once, with zero pixels compared out of zero.
    if (needle.isNull()) {
        return std::nullopt;
    }
    // Only the colour: a capture may carry any alpha.
    const auto same = [](QRgb a, QRgb b) { return ((a ^ b) & 0xffffffu) == 0; };
    const double area = static_cast<double>(needle.width()) * needle.height();
    for (int top = 0; top + needle.height() <= haystack.height(); ++top) {
        for (int left = 0; left + needle.width() <= haystack.width(); ++left) {
            // Into needle coordinates: covered starting at x 100 with left at 80 hides needle
            // columns from 20 on.
            const QRect hidden = covered.translated(-left, -top);
            bool match = true;
            long compared = 0;
            for (int y = 0; match && y < needle.height(); ++y) {
                const auto* want = reinterpret_cast<const QRgb*>(needle.constScanLine(y));
                const auto* have =
                    reinterpret_cast<const QRgb*>(haystack.constScanLine(top + y)) + left;
                for (int x = 0; match && x < needle.width(); ++x) {
                    if (!hidden.contains(x, y)) {
                        match = same(have[x], want[x]);
                        ++compared;
                    }
                }
            }
            // A wholly covered place has no mismatch either, so the count decides: at 0.1, a 200 x
            // 100 needle needs 2000 compared pixels.
            if (match && compared >= minShown * area) {
                return QPoint(left, top);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tarvo::testing
