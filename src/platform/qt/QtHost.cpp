/*
 * Hands m_windows, constructed first by declaration order, to the four services that need it.
 */
#include "platform/qt/QtHost.h"

QtHost::QtHost()
    : m_messages(m_windows), m_dialogs(m_windows), m_files(m_windows), m_cursors(m_windows) {}
