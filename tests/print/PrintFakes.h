#pragma once

#include "model/Melody.h"
#include "print/TPrintout.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <memory>
#include <string>

class ScriptedHost;

/// Appends a part whose `staffCount` staves are laid out as the editor lays them out:
/// left 32, width 496, `pixelsPerStaff` apart from top = `pixelsPerStaff` on.
Part& addPart(Melody& melody, std::int16_t multiplicity, int staffCount);

/// Writes the label and the arguments of a draw as a text at (0, 0).
void drawLabel(Surface& surface, const std::string& label, std::int16_t staffLeft,
               std::int16_t staffTop, std::int16_t staffSpacing, std::int16_t groupPosition);

/// A symbol that draws its label and the arguments it was given as a text at (0, 0), so
/// that the drawing log shows where and with what it was drawn:
/// "text 0 0 \"note 32 65 65 0\"" (label, staffLeft, staffTop, staffSpacing, groupPosition).
template <class Kind> class Label final : public Kind {
  public:
    template <typename... Arguments>
    explicit Label(std::string label, Arguments... arguments)
        : Kind(arguments...), m_label(std::move(label)) {}

    [[nodiscard]] std::string_view kindName() const override { return "Label"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
              std::int16_t staffSpacing, std::int16_t groupPosition) const override {
        drawLabel(surface, m_label, staffLeft, staffTop, staffSpacing, groupPosition);
    }

  private:
    std::string m_label;
};

/// A point symbol at x 0 and a hairpin from 0 to 0 that draw their labels.
std::unique_ptr<PointObject> labelPoint(std::string label);
std::unique_ptr<ContinuousObject> labelSpan(std::string label);

/// A printout of `pages` pages that logs each page it is asked to draw in the host's log
/// ("renderPage 2 0 0 640 480": the page number and the band) and draws nothing.
class LoggingPrintout final : public TPrintout {
  public:
    LoggingPrintout(ScriptedHost& log, int pages, Banding banding = Banding::No,
                    std::string title = "Sorven Print")
        : TPrintout(std::move(title), banding), m_log(log), m_pages(pages) {}

    void renderPage(Surface& surface, int pageNumber, Size pageSize, const Band& band) override;
    [[nodiscard]] bool hasMorePages() override { return ++m_pagesDone < m_pages; }

  private:
    ScriptedHost& m_log;
    int m_pages;
    int m_pagesDone = 0;
};
