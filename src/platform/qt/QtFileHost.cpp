#include "platform/qt/QtFileHost.h"

#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

QtFileHost::QtFileHost(const QtWindowHost& windows) : m_windows(windows) {}

std::optional<std::string> QtFileHost::chooseFileToOpen(std::string_view initial) {
    return choose(Purpose::Open, initial);
}

std::optional<std::string> QtFileHost::chooseFileToSave(std::string_view initial) {
    return choose(Purpose::Save, initial);
}

std::optional<std::string> QtFileHost::choose(Purpose purpose, std::string_view initial) {
    // A pattern, or a file name in the file system's encoding.
    const QString text = QFile::decodeName(QByteArray(initial.data(), qsizetype(initial.size())));
    const bool isPattern = text.contains(u'*') || text.contains(u'?');
    QFileDialog chooser(m_windows.widget(Window::Main));
    chooser.setDirectory(QDir::currentPath());
    // Native choosers match patterns case-sensitively; score files exist as .SRN and .srn.
    const QString lower = text.toLower();
    const QString upper = text.toUpper();
    const QString filter = lower == upper ? text : upper + u' ' + lower;
    chooser.setNameFilter(isPattern ? filter : QStringLiteral("*"));
    if (!isPattern && !text.isEmpty())
        chooser.selectFile(text);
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
