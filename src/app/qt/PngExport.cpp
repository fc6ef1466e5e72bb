/*
 * Paints the first part into an image in memory with the edit window's own painter, encodes it as
 * PNG in memory too, and hands the finished bytes to the atomic write. The file is touched last,
 * so a picture that is too large or cannot be encoded leaves it as it was. Failures go through one
 * helper that writes the reason to the stream and answers the status, and the format table's
 * writer collects that text to make its outcome.
 */
#include "app/qt/PngExport.h"

#include "app/CommandLine.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"
#include "platform/qt/PaintingApplication.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSurface.h"
#include "view/BlockSelection.h"
#include "view/EditPainter.h"
#include "view/ScoreExtent.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace {

/// The largest picture made in either direction: enough for any staff a person places, and a
/// bound on the memory a damaged file can ask for.
constexpr int MaxSide = 16384;

// QImage is null when a side is 0, which would be reported as a lack of memory, so a melody with
// nothing to measure still gets one pixel each way.
ScoreExtent imageSize(const Melody& melody) {
    const ScoreExtent extent = ScoreExtent::of(melody);
    return {std::max(extent.width, 1), std::max(extent.height, 1)};
}

int failed(const std::filesystem::path& path, std::string_view reason, std::ostream& err) {
    err << path.string() << ": " << reason << "\n";
    return ExitStatus::InvalidFile;
}

} // namespace

int exportPng(Melody& melody, const std::filesystem::path& path, const OutputOptions& options,
              std::ostream& err) {
    // Held until the function returns, since Qt's fonts need a living application object.
    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    // These two calls change the caller's melody, and nothing here puts its former part and
    // display back.
    melody.setCurrentPart(0);
    melody.setScoreDisplay(ScoreDisplay::SinglePart);
    const ScoreExtent size = imageSize(melody);
    const int scale = options.scale;
    const int width = size.width * scale;
    const int height = size.height * scale;
    // An extent of 700 x 300 at scale 2 makes 1400 x 600 pixels; a width of 9000 would make 18000
    // and is refused before any memory is asked for.
    if (width > MaxSide || height > MaxSide)
        return failed(path,
                      "the picture would be " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels, more than " + std::to_string(MaxSide) +
                          " x " + std::to_string(MaxSide),
                      err);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return failed(path, std::strerror(ENOMEM), err);
    image.fill(Qt::white);
    // Scale pixels to a pixel, as on a high-density screen: the surface draws from the
    // picture set for the scale, and the edit window's painting needs to know of none of it.
    image.setDevicePixelRatio(scale);
    {
        QtHost host;
        const BlockSelection nothingSelected(melody, host);
        // The painter lives in this block so that it has finished with the image before the image
        // is encoded.
        QPainter painter(&image);
        QtSurface surface(painter);
        // The size stays unscaled, because the device pixel ratio multiplies it while painting. At
        // scales from 1 up, the limit of 16384 also keeps both sides within 16 bits.
        const Size area{static_cast<std::int16_t>(size.width),
                        static_cast<std::int16_t>(size.height)};
        static_cast<void>(EditPainter(melody, nothingSelected).Paint(surface, {}, area, Zoom()));
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return failed(path, "the picture could not be encoded", err);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                          static_cast<std::size_t>(encoded.size()));
    if (const std::optional<FileError> error = writeFileAtomically(path.string(), bytes))
        return failed(path, error->reason(), err);
    return ExitStatus::Success;
}

WriteOutcome writePng(Melody& melody, const std::filesystem::path& path,
                      const OutputOptions& options, Progress&) {
    std::ostringstream err;
    const int status = exportPng(melody, path, options, err);
    return streamOutcome(path, status, err.str());
}
