#pragma once

#include "platform/FileHost.h"

class QtWindowHost;

/// The file choosers as QFileDialog over the main window, starting in the working
/// directory. An initial name with a wildcard becomes the chooser's filter, in capitals
/// and in small letters ("*.SRN" lists tune.SRN and tune.srn); any other one is
/// the file name the chooser starts with.
class QtFileHost final : public FileHost {
  public:
    explicit QtFileHost(const QtWindowHost& windows);

    [[nodiscard]] std::optional<std::string>
    chooseFileToOpen(std::string_view initial) override;
    [[nodiscard]] std::optional<std::string>
    chooseFileToSave(std::string_view initial) override;

  private:
    enum class Purpose { Open, Save };

    [[nodiscard]] std::optional<std::string> choose(Purpose purpose,
                                                    std::string_view initial);

    const QtWindowHost& m_windows;
};
