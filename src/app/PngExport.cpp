#include "app/PngExport.h"

#include "app/AtomicFile.h"
#include "app/CommandLine.h"
#include "model/Melody.h"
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
#include <memory>

namespace {

/// Room right of the staves, as much as the fixed left margin before them.
constexpr int RightMargin = Staff::DefaultLeft;

Size imageSize(const Melody& melody) {
    int width = melody.staffWidth() + Staff::DefaultLeft + RightMargin;
    int height = melody.pixelsPerStaff();
    const Part& part = melody.parts().at(0);
    for (int i = 0; i < part.staves().count(); ++i) {
        const Staff& staff = part.staves().at(i);
        width = std::max(width, staff.left() + staff.width() + RightMargin);
        height = std::max(height, staff.top() + melody.pixelsPerStaff());
    }
    return {static_cast<std::int16_t>(std::clamp(width, 1, 32767)),
            static_cast<std::int16_t>(std::clamp(height, 1, 32767))};
}

} // namespace

int exportPng(Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    melody.setCurrentPart(0);
    melody.setScoreDisplay(ScoreDisplay::SinglePart);
    const Size size = imageSize(melody);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtHost host;
        const BlockSelection nothingSelected(melody, host);
        QPainter painter(&image);
        QtSurface surface(painter);
        static_cast<void>(EditPainter(melody, nothingSelected).Paint(surface, {}, size));
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                          static_cast<std::size_t>(encoded.size()));
    if (const std::optional<FileError> error = writeFileAtomically(path.string(), bytes)) {
        err << error->path << ": " << error->reason() << "\n";
        return ExitStatus::InvalidFile;
    }
    return ExitStatus::Success;
}
