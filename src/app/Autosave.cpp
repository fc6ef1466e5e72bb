#include "app/Autosave.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/BackgroundWorker.h"
#include "platform/Clock.h"
#include "platform/Processes.h"
#include "platform/TimerHost.h"
#include "view/Document.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::int64_t secondsOf(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

Autosave::Autosave(const Document& document, RecoveryStore store, AutosaveServices services)
    : m_document(document), m_store(std::move(store)), m_services(services) {
    const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
        services.clock.wallTime().time_since_epoch());
    m_id = std::to_string(services.processes.ownId()) + "-" + std::to_string(started.count());
}

Autosave::~Autosave() {
    m_services.timer.stop();
}

void Autosave::changed() {
    if (!m_document.modified() || !m_document.melody().melodyOpen()) {
        discard();
        return;
    }
    const auto now = m_services.clock.now();
    if (!m_firstChange)
        m_firstChange = now;
    m_lastChange = now;
    schedule();
}

void Autosave::schedule() {
    const auto due = std::min(m_lastChange + QuietDelay, *m_firstChange + LongestDelay);
    const auto wait =
        std::max(std::chrono::ceil<std::chrono::milliseconds>(due - m_services.clock.now()),
                 std::chrono::milliseconds{0});
    m_services.timer.start(wait, [this] { save(); });
}

void Autosave::save() {
    m_services.timer.stop();
    m_firstChange.reset();
    if (!m_document.modified() || !m_document.melody().melodyOpen()) {
        discard();
        return;
    }
    ByteBuffer buffer;
    m_document.melody().write(buffer);
    const RecoveryRecord record{.id = m_id,
                                .originalPath = m_document.path(),
                                .time = secondsOf(m_services.clock.wallTime()),
                                .processId = m_services.processes.ownId()};
    // The first time the record goes first: an editor stopped before its melody is written
    // leaves a record alone, which says there is nothing to recover, never a melody without
    // a record, which would look damaged.
    const bool first = m_file == RecoveryFile::None;
    m_file = RecoveryFile::Started;
    m_services.worker.post(
        [store = m_store, record, first,
         bytes = std::vector<std::uint8_t>(buffer.bytes().begin(), buffer.bytes().end())] {
            // A write that fails leaves the file before it, which is whole: the next one tries
            // again, and there is no window here to tell.
            if (first)
                static_cast<void>(store.writeRecord(record));
            static_cast<void>(store.writeMelody(record.id, bytes));
            static_cast<void>(store.writeRecord(record));
        });
}

void Autosave::discard() {
    m_services.timer.stop();
    m_firstChange.reset();
    if (m_file == RecoveryFile::None)
        return;
    m_file = RecoveryFile::None;
    // Behind the writes already posted, so that none of them brings the file back.
    m_services.worker.post([store = m_store, id = m_id] { store.remove(id); });
}

void Autosave::adopt(const std::string& id) {
    discard();
    m_id = id;
    m_file = RecoveryFile::Started;
    save();
}

void Autosave::finish() {
    discard();
    m_services.worker.finish();
}
