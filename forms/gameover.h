// The Game Over dialog: a picture with a large "Game Over" button, shown when a game ends.
#pragma once

#include <cstdint>
#include <optional>

#include "art/assetfiles.h"
#include "forms/picturedialog.h"

namespace tarvo {

class TfrmGameOver : public PictureDialog {
    Q_OBJECT

public:
    // The layout and fonts are drawn for 120 dots per inch and scaled to dpi (the screen's by
    // default); the picture keeps its size.
    explicit TfrmGameOver(const QString& picturePath, QWidget* parent = nullptr,
                          std::optional<qreal> dpi = std::nullopt);

    // Tells a screen reader the final score, which a sighted player reads behind the box.
    void SetFinalScore(std::uint32_t score, std::int32_t lines);

    static constexpr qreal LayoutDpi = 120.0;
    static constexpr const char* PictureFile = GameOverFile;
};

}  // namespace tarvo
