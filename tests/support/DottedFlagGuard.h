#pragma once

#include "symbols/SymbolTool.h"

/// Puts the program-wide dotted flag back as it was when the guard was made, also when a failed
/// assertion ends the test early; the test sets the flag as it likes in between.
class DottedFlagGuard {
  public:
    DottedFlagGuard() = default;
    DottedFlagGuard(const DottedFlagGuard&) = delete;
    DottedFlagGuard& operator=(const DottedFlagGuard&) = delete;
    ~DottedFlagGuard() { SymbolTool::setDotted(m_previous); }

  private:
    bool m_previous = SymbolTool::dotted();
};
