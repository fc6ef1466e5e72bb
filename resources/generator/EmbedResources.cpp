// Build-time tool: turns the plain-text pictures (.pbm, plain "P1") and cursors (.cursor)
// into the sorted C++ tables behind resources::bitmap and resources::cursor.
//
// Usage: sorven_embed_resources OUTPUT.cpp FILE...
// Each file's name without its extension is the name the program looks it up by.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct CursorImage {
    std::string name;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint8_t> andMask;
    std::vector<std::uint8_t> xorMask;
};

void fail(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
}

std::optional<std::string> readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the tokens of a plain PBM, where '#' starts a comment and the pixel digits may
// stand without blanks between them.
class PbmReader {
  public:
    explicit PbmReader(std::string_view text) : m_text(text) {}

    std::optional<std::string_view> word() {
        skipBlanks();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != '#')
            ++m_pos;
        if (start == m_pos)
            return std::nullopt;
        return m_text.substr(start, m_pos - start);
    }

    std::optional<int> number() {
        const auto w = word();
        if (!w || w->empty() || w->size() > 6 ||
            !std::all_of(w->begin(), w->end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(std::string(*w));
    }

    std::optional<std::uint8_t> pixel() {
        skipBlanks();
        if (m_pos >= m_text.size() || (m_text[m_pos] != '0' && m_text[m_pos] != '1'))
            return std::nullopt;
        return static_cast<std::uint8_t>(m_text[m_pos++] - '0');
    }

  private:
    void skipBlanks() {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] == '#') {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                    ++m_pos;
            } else if (std::isspace(static_cast<unsigned char>(m_text[m_pos]))) {
                ++m_pos;
            } else {
                return;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::optional<Picture> readPbm(const std::string& file, std::string name) {
    const auto text = readText(file);
    if (!text) {
        fail(file, "cannot be read");
        return std::nullopt;
    }
    PbmReader reader(*text);
    if (reader.word() != "P1") {
        fail(file, "not a plain PBM (P1) file");
        return std::nullopt;
    }
    Picture picture{std::move(name), 0, 0, {}};
    const auto width = reader.number();
    const auto height = reader.number();
    if (!width || !height || *width == 0 || *height == 0) {
        fail(file, "bad size");
        return std::nullopt;
    }
    picture.width = *width;
    picture.height = *height;
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const auto p = reader.pixel();
        if (!p) {
            fail(file, "pixel " + std::to_string(i) + " missing or not 0 or 1");
            return std::nullopt;
        }
        picture.pixels.push_back(*p);
    }
    if (reader.word()) {
        fail(file, "text after the last pixel");
        return std::nullopt;
    }
    return picture;
}

// A .cursor file: the line "C1", then "width height", then "hotX hotY", then one line of
// width characters per row: '.' transparent, '#' black, 'o' white, '~' inverted.
// Lines starting with '#' before the rows are comments.
std::optional<CursorImage> readCursor(const std::string& file, std::string name) {
    const auto text = readText(file);
    if (!text) {
        fail(file, "cannot be read");
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lines.size() < 3 && (line.empty() || line.front() == '#'))
            continue;
        lines.push_back(line);
    }
    CursorImage cursor{std::move(name), 0, 0, 0, 0, {}, {}};
    if (lines.size() < 3 || lines[0] != "C1") {
        fail(file, "not a cursor file (C1)");
        return std::nullopt;
    }
    std::istringstream size(lines[1]), hot(lines[2]);
    if (!(size >> cursor.width >> cursor.height) || !(hot >> cursor.hotX >> cursor.hotY) ||
        cursor.width <= 0 || cursor.height <= 0) {
        fail(file, "bad size or hot spot line");
        return std::nullopt;
    }
    if (cursor.hotX < 0 || cursor.hotX >= cursor.width || cursor.hotY < 0 ||
        cursor.hotY >= cursor.height) {
        fail(file, "hot spot outside the cursor");
        return std::nullopt;
    }
    if (lines.size() != 3 + static_cast<std::size_t>(cursor.height)) {
        fail(file, "expected " + std::to_string(cursor.height) + " rows");
        return std::nullopt;
    }
    for (int row = 0; row < cursor.height; ++row) {
        const std::string& line = lines[3 + row];
        if (line.size() != static_cast<std::size_t>(cursor.width)) {
            fail(file, "row " + std::to_string(row) + " is not " + std::to_string(cursor.width) +
                           " characters wide");
            return std::nullopt;
        }
        for (char c : line) {
            switch (c) {
            case '.':
                cursor.andMask.push_back(1);
                cursor.xorMask.push_back(0);
                break;
            case '#':
                cursor.andMask.push_back(0);
                cursor.xorMask.push_back(0);
                break;
            case 'o':
                cursor.andMask.push_back(0);
                cursor.xorMask.push_back(1);
                break;
            case '~':
                cursor.andMask.push_back(1);
                cursor.xorMask.push_back(1);
                break;
            default:
                fail(file,
                     std::string("unknown character '") + c + "' in row " + std::to_string(row));
                return std::nullopt;
            }
        }
    }
    return cursor;
}

void writeBytes(std::ostream& out, const std::string& array, const std::vector<std::uint8_t>& bytes,
                int width) {
    out << "constexpr std::uint8_t " << array << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % static_cast<std::size_t>(width) == 0)
            out << "\n    ";
        out << int(bytes[i]) << ',';
    }
    out << "\n};\n";
}

bool hasDuplicates(const std::vector<std::string>& sortedNames) {
    const auto dup = std::adjacent_find(sortedNames.begin(), sortedNames.end());
    if (dup == sortedNames.end())
        return false;
    std::fprintf(stderr, "two resources are named %s\n", dup->c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp FILE...\n", argv[0]);
        return 2;
    }
    std::vector<Picture> pictures;
    std::vector<CursorImage> cursors;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        const std::string name = path.stem().string();
        if (path.extension() == ".pbm") {
            auto picture = readPbm(argv[i], name);
            if (!picture)
                return 1;
            pictures.push_back(std::move(*picture));
        } else if (path.extension() == ".cursor") {
            auto cursor = readCursor(argv[i], name);
            if (!cursor)
                return 1;
            cursors.push_back(std::move(*cursor));
        } else {
            fail(argv[i], "neither .pbm nor .cursor");
            return 1;
        }
    }
    if (pictures.empty() || cursors.empty()) {
        std::fprintf(stderr, "need at least one picture and one cursor\n");
        return 1;
    }
    // The lookup does a binary search over these tables, in std::string_view order.
    std::ranges::sort(pictures, {}, &Picture::name);
    std::ranges::sort(cursors, {}, &CursorImage::name);
    std::vector<std::string> names;
    for (const auto& p : pictures)
        names.push_back(p.name);
    if (hasDuplicates(names))
        return 1;
    names.clear();
    for (const auto& c : cursors)
        names.push_back(c.name);
    if (hasDuplicates(names))
        return 1;

    std::ostringstream out;
    out << "// Written by sorven_embed_resources from the files in resources/; do not edit.\n"
           "#include \"resources/ResourceTable.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace resources::detail {\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < pictures.size(); ++i)
        writeBytes(out, "picture" + std::to_string(i), pictures[i].pixels, pictures[i].width);
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        writeBytes(out, "cursorAnd" + std::to_string(i), cursors[i].andMask, cursors[i].width);
        writeBytes(out, "cursorXor" + std::to_string(i), cursors[i].xorMask, cursors[i].width);
    }
    out << "\nconstexpr NamedBitmap bitmaps[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i)
        out << "    {\"" << pictures[i].name << "\", {" << pictures[i].width << ", "
            << pictures[i].height << ", picture" << i << "}},\n";
    out << "};\n\nconstexpr NamedCursor cursors[] = {\n";
    for (std::size_t i = 0; i < cursors.size(); ++i)
        out << "    {\"" << cursors[i].name << "\", {" << cursors[i].width << ", "
            << cursors[i].height << ", " << cursors[i].hotX << ", " << cursors[i].hotY
            << ", cursorAnd" << i << ", cursorXor" << i << "}},\n";
    out << "};\n\n} // namespace\n\n"
           "std::span<const NamedBitmap> bitmapTable() { return bitmaps; }\n"
           "std::span<const NamedCursor> cursorTable() { return cursors; }\n\n"
           "} // namespace resources::detail\n";

    const std::string generated = out.str();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << generated;
    file.close();
    if (!file) {
        fail(argv[1], "cannot be written");
        return 1;
    }
    return 0;
}
