/*
 * Words a failed export for the command line and the message box; an override field that is not
 * empty replaces the usual line or headline.
 */
#include "app/FormatError.h"

std::string FormatError::commandLineText() const {
    if (!ownLine.empty())
        return ownLine;
    return file + ": " + reason;
}

std::string FormatError::boxText() const {
    if (!ownHeadline.empty())
        return ownHeadline + "\n" + file + ": " + reason;
    return "The melody could not be exported to " + file + ":\n" + reason;
}

FormatError fileFailure(const std::string& path, const FileError& error) {
    FormatError failure{.file = path, .reason = error.reason()};
    // Override only when the system refused another file than path.
    if (error.path != failure.file)
        failure.ownLine = error.text();
    return failure;
}
