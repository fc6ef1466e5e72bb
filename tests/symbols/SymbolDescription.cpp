/*
 * Turns a symbol into one line of text by letting it report its fields, in its own order, to a
 * sink that appends them to the line.
 */
#include "SymbolDescription.h"

#include "symbols/FieldSink.h"

namespace {

class DescribingSink final : public FieldSink {
  public:
    // Keeps a reference, so the string must outlive the sink.
    explicit DescribingSink(std::string& out) : m_out(out) {}
    void field(std::string_view name, std::int16_t value) override {
        m_out.append(" ").append(name).append("=").append(std::to_string(value));
    }
    // The quotes make an empty text or spaces at its ends visible.
    void textField(std::string_view name, std::string_view text) override {
        m_out.append(" ").append(name).append("='").append(text).append("'");
    }

  private:
    std::string& m_out;
};

} // namespace

std::string describe(const MusicObject& symbol) {
    std::string out = std::string(symbol.kindName()) + " " +
                      std::to_string(static_cast<int>(symbol.isA())) +
                      " flags=" + std::to_string(symbol.placementFlags());
    DescribingSink sink(out);
    symbol.listFields(sink);
    return out;
}
