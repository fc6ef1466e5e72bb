// Build-time tool: turns the 1x pictures (.pbm, plain "P1"), the larger scales' pictures
// (.pgm, binary "P5", white 255) and the cursors (.cursor) into the sorted C++ tables behind
// resources::bitmap, resources::greymap and resources::cursor.
//
// Usage: sorven_embed_resources OUTPUT.cpp FILE...
// Each file's name without its extension is the name the program looks it up by; a file in
// a folder named "2x", "3x", ... belongs to that scale, any other to 1x. All pixels go into
// one string literal, which compilers read far faster than a braced list of numbers.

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
    int scale = 1;
};

struct CursorImage {
    std::string name;
    int scale = 1;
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

// Reads the tokens of a PBM or PGM header and a plain PBM's pixels, where '#' starts a
// comment and the pixel digits may stand without blanks between them.
class PbmReader {
  public:
    explicit PbmReader(std::string text) : m_text(std::move(text)) {}

    std::optional<std::string_view> word() {
        skipBlanks();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != '#')
            ++m_pos;
        if (start == m_pos)
            return std::nullopt;
        return std::string_view(m_text).substr(start, m_pos - start);
    }

    std::optional<int> number() {
        const auto w = word();
        if (!w || w->empty() || w->size() > 6 ||
            !std::all_of(w->begin(), w->end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(std::string(*w));
    }

    std::size_t position() const { return m_pos; }
    std::string_view text() const { return m_text; }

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

    std::string m_text;
    std::size_t m_pos = 0;
};

struct OpenedImage {
    PbmReader reader;
    int width;
    int height;
};

// The file read up to its width and height, after the `magic` word of its kind; none when it
// is not such a file (told on stderr).
std::optional<OpenedImage> openImage(const std::string& file, std::string_view magic,
                                     const std::string& kind) {
    auto text = readText(file);
    if (!text) {
        fail(file, "cannot be read");
        return std::nullopt;
    }
    PbmReader reader(std::move(*text));
    if (reader.word() != magic) {
        fail(file, "not a " + kind + " file");
        return std::nullopt;
    }
    const auto width = reader.number();
    const auto height = reader.number();
    if (!width || !height || *width == 0 || *height == 0) {
        fail(file, "bad size");
        return std::nullopt;
    }
    return OpenedImage{std::move(reader), *width, *height};
}

std::optional<Picture> readPbm(const std::string& file, std::string name) {
    auto image = openImage(file, "P1", "plain PBM (P1)");
    if (!image)
        return std::nullopt;
    PbmReader& reader = image->reader;
    Picture picture{std::move(name), image->width, image->height, {}, 1};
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

// A binary PGM with a maximum of 255, read as coverage: 0 white to 255 black.
std::optional<Picture> readPgm(const std::string& file, std::string name, int scale) {
    auto image = openImage(file, "P5", "binary PGM (P5)");
    if (!image)
        return std::nullopt;
    PbmReader& reader = image->reader;
    if (reader.number() != 255) {
        fail(file, "the maximum must be 255");
        return std::nullopt;
    }
    // One blank ends the header; the pixels follow, a byte each.
    const std::string_view pixels = reader.text().substr(reader.position() + 1);
    const std::size_t count = std::size_t(image->width) * std::size_t(image->height);
    if (pixels.size() != count) {
        fail(file, "expected " + std::to_string(count) + " bytes of pixels");
        return std::nullopt;
    }
    Picture picture{std::move(name), image->width, image->height, {}, scale};
    for (char p : pixels)
        picture.pixels.push_back(static_cast<std::uint8_t>(255 - static_cast<unsigned char>(p)));
    return picture;
}

// A .cursor file: the line "C1", then "width height", then "hotX hotY", then one line of
// width characters per row: '.' transparent, '#' black, 'o' white, '~' inverted.
// Lines starting with '#' before the rows are comments.
std::optional<CursorImage> readCursor(const std::string& file, std::string name, int scale) {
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
    CursorImage cursor{std::move(name), scale, 0, 0, 0, 0, {}, {}};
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

// All the pixels, one after the other; each table entry points at its run.
class Blob {
  public:
    std::size_t add(const std::vector<std::uint8_t>& bytes) {
        const std::size_t at = m_bytes.size();
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return at;
    }

    // A string literal of the bytes: printable characters as themselves, others as octal
    // escapes, three digits only where a digit follows. Split into lines of about 100.
    void write(std::ostream& out) const {
        out << "constexpr std::uint8_t pixels[] =\n    \"";
        std::size_t column = 0;
        for (std::size_t i = 0; i < m_bytes.size(); ++i) {
            const unsigned c = m_bytes[i];
            const bool digitNext =
                i + 1 < m_bytes.size() && m_bytes[i + 1] >= '0' && m_bytes[i + 1] <= '9';
            std::string piece;
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
                piece = char(c);
            } else {
                char octal[8];
                std::snprintf(octal, sizeof octal, digitNext ? "\\%03o" : "\\%o", c);
                piece = octal;
            }
            // A line break ends the literal; a digit may then follow an escape freely.
            if (column + piece.size() > 100) {
                out << "\"\n    \"";
                column = 0;
            }
            out << piece;
            column += piece.size();
        }
        out << "\";\n\n";
    }

  private:
    std::vector<std::uint8_t> m_bytes;
};

bool hasDuplicates(std::vector<std::string> names, int scale) {
    std::ranges::sort(names);
    const auto dup = std::adjacent_find(names.begin(), names.end());
    if (dup == names.end())
        return false;
    std::fprintf(stderr, "two resources at %dx are named %s\n", scale, dup->c_str());
    return true;
}

// "2x" and the like name a scale's folder.
int scaleOf(const std::filesystem::path& path) {
    const std::string folder = path.parent_path().filename().string();
    if (folder.size() >= 2 && folder.back() == 'x' &&
        std::all_of(folder.begin(), folder.end() - 1, [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(folder.substr(0, folder.size() - 1));
    return 1;
}

// A larger set's pictures and cursors are the 1x one's of the same name, times the scale.
template <typename Entry> bool sizesFollowOneX(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (e.scale == 1)
            continue;
        const auto one = std::ranges::find_if(
            entries, [&](const Entry& o) { return o.scale == 1 && o.name == e.name; });
        if (one == entries.end() || one->width * e.scale != e.width ||
            one->height * e.scale != e.height) {
            std::fprintf(stderr, "%s at %dx has no 1x picture %d times its size\n", e.name.c_str(),
                         e.scale, e.scale);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp FILE...\n", argv[0]);
        return 2;
    }
    std::vector<Picture> bitmaps;
    std::vector<Picture> greymaps;
    std::vector<CursorImage> cursors;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        const std::string name = path.stem().string();
        const int scale = scaleOf(path);
        if (path.extension() == ".pbm" && scale == 1) {
            auto picture = readPbm(argv[i], name);
            if (!picture)
                return 1;
            // The 1x greymap is the bitmap with black as full coverage.
            Picture grey = *picture;
            for (auto& p : grey.pixels)
                p = p ? 255 : 0;
            bitmaps.push_back(std::move(*picture));
            greymaps.push_back(std::move(grey));
        } else if (path.extension() == ".pgm" && scale > 1) {
            auto picture = readPgm(argv[i], name, scale);
            if (!picture)
                return 1;
            greymaps.push_back(std::move(*picture));
        } else if (path.extension() == ".cursor") {
            auto cursor = readCursor(argv[i], name, scale);
            if (!cursor)
                return 1;
            cursors.push_back(std::move(*cursor));
        } else {
            fail(argv[i], "neither a 1x .pbm, a larger scale's .pgm nor a .cursor");
            return 1;
        }
    }
    if (bitmaps.empty() || cursors.empty()) {
        std::fprintf(stderr, "need at least one picture and one cursor\n");
        return 1;
    }
    if (!sizesFollowOneX(greymaps) || !sizesFollowOneX(cursors))
        return 1;
    int largest = 1;
    for (const auto& g : greymaps)
        largest = std::max(largest, g.scale);
    for (const auto& c : cursors)
        largest = std::max(largest, c.scale);
    // The lookup does a binary search over each scale's table, in std::string_view order.
    const auto byScaleAndName = [](const auto& e) { return std::pair(e.scale, e.name); };
    std::ranges::sort(bitmaps, {}, &Picture::name);
    std::ranges::sort(greymaps, {}, byScaleAndName);
    std::ranges::sort(cursors, {}, byScaleAndName);
    for (int scale = 1; scale <= largest; ++scale) {
        std::vector<std::string> pictureNames, cursorNames;
        for (const auto& g : greymaps)
            if (g.scale == scale)
                pictureNames.push_back(g.name);
        for (const auto& c : cursors)
            if (c.scale == scale)
                cursorNames.push_back(c.name);
        if (hasDuplicates(pictureNames, scale) || hasDuplicates(cursorNames, scale))
            return 1;
    }

    Blob blob;
    std::ostringstream tables;
    tables << "constexpr NamedBitmap bitmaps[] = {\n";
    for (const auto& b : bitmaps)
        tables << "    {\"" << b.name << "\", {" << b.width << ", " << b.height << ", {pixels + "
               << blob.add(b.pixels) << ", " << b.pixels.size() << "}}},\n";
    tables << "};\n\n";
    // Each scale's entries, as one array in scale order; a scale's table is a run of it.
    std::vector<std::size_t> greymapStart(largest + 2, greymaps.size());
    std::vector<std::size_t> cursorStart(largest + 2, cursors.size());
    tables << "constexpr NamedGreymap greymaps[] = {\n";
    for (std::size_t i = 0; i < greymaps.size(); ++i) {
        const auto& g = greymaps[i];
        greymapStart[g.scale] = std::min(greymapStart[g.scale], i);
        tables << "    {\"" << g.name << "\", {" << g.width << ", " << g.height << ", " << g.scale
               << ", {pixels + " << blob.add(g.pixels) << ", " << g.pixels.size() << "}}},\n";
    }
    tables << "};\n\nconstexpr NamedCursor cursors[] = {\n";
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        const auto& c = cursors[i];
        cursorStart[c.scale] = std::min(cursorStart[c.scale], i);
        const std::size_t andAt = blob.add(c.andMask);
        const std::size_t xorAt = blob.add(c.xorMask);
        tables << "    {\"" << c.name << "\", {" << c.width << ", " << c.height << ", " << c.hotX
               << ", " << c.hotY << ", {pixels + " << andAt << ", " << c.andMask.size()
               << "}, {pixels + " << xorAt << ", " << c.xorMask.size() << "}}},\n";
    }
    tables << "};\n\n";
    // A scale without entries starts where the next one does.
    for (int scale = largest; scale >= 0; --scale) {
        greymapStart[scale] = std::min(greymapStart[scale], greymapStart[scale + 1]);
        cursorStart[scale] = std::min(cursorStart[scale], cursorStart[scale + 1]);
    }
    const auto starts = [](const std::vector<std::size_t>& at) {
        std::string list;
        for (std::size_t v : at)
            list += std::to_string(v) + ", ";
        return list;
    };

    std::ostringstream out;
    out << "// Written by sorven_embed_resources from the files in resources/; do not edit.\n"
           "#include \"resources/ResourceTable.h\"\n\n"
           "#include <cstddef>\n"
           "#include <cstdint>\n\n"
           "namespace resources::detail {\n\nnamespace {\n\n";
    blob.write(out);
    out << tables.str();
    out << "// Where each scale's run begins, from scale 0 (empty) to one past the largest.\n"
           "constexpr std::size_t greymapStart[] = {"
        << starts(greymapStart) << "};\nconstexpr std::size_t cursorStart[] = {"
        << starts(cursorStart) << "};\nconstexpr int largest = " << largest
        << ";\n\n"
           "} // namespace\n\n"
           "std::span<const NamedBitmap> bitmapTable() { return bitmaps; }\n\n"
           "std::span<const NamedGreymap> greymapTable(int scale) {\n"
           "    if (scale < 1 || scale > largest)\n"
           "        return {};\n"
           "    return std::span(greymaps).subspan(greymapStart[scale],\n"
           "                                       greymapStart[scale + 1] - "
           "greymapStart[scale]);\n"
           "}\n\n"
           "std::span<const NamedCursor> cursorTable(int scale) {\n"
           "    if (scale < 1 || scale > largest)\n"
           "        return {};\n"
           "    return std::span(cursors).subspan(cursorStart[scale],\n"
           "                                      cursorStart[scale + 1] - cursorStart[scale]);\n"
           "}\n\n"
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
