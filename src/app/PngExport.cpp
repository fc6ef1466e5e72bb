/*
 * Draws the melody's first part as one PNG picture and writes it to disk. exportPng selects the
 * part, measures its staves, paints them with the edit window's painter onto a white image,
 * encodes that in memory and hands the finished bytes to the atomic writer. Each failure leaves
 * through failed, as one line on the error stream and the InvalidFile status.
 */
#include "app/PngExport.h"

#include "app/CommandLine.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"
#include "platform/qt/PaintingApplication.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSurface.h"
#include "view/BlockSelection.h"
#include "view/EditPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

/// Room right of the staves, as much as the fixed left margin before them.
constexpr int RightMargin = Staff::DefaultLeft;

/// The largest picture made in either direction: enough for any staff a person places, and a
/// bound on the memory a damaged file can ask for.
constexpr int MaxSide = 16384;

struct ImageSize {
    int width;
    int height;
};

// Starts from one default staff and grows to the staff edges farthest right and lowest: a staff at
// top 300 with 100 pixels per staff needs a height of 400. The melody must have a first part.
ImageSize imageSize(const Melody& melody) {
    int width = melody.staffWidth() + Staff::DefaultLeft + RightMargin;
    int height = melody.pixelsPerStaff();
    const Part& part = melody.parts().at(0);
    for (const Staff& staff : part.staves()) {
        width = std::max(width, staff.left() + staff.width() + RightMargin);
        height = std::max(height, staff.top() + melody.pixelsPerStaff());
    }
    return {std::max(width, 1), std::max(height, 1)};
}

int failed(const std::filesystem::path& path, std::string_view reason, std::ostream& err) {
    err << path.string() << ": " << reason << "\n";
    return ExitStatus::InvalidFile;
}

} // namespace

int exportPng(Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    // Held until the function returns, because Qt needs a QGuiApplication to draw text.
    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    melody.setCurrentPart(0);
    melody.setScoreDisplay(ScoreDisplay::SinglePart);
    const ImageSize size = imageSize(melody);
    // Checked before the image is allocated, which takes 4 bytes per pixel. The bound also keeps
    // both sides within the std::int16_t of the paint area below.
    if (size.width > MaxSide || size.height > MaxSide)
        return failed(path,
                      "the picture would be " + std::to_string(size.width) + " x " +
                          std::to_string(size.height) + " pixels, more than " +
                          std::to_string(MaxSide) + " x " + std::to_string(MaxSide),
                      err);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull())
        return failed(path, std::strerror(ENOMEM), err);
    image.fill(Qt::white);
    {
        // This scope ends the painter before the image is encoded. The empty selection keeps block
        // marking out of the picture.
        QtHost host;
        const BlockSelection nothingSelected(melody, host);
        QPainter painter(&image);
        QtSurface surface(painter);
        const Size area{static_cast<std::int16_t>(size.width),
                        static_cast<std::int16_t>(size.height)};
        static_cast<void>(EditPainter(melody, nothingSelected).Paint(surface, {}, area, Zoom()));
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means that a failure here leaves any file at the path as it was.
    if (!image.save(&buffer, "PNG"))
        return failed(path, "the picture could not be encoded", err);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                          static_cast<std::size_t>(encoded.size()));
    if (const std::optional<FileError> error = writeFileAtomically(path.string(), bytes))
        return failed(path, error->reason(), err);
    return ExitStatus::Success;
}
