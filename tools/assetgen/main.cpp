// tarvo-assetgen: writes every picture, sound and the tune the game reads into one folder, and
// optionally a contact sheet of them all. Output depends only on this code and the DejaVu fonts.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "art/assetfiles.h"
#include "contact.h"
#include "files.h"
#include "music.h"
#include "pictures.h"
#include "sounds.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tarvo-assetgen <outdir> [--contact-sheet <file.png>]\n");
    return 2;
}

bool Save(const std::string& path, const assetgen::Bytes& bytes) {
    if (!assetgen::WriteFile(path, bytes)) {
        std::fprintf(stderr, "tarvo-assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Quality 0 is zlib's strongest compression. For the icons, with their alpha, and the contact
// sheet.
bool SavePng(const QImage& image, const std::string& path) {
    if (!image.save(QString::fromStdString(path), "PNG", 0)) {
        std::fprintf(stderr, "tarvo-assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The pictures for dense screens, which the game decodes at every start.
bool SaveDensePng(const QImage& image, const std::string& path) {
    const assetgen::Bytes png = assetgen::EncodePngRgb(image);
    if (png.empty()) {
        std::fprintf(stderr, "tarvo-assetgen: cannot encode %s\n", path.c_str());
        return false;
    }
    return Save(path, png);
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, contactPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc) {
            contactPath = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && outDir.empty()) {
            outDir = arg;
        } else {
            return Usage();
        }
    }
    if (outDir.empty()) {
        return Usage();
    }
    // Drawing needs no display; fonts need the application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (!assetgen::LoadFonts()) {
        std::fprintf(stderr, "tarvo-assetgen: DejaVu fonts not found in %s\n", TARVO_FONT_DIR);
        return 1;
    }
    if (!QDir().mkpath(QString::fromStdString(outDir))) {
        std::fprintf(stderr, "tarvo-assetgen: cannot create %s\n", outDir.c_str());
        return 1;
    }
    const std::string dir = outDir + "/";

    // Every picture at 1x as the bitmap the game's format asks for and, for high-density
    // screens, at 2x and 3x beside it as PNG files (RGB, no alpha), a tenth of the size or less;
    // the contact sheet shows the 2x set.
    assetgen::AssetSet set;
    bool ok = true;
    for (int scale : {1, 2, 3}) {
        assetgen::AssetSet pictures;
        pictures.scale = scale;
        pictures.back = assetgen::MakeBack(scale);
        pictures.pattern = assetgen::MakePattern(scale);
        pictures.numbers = assetgen::MakeNumbers(scale);
        pictures.about = assetgen::MakeAbout(scale);
        pictures.gameOver = assetgen::MakeGameOver(scale);
        const auto bmp = [&](const char* name, const QImage& image) {
            const std::string path =
                tarvo::ScaledFileName(QString::fromStdString(dir + name), scale).toStdString();
            return scale == 1 ? Save(path, assetgen::EncodeBmp24(image))
                              : SaveDensePng(image, path);
        };
        ok = ok && bmp(tarvo::BackFile, pictures.back) &&
             bmp(tarvo::PatternFile, pictures.pattern) &&
             bmp(tarvo::NumberFile, pictures.numbers) && bmp(tarvo::AboutFile, pictures.about) &&
             bmp(tarvo::GameOverFile, pictures.gameOver);
        if (scale == 2) {
            set = std::move(pictures);
        }
    }
    // Largest first, as the contact sheet shows them; a plain loop, since clang 14 (the fuzz
    // build) cannot compile libstdc++ 12's ranges.
    for (auto size = std::rbegin(tarvo::IconSizes); size != std::rend(tarvo::IconSizes); ++size) {
        set.icons.push_back(assetgen::MakeIcon(*size));
    }
    set.sounds = assetgen::MakeSounds();
    set.tune = assetgen::MakeTune();

    for (const QImage& icon : set.icons) {
        ok = ok && SavePng(icon, dir + tarvo::IconFile(icon.width()).toStdString());
    }
    for (const assetgen::Sound& s : set.sounds) {
        ok = ok && Save(dir + s.file, assetgen::EncodeWav16(s.samples, assetgen::SampleRate));
    }
    ok = ok && Save(dir + tarvo::TuneFile,
                    assetgen::EncodeMidi(set.tune.tracks, set.tune.division, set.tune.endTick));
    if (ok && !contactPath.empty()) {
        const QString parent = QFileInfo(QString::fromStdString(contactPath)).absolutePath();
        ok = QDir().mkpath(parent) && SavePng(assetgen::MakeContactSheet(set), contactPath);
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
