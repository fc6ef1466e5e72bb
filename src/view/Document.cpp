/*
 * Ties the melody's modified flag, its file name and the history's saved state together.
 */
#include "view/Document.h"

#include "model/Melody.h"

#include <filesystem>

void Document::setPath(const std::string& path) {
    m_path = path;
    // `a/b.c.d` gives `b.c`.
    m_name = std::filesystem::path(path).stem().string();
}

bool Document::modified() const {
    return m_melody.modified();
}

void Document::markSaved() {
    m_melody.setModified(false);
    m_history.markSaved();
}
