#pragma once

#include "platform/PrintDevice.h"

#include <functional>

class TPrintout;

/// The abort procedure of a job: runs the application's messages and answers whether the
/// job may go on.
using AbortProcedure = std::function<bool()>;

/// Runs the printout through the device: starts the document under the printout's title,
/// draws page after page (band after band when the printout wants bands and the device
/// prints in them) until the printout has no more pages, and ends the document. The abort
/// procedure runs before each page or band is drawn and again as the spooler takes it;
/// answering no there fails the job with Canceled after that page or band. The first
/// spooler error ends the job, and the document is dropped. Answers the job's status.
[[nodiscard]] SpoolerStatus spoolDocument(PrintDevice& device, TPrintout& printout,
                                          const AbortProcedure& abortProcedure);
