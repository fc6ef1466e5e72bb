#include "platform/qt/QtFileHost.h"

#include "platform/qt/Latin1.h"

#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

QtFileHost::QtFileHost(const QtWindowHost& windows) : m_windows(windows) {}

std::optional<std::string> QtFileHost::chooseFileToOpen(const FileChoice& choice) {
    return choose(Purpose::Open, choice);
}

std::optional<std::string> QtFileHost::chooseFileToSave(const FileChoice& choice) {
    return choose(Purpose::Save, choice);
}

std::optional<std::string> QtFileHost::choose(Purpose purpose, const FileChoice& choice) {
    QFileDialog chooser(m_windows.widget(Window::Main), latin1(choice.title));
    chooser.setDirectory(QDir::currentPath());
    // Native choosers match patterns case-sensitively; score files exist as .SRN and .srn.
    const QString text = latin1(choice.filter);
    const QString lower = text.toLower();
    const QString upper = text.toUpper();
    chooser.setNameFilter(lower == upper ? text : upper + u' ' + lower);
    // The name is a file's, in the file system's encoding.
    if (!choice.name.empty())
        chooser.selectFile(
            QFile::decodeName(QByteArray(choice.name.data(), qsizetype(choice.name.size()))));
    switch (purpose) {
    case Purpose::Open:
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        // A name that is not there comes back too: Open says "File does not exist." itself.
        chooser.setFileMode(QFileDialog::AnyFile);
        break;
    case Purpose::Save:
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        chooser.setFileMode(QFileDialog::AnyFile);
        // The callers ask their own question about a file that exists.
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
        break;
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(QDir::cleanPath(chooser.selectedFiles().front())).toStdString();
}
