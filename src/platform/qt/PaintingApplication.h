#pragma once

#include <QGuiApplication>

#include <memory>

/// A Qt application for painting into an image or a PDF (fonts need one) when the program has
/// none, as on the command line; null when there already is one. Rendering needs no screen,
/// so it runs on the offscreen platform unless another is asked for. The toolkit's own notes
/// are kept off the error output, which carries only the command's messages.
[[nodiscard]] std::unique_ptr<QGuiApplication> paintingApplication();
