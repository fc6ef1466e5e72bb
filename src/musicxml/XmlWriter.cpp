/*
 * Appends tags to one string and keeps the names of the open elements on a stack, which supplies
 * both the end tags and the indentation. Each open() needs its close() before the text is
 * complete.
 */
#include "musicxml/XmlWriter.h"

#include <cassert>

namespace {

// Goes character by character, so the ampersands it adds are not escaped again.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

std::size_t XmlWriter::indent() const {
    // Two spaces a level.
    return 2 * (static_cast<std::size_t>(m_depth) + m_open.size());
}

void XmlWriter::startTag(std::string_view name, Attributes attributes) {
    m_text.append(indent(), ' ');
    m_text += '<';
    m_text += name;
    for (const auto& [key, value] : attributes) {
        m_text += ' ';
        m_text += key;
        m_text += "=\"";
        appendEscaped(m_text, value);
        m_text += '"';
    }
}

void XmlWriter::open(std::string_view name, Attributes attributes) {
    startTag(name, attributes);
    m_text += ">\n";
    m_open.emplace_back(name);
}

void XmlWriter::close() {
    assert(!m_open.empty() && "every close has its open");
    const std::string name = std::move(m_open.back());
    // Popped before the indentation is measured, so that the end tag lines up with its start tag.
    m_open.pop_back();
    m_text.append(indent(), ' ');
    m_text += "</" + name + ">\n";
}

// Stays on one line, since a break would become part of the text.
void XmlWriter::element(std::string_view name, std::string_view text, Attributes attributes) {
    startTag(name, attributes);
    m_text += '>';
    appendEscaped(m_text, text);
    m_text += "</";
    m_text += name;
    m_text += ">\n";
}

void XmlWriter::empty(std::string_view name, Attributes attributes) {
    startTag(name, attributes);
    m_text += "/>\n";
}

// Neither escaped nor indented.
void XmlWriter::line(std::string_view text) {
    m_text += text;
    m_text += '\n';
}
