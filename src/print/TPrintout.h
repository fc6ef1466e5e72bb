#pragma once

#include "platform/PrintDevice.h"
#include "platform/Size.h"

#include <string>
#include <string_view>

class Surface;

/// Whether a printout wants its pages drawn band by band on a device that prints in bands.
enum class Banding { No, Yes };

/// A document that the printer object prints: its title and how each page is drawn. The
/// print job asks for page 1, 2, ... until hasMorePages answers no.
class TPrintout {
  public:
    explicit TPrintout(std::string title, Banding banding = Banding::No)
        : m_title(std::move(title)), m_banding(banding) {}
    virtual ~TPrintout() = default;

    /// Shown in the abort dialog and in error messages, and the document's name in the
    /// spooler.
    [[nodiscard]] const std::string& title() const { return m_title; }
    [[nodiscard]] Banding banding() const { return m_banding; }

    /// Draws page `pageNumber` (from 1) on the surface, whose printable area is `pageSize`
    /// device pixels. Called once per band on a banding device, else once with the whole
    /// page as the band.
    virtual void renderPage(Surface& surface, int pageNumber, Size pageSize, const Band& band) = 0;
    /// Called after each page: whether another one follows.
    [[nodiscard]] virtual bool hasMorePages() = 0;

  private:
    std::string m_title;
    Banding m_banding;
};
