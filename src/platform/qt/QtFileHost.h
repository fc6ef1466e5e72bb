#pragma once

#include "platform/FileHost.h"

class QtWindowHost;

/// The file choosers as QFileDialog over the main window, starting in the working
/// directory. The filter lists its files in capitals and in small letters ("*.SRN" lists
/// tune.SRN and tune.srn).
class QtFileHost final : public FileHost {
  public:
    explicit QtFileHost(const QtWindowHost& windows);

    [[nodiscard]] std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    [[nodiscard]] std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;

  private:
    enum class Purpose { Open, Save };

    [[nodiscard]] std::optional<std::string> choose(Purpose purpose, const FileChoice& choice);

    const QtWindowHost& m_windows;
};
