#pragma once

#include "platform/FileError.h"
#include "platform/Rect.h"
#include "platform/Size.h"

#include <cstdint>
#include <optional>
#include <string_view>

class Surface;

/// What the spooler answers each step of a print job with. The errors carry the numbers the
/// printing system has always given them; a backend may answer other negative numbers,
/// which are errors without a message of their own.
enum class SpoolerStatus : std::int16_t {
    Ok = 1,
    GeneralError = -1,
    /// The application stopped the job: the user pressed Cancel.
    Canceled = -2,
    /// The user stopped the job in the system's print queue.
    AbortedInPrintManager = -3,
    OutOfDisk = -4,
    OutOfMemory = -5,
};

/// Positive numbers are success; 0 and below stop the job.
[[nodiscard]] inline bool succeeded(SpoolerStatus status) {
    return std::int16_t(status) > 0;
}

/// One band of a page on a device that prints a page in strips. The page is drawn whole for
/// each band; the device keeps only what falls inside `area`.
struct Band {
    Rect area{};
    /// Whether the driver wants text, graphics or both in this band; printouts that draw
    /// both every time may ignore it.
    enum class Content { TextAndGraphics, Text, Graphics };
    Content content = Content::TextAndGraphics;

    friend bool operator==(const Band&, const Band&) = default;
};

/// The device context of one print job, from its start to the end of its document. Pages
/// are drawn on `surface` between startPage and endPage (or, on a banding device, between
/// each nextBand and the next).
class PrintDevice {
  public:
    /// Deleting the device context drops a document that was started but neither ended
    /// nor aborted.
    virtual ~PrintDevice() = default;

    /// The printable width and height in device pixels.
    [[nodiscard]] virtual Size pageSize() const = 0;
    /// Whether the device prints each page in bands.
    [[nodiscard]] virtual bool printsInBands() const = 0;

    /// Opens the document in the spooler under the name.
    [[nodiscard]] virtual SpoolerStatus startDocument(std::string_view name) = 0;
    [[nodiscard]] virtual SpoolerStatus startPage() = 0;
    /// On a banding device: the next band of the current page into `band`, the first after
    /// startPage; an empty area means the page is complete and went to the spooler.
    [[nodiscard]] virtual SpoolerStatus nextBand(Band& band) = 0;
    /// Hands the page drawn since startPage to the spooler (not on banding devices).
    [[nodiscard]] virtual SpoolerStatus endPage() = 0;
    [[nodiscard]] virtual SpoolerStatus endDocument() = 0;
    /// Drops the document with whatever pages it has.
    virtual void abortDocument() = 0;

    /// The page's drawing surface, valid from a successful startDocument until the device
    /// is deleted. One logical unit is one device pixel until the printout scales it.
    [[nodiscard]] virtual Surface& surface() = 0;
    /// When a step failed because the file the device writes could not be written: the
    /// file and the system's reason. None for devices that write no file of their own.
    [[nodiscard]] virtual std::optional<FileError> fileError() const { return std::nullopt; }
};
