#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Builds an indented XML text element by element; names and attribute values are the
/// caller's, texts and values are escaped here.
class XmlWriter {
  public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    /// depth is the indentation of the first element, for fragments placed inside another.
    explicit XmlWriter(int depth = 0) : m_depth(depth) {}

    void open(std::string_view name, Attributes attributes = {});
    /// Closes the element opened last.
    void close();
    /// An element holding only text.
    void element(std::string_view name, std::string_view text, Attributes attributes = {});
    /// An element without content.
    void empty(std::string_view name, Attributes attributes = {});
    /// A fragment that another writer made, as it is.
    void append(std::string_view fragment) { m_text += fragment; }
    /// A line of the prologue, before the first element.
    void line(std::string_view text);

    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Forgets the text made so far, once the caller has written it out; the elements still
    /// open stay open.
    void clearText() { m_text.clear(); }

  private:
    void startTag(std::string_view name, Attributes attributes);
    /// The spaces before a tag at the current depth.
    [[nodiscard]] std::size_t indent() const;

    std::string m_text;
    std::vector<std::string> m_open;
    int m_depth;
};
