#pragma once

#include "print/TPrintout.h"

#include <string>

class ScriptedHost;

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
