// The kit's own reader of .mqo text models.
//
// Each Object is one frame (nested by its depth value, a deeper object under the last shallower
// one) holding one mesh per material its faces use, in material order. Coordinates are taken
// as stored; a face's corners in file order wind clockwise seen from the front (as in .x
// files). Quads split into (0 1 2) and (0 2 3); polygons of more corners fan from corner 0.
// A file without its closing "Eof", with counts that do not match, with faces that name
// missing vertices, or with an object more than one level deeper than the object before it
// (the first object at depth 0) is corrupt: the load fails. No count in the file sizes memory
// beyond what the text itself could hold.
#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal/mqo_faces.h"

namespace kit_internal {

namespace {

// Character classes as the C locale has them (the program never changes its locale), looked
// up in a table instead of a library call per character. A word ends at white space, a brace,
// a parenthesis or a quote.
constexpr unsigned char kSpace = 1, kAlpha = 2, kDigit = 4, kWordEnd = 8;
constexpr std::array<unsigned char, 256> MakeCharClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if (c == ' ' || (c >= '\t' && c <= '\r')) k |= kSpace | kWordEnd;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) k |= kAlpha;
        if (c >= '0' && c <= '9') k |= kDigit;
        if (c == '{' || c == '}' || c == '(' || c == ')' || c == '"') k |= kWordEnd;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> kCharClasses = MakeCharClasses();
constexpr bool IsSpace(unsigned char c) { return (kCharClasses[c] & kSpace) != 0; }
constexpr bool IsAlpha(unsigned char c) { return (kCharClasses[c] & kAlpha) != 0; }
constexpr bool IsAlnum(unsigned char c) { return (kCharClasses[c] & (kAlpha | kDigit)) != 0; }
constexpr bool EndsWord(unsigned char c) { return (kCharClasses[c] & kWordEnd) != 0; }

struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    explicit Cursor(std::string_view text) : s(text) {}

    bool End() const { return i >= s.size(); }
    void SkipSpace() { while (i < s.size() && IsSpace(static_cast<unsigned char>(s[i]))) ++i; }
    // A word, a quoted string (without quotes), or one punctuation character, as a view
    // into the text.
    std::string_view TokenView() {
        SkipSpace();
        if (End()) return {};
        const std::string_view all = s;
        const char c = s[i];
        if (c == '"') {
            const std::size_t start = ++i;
            while (i < s.size() && s[i] != '"') ++i;
            const std::string_view out = all.substr(start, i - start);
            if (i < s.size()) ++i;
            return out;
        }
        if (c == '{' || c == '}' || c == '(' || c == ')') return all.substr(i++, 1);
        const std::size_t start = i;
        while (i < s.size() && !EndsWord(static_cast<unsigned char>(s[i]))) ++i;
        return all.substr(start, i - start);
    }
    std::string Token() { return std::string(TokenView()); }
    std::string Peek() { const std::size_t save = i; std::string t = Token(); i = save; return t; }
    // Skips a { ... } block whose opening brace comes next (nested blocks included).
    bool SkipBlock() {
        if (Token() != "{") return false;
        int depth = 1;
        while (!End() && depth > 0) {
            const std::string t = Token();
            if (t == "{") ++depth;
            else if (t == "}") --depth;
            else if (t.empty()) return false;
        }
        return depth == 0;
    }
    std::string RestOfLine() { return std::string(RestOfLineView()); }
    std::string_view RestOfLineView() {
        const std::size_t start = i;
        while (i < s.size() && s[i] != '\n') ++i;
        return s.substr(start, i - start);
    }
};

// Numbers are read as strtof/strtol read a whole token. Plain decimals ("-12", "3.5") of at
// most 15 digits, 7 after the point, are worked out here: the digits as a whole number and
// its power of ten are exact in a double, so their quotient is the correctly rounded double,
// and with so few digits rounding that to float gives the float nearest the decimal, as the
// library does. Other plain forms go through std::from_chars (same value, no copy); anything
// it does not take whole ('+', hex, out of range, ...) is handed to the C reader on a copy,
// so the accepted syntax stays that reader's.
//
// ScanPlainDecimal reads the plain decimal at the start of t: how many characters it takes,
// stopping at the first that cannot continue it; 0 when t does not start with one.
std::size_t ScanPlainDecimal(std::string_view t, float& out) {
    constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t first = i;
    std::uint64_t digits = 0;
    int count = 0, after = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15) return 0;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (after >= 0) ++after;
        } else if (c == '.' && after < 0 && i > first) {
            after = 0;
        } else {
            break;
        }
    }
    if (count == 0 || after == 0 || after > 7) return 0;
    const double v = static_cast<double>(digits) / kTens[after < 0 ? 0 : after];
    out = static_cast<float>(first == 1 ? -v : v);
    return i;
}
bool PlainDecimal(std::string_view t, float& out) { return !t.empty() && ScanPlainDecimal(t, out) == t.size(); }
bool ParseNumberSlow(const std::string& t, float& out) {
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtof(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
bool ParseNumber(std::string_view t, float& out) {
    if (t.empty()) return false;
    if (PlainDecimal(t, out)) return true;
    float v;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return std::isfinite(out);
    }
    return ParseNumberSlow(std::string(t), out);
}
bool ParseIntSlow(const std::string& t, long& out) {
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtol(t.c_str(), &end, 10);
    return end && *end == '\0';
}
// Plain decimal integers of at most 18 digits (they fit a long) are worked out here.
bool PlainInteger(std::string_view t, long& out) {
    const std::size_t first = !t.empty() && t[0] == '-' ? 1 : 0;
    if (t.size() == first || t.size() - first > 18) return false;
    long v = 0;
    for (std::size_t i = first; i < t.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(t[i]) - static_cast<unsigned>('0');
        if (d > 9) return false;
        v = v * 10 + static_cast<long>(d);
    }
    out = first == 1 ? -v : v;
    return true;
}
bool ParseInt(std::string_view t, long& out) {
    if (t.empty()) return false;
    if (PlainInteger(t, out)) return true;
    long v;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return true;
    }
    return ParseIntSlow(std::string(t), out);
}

// The number of the token where the cursor stands, as ParseNumber(c.TokenView()) reads it:
// a plain decimal is read as it is scanned, anything else through its token.
bool ReadNumber(Cursor& c, float& out) {
    c.SkipSpace();
    float v;
    const std::size_t taken = ScanPlainDecimal(c.s.substr(c.i), v);
    const std::size_t end = c.i + taken;
    if (taken > 0 && (end == c.s.size() || EndsWord(static_cast<unsigned char>(c.s[end])))) {
        c.i = end;
        out = v;
        return true;
    }
    return ParseNumber(c.TokenView(), out);
}

}  // namespace

bool ParseMqoNumber(std::string_view text, float& out) { return ParseNumber(text, out); }
bool ParseMqoInteger(std::string_view text, long& out) { return ParseInt(text, out); }

namespace {

// Values inside "name(a b c)" on a material or face line.
std::map<std::string, std::vector<std::string>> ParseAttributes(const std::string& line) {
    std::map<std::string, std::vector<std::string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && !IsAlpha(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {   // skip quoted names
                ++i;
                while (i < line.size() && line[i] != '"') ++i;
            }
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && IsAlnum(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] != '(') continue;
        const std::string key = line.substr(start, i - start);
        ++i;
        std::vector<std::string> values;
        std::string cur;
        bool quoted = false;
        while (i < line.size() && (quoted || line[i] != ')')) {
            const char c = line[i++];
            if (c == '"') { quoted = !quoted; continue; }
            if (!quoted && IsSpace(static_cast<unsigned char>(c))) {
                if (!cur.empty()) values.push_back(cur), cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) values.push_back(cur);
        if (i < line.size()) ++i;
        out[key] = values;
    }
    return out;
}

// The parts of a face line without quotes that a face uses: the inside of the last "V(...)",
// "M(...)" and "UV(...)", found by the same scan as ParseAttributes but over views of the text.
struct FaceLine {
    bool hasV = false, hasM = false, hasUv = false;
    std::string_view v, m, uv;
};
FaceLine ScanFaceLine(std::string_view line) {
    FaceLine out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && !IsAlpha(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && IsAlnum(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] != '(') continue;
        const std::string_view key = line.substr(start, i - start);
        const std::size_t open = ++i;
        while (i < line.size() && line[i] != ')') ++i;
        const std::string_view inside = line.substr(open, i - open);
        if (i < line.size()) ++i;
        if (key == "V") out.hasV = true, out.v = inside;
        else if (key == "M") out.hasM = true, out.m = inside;
        else if (key == "UV") out.hasUv = true, out.uv = inside;
    }
    return out;
}

// Splits the inside of "name(...)" (no quotes) at white space into at most max values; returns
// how many there are, or max + 1 when there are more.
std::size_t SplitValues(std::string_view inside, std::string_view* values, std::size_t max) {
    std::size_t n = 0, i = 0;
    while (i < inside.size()) {
        while (i < inside.size() && IsSpace(static_cast<unsigned char>(inside[i]))) ++i;
        if (i >= inside.size()) break;
        const std::size_t start = i;
        while (i < inside.size() && !IsSpace(static_cast<unsigned char>(inside[i]))) ++i;
        if (n == max) return max + 1;
        values[n++] = inside.substr(start, i - start);
    }
    return n;
}

float Attr(const std::map<std::string, std::vector<std::string>>& a, const char* key, int index, float fallback) {
    auto it = a.find(key);
    float v;
    if (it == a.end() || index >= static_cast<int>(it->second.size()) || !ParseNumber(it->second[index], v)) return fallback;
    return v;
}

// A material number: -1 (no material) for one that is not a whole number an int can hold.
long MaterialNumber(float stored) {
    constexpr float kLimit = 2147483648.0f;  // 2^31
    if (!(stored > -kLimit && stored < kLimit)) return -1;
    return static_cast<long>(stored);
}

bool ParseMaterials(Cursor& c, ModelData& out) {
    long count;
    if (!ParseInt(c.TokenView(), count) || count < 0 || c.TokenView() != "{") return false;
    std::map<std::string, int> textureByFile;
    for (long m = 0; m < count; ++m) {
        c.SkipSpace();
        if (c.End() || c.s[c.i] != '"') return false;
        MaterialData mat;
        mat.name = c.Token();
        const auto a = ParseAttributes(c.RestOfLine());
        const float r = Attr(a, "col", 0, 1), g = Attr(a, "col", 1, 1), b = Attr(a, "col", 2, 1), al = Attr(a, "col", 3, 1);
        const float dif = Attr(a, "dif", 0, 0.8f), amb = Attr(a, "amb", 0, 0.6f), emi = Attr(a, "emi", 0, 0.0f),
                    spc = Attr(a, "spc", 0, 0.0f);
        mat.diffuse = ColorF{r * dif, g * dif, b * dif, al};
        mat.ambient = ColorF{r * amb, g * amb, b * amb, 1};
        mat.emissive = ColorF{r * emi, g * emi, b * emi, 0};
        mat.specular = ColorF{spc, spc, spc, 0};
        mat.power = Attr(a, "power", 0, 5.0f);
        auto tex = a.find("tex");
        if (tex != a.end() && !tex->second.empty()) {
            const std::string f = tex->second[0];
            auto it = textureByFile.find(f);
            if (it == textureByFile.end()) {
                TextureData t;
                t.file = f;
                it = textureByFile.emplace(f, static_cast<int>(out.textures.size())).first;
                out.textures.push_back(t);
            }
            mat.texture = it->second;
        }
        out.materials.push_back(mat);
    }
    return c.Token() == "}";
}

// The common face line read in one pass: after the corner count, only "V(...)", then
// optionally "M(m)" and "UV(...)" in that order, with white space between them and nothing
// else; every vertex a plain integer naming a vertex there is, one material value and two UV
// values a corner. Such a line means to the general reading below what it means here. Any
// other line (and one the general reading refuses) is left to that reading: false, with the
// cursor where it was. On success the cursor stands at the line's end.
bool ReadPlainFaceLine(Cursor& c, std::size_t want, std::size_t vertexCount, long* vertices, long& material,
                       float* uvs, bool& hasUv) {
    const std::string_view s = c.s;
    const std::size_t size = s.size();
    std::size_t i = c.i;
    auto skipSpace = [&] {
        while (i < size && s[i] != '\n' && IsSpace(static_cast<unsigned char>(s[i]))) ++i;
    };
    // The tokens inside "(...)" up to its ')' on this line, handed to take(token) in turn;
    // false when there is no ')' or take refuses one.
    auto inside = [&](auto take) {
        for (;;) {
            skipSpace();
            if (i >= size || s[i] == '\n') return false;
            if (s[i] == ')') {
                ++i;
                return true;
            }
            const std::size_t start = i;
            while (i < size && s[i] != ')' && s[i] != '\n' && !IsSpace(static_cast<unsigned char>(s[i]))) {
                if (s[i] == '"') return false;   // quotes are the general reading's
                ++i;
            }
            if (!take(s.substr(start, i - start))) return false;
        }
    };
    skipSpace();
    if (size - i < 2 || s[i] != 'V' || s[i + 1] != '(') return false;
    i += 2;
    // The vertex indices, read as they are scanned: each plain digits (at most 18, so that
    // none wraps round), ended by white space or the ')'. Anything else ("-0", "1e2", a
    // quote, the line's end) is left to the general reading.
    std::size_t n = 0;
    for (;;) {
        skipSpace();
        if (i >= size) return false;
        if (s[i] == ')') {
            ++i;
            break;
        }
        unsigned digit = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
        if (digit > 9 || n == want) return false;
        std::uint64_t idx = 0;
        int digits = 0;
        do {
            if (++digits > 18) return false;
            idx = idx * 10 + digit;
            ++i;
        } while (i < size && (digit = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0')) <= 9);
        if (idx >= vertexCount) return false;
        vertices[n++] = static_cast<long>(idx);
    }
    if (n != want) return false;
    skipSpace();
    float m = -1;
    if (size - i >= 2 && s[i] == 'M' && s[i + 1] == '(') {
        i += 2;
        int values = 0;
        const bool mOk = inside([&](std::string_view t) {
            if (++values > 1) return false;
            if (!ParseNumber(t, m)) m = -1;
            return true;
        });
        if (!mOk || values != 1) return false;
        skipSpace();
    }
    hasUv = false;
    if (size - i >= 3 && s[i] == 'U' && s[i + 1] == 'V' && s[i + 2] == '(') {
        i += 3;
        std::size_t u = 0;
        const bool uvOk = inside([&](std::string_view t) {
            if (u == want * 2) return false;
            float x;
            uvs[u++] = ParseNumber(t, x) ? x : 0.0f;
            return true;
        });
        if (!uvOk || u != want * 2) return false;
        hasUv = true;
        skipSpace();
    }
    if (i < size && s[i] != '\n') return false;
    material = MaterialNumber(m);
    c.i = i;
    return true;
}

// The faces of the object being read: kept with their capacity from one object and one load
// to the next (models are read on one thread), so that reading a large stage again reuses
// the pages of the last time instead of faulting in fresh ones.
MqoObjectFaces ObjectScratch;
// Corner indices are 32-bit.
constexpr std::size_t kMaxObjectVertices = 0xFFFFFFFFu;

bool ParseObject(Cursor& c, ModelData& out, std::vector<int>& depthStack, MqoMeshJoin join, bool plainLines,
                 MqoObjectFaces& object) {
    FrameData frame;
    frame.name = c.Token();
    if (c.TokenView() != "{") return false;
    long depth = 0;
    object.vertices.clear();
    object.corners.clear();
    object.uvs.clear();
    object.faces.clear();
    std::vector<Vec3>& vertices = object.vertices;
    // One face: its corners' vertex indices, its material and its UVs (0 when it has none).
    auto addFace = [&](const long* v, std::size_t corners, long material, const float* uv) {
        MqoFace f;
        f.first = object.corners.size();
        f.count = static_cast<std::uint32_t>(corners);
        f.material = static_cast<std::int32_t>(material);
        object.corners.resize(f.first + corners);
        for (std::size_t k = 0; k < corners; ++k) object.corners[f.first + k] = static_cast<std::uint32_t>(v[k]);
        if (uv != nullptr) object.uvs.insert(object.uvs.end(), uv, uv + corners * 2);
        else object.uvs.resize(object.uvs.size() + corners * 2, 0.0f);
        object.faces.push_back(f);
    };
    constexpr std::size_t kMaxCorners = 64;
    constexpr std::size_t kMaxValues = kMaxCorners * 2;
    long faceVertices[kMaxCorners];
    float faceUvs[kMaxValues];
    std::string_view values[kMaxValues];
    for (;;) {
        const std::string t = c.Token();
        if (t.empty()) return false;
        if (t == "}") break;
        if (t == "depth") {
            if (!ParseInt(c.TokenView(), depth) || depth < 0) return false;
        } else if (t == "vertex") {
            long n;
            if (!ParseInt(c.TokenView(), n) || n < 0 || c.TokenView() != "{") return false;
            if (static_cast<unsigned long>(n) > kMaxObjectVertices - vertices.size()) return false;
            // Each vertex takes at least six characters ("0 0 0\n"), so the rest of the text
            // bounds how many there can be.
            vertices.reserve(vertices.size() + std::min(static_cast<std::size_t>(n), (c.s.size() - c.i) / 6));
            for (long k = 0; k < n; ++k) {
                Vec3 v;
                if (!ReadNumber(c, v.x) || !ReadNumber(c, v.y) || !ReadNumber(c, v.z)) return false;
                vertices.push_back(v);
            }
            if (c.TokenView() != "}") return false;
        } else if (t == "face") {
            long n;
            if (!ParseInt(c.TokenView(), n) || n < 0 || c.TokenView() != "{") return false;
            // Each face takes at least seven characters ("1 V(0)\n"): the same bound as above.
            const std::size_t most = std::min(static_cast<std::size_t>(n), (c.s.size() - c.i) / 7);
            object.faces.reserve(object.faces.size() + most);
            object.corners.reserve(object.corners.size() + most * 3);
            object.uvs.reserve(object.uvs.size() + most * 6);
            for (long k = 0; k < n; ++k) {
                long corners;
                if (!ParseInt(c.TokenView(), corners) || corners < 1 || corners > static_cast<long>(kMaxCorners)) return false;
                const auto want = static_cast<std::size_t>(corners);
                long plainMaterial = -1;
                bool plainUv = false;
                if (plainLines && ReadPlainFaceLine(c, want, vertices.size(), faceVertices, plainMaterial, faceUvs, plainUv)) {
                    addFace(faceVertices, want, plainMaterial, plainUv ? faceUvs : nullptr);
                    continue;
                }
                const std::string_view line = c.RestOfLineView();
                if (line.find('"') == std::string_view::npos) {
                    const FaceLine a = ScanFaceLine(line);
                    if (!a.hasV || SplitValues(a.v, values, kMaxValues) != want) return false;
                    for (std::size_t j = 0; j < want; ++j) {
                        long idx;
                        if (!ParseInt(values[j], idx) || idx < 0 || idx >= static_cast<long>(vertices.size())) return false;
                        faceVertices[j] = idx;
                    }
                    float m = -1;
                    if (a.hasM && SplitValues(a.m, values, 1) >= 1 && !ParseNumber(values[0], m)) m = -1;
                    const bool hasUv = a.hasUv && SplitValues(a.uv, values, kMaxValues) == want * 2;
                    if (hasUv)
                        for (std::size_t j = 0; j < want * 2; ++j) {
                            float x;
                            faceUvs[j] = ParseNumber(values[j], x) ? x : 0.0f;
                        }
                    addFace(faceVertices, want, MaterialNumber(m), hasUv ? faceUvs : nullptr);
                    continue;
                }
                // A line with quotes goes through the general reader of attributes.
                const auto a = ParseAttributes(std::string(line));
                auto v = a.find("V");
                if (v == a.end() || v->second.size() != want) return false;
                for (std::size_t j = 0; j < want; ++j) {
                    long idx;
                    if (!ParseInt(v->second[j], idx) || idx < 0 || idx >= static_cast<long>(vertices.size())) return false;
                    faceVertices[j] = idx;
                }
                auto uv = a.find("UV");
                const bool hasUv = uv != a.end() && uv->second.size() == want * 2;
                if (hasUv)
                    for (std::size_t j = 0; j < want * 2; ++j) {
                        float x;
                        faceUvs[j] = ParseNumber(uv->second[j], x) ? x : 0.0f;
                    }
                addFace(faceVertices, want, MaterialNumber(Attr(a, "M", 0, -1)), hasUv ? faceUvs : nullptr);
            }
            if (c.TokenView() != "}") return false;
        } else if (c.Peek() == "{") {
            if (!c.SkipBlock()) return false;   // vertexattr, BVertex and the like
        } else {
            c.RestOfLine();   // a plain setting: "visible 15", "shading 1", ...
        }
    }
    // Nesting by depth: depthStack holds the frame of each level down to the object before,
    // so an object may go at most one level deeper than that one.
    if (static_cast<unsigned long>(depth) > depthStack.size()) return false;
    depthStack.resize(static_cast<std::size_t>(depth));
    frame.parent = depth > 0 ? depthStack.back() : -1;
    const int self = static_cast<int>(out.frames.size());
    out.frames.push_back(frame);
    depthStack.push_back(self);
    join(object, self, static_cast<int>(out.materials.size()), out.meshes);
    return true;
}

// Mesh vertices by (mesh, vertex, u, v). The first two keys of each vertex are kept beside
// the vertex (most vertices have one, those on a border between two materials two); any
// further key of that vertex goes into an open-addressed table of indices into the entries.
class CornerTable {
public:
    // Empties the table for an object of `vertices` vertices, keeping the arrays' capacity.
    void Reset(std::size_t vertices) {
        heads_.assign(vertices, Heads{});
        entries_.clear();
        slots_.clear();
        mask_ = 0;
    }
    // The memory its arrays hold, and giving it all back.
    std::size_t Bytes() const {
        return heads_.capacity() * sizeof(Heads) + entries_.capacity() * sizeof(Entry) +
               slots_.capacity() * sizeof(std::uint32_t);
    }
    void Release() { *this = CornerTable(); }
    // The mesh vertex of the key; one not seen before gets `fresh` and `added` is set.
    std::uint32_t Find(std::uint32_t mesh, std::uint32_t vertex, float u, float v, std::uint32_t fresh, bool& added) {
        Heads& heads = heads_[vertex];
        for (Key& head : heads.key) {
            if (head.mesh == kNoMesh) {
                head = Key{u, v, mesh, fresh};
                added = true;
                return fresh;
            }
            if (head.mesh == mesh && head.u == u && head.v == v) {
                added = false;
                return head.index;
            }
        }
        if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t s = Hash(mesh, vertex, u, v) & mask_;
        for (;; s = (s + 1) & mask_) {
            const std::uint32_t e = slots_[s];
            if (e == 0) break;
            const Entry& x = entries_[e - 1];
            if (x.vertex == vertex && x.key.mesh == mesh && x.key.u == u && x.key.v == v) {
                added = false;
                return x.key.index;
            }
        }
        entries_.push_back(Entry{vertex, Key{u, v, mesh, fresh}});
        slots_[s] = static_cast<std::uint32_t>(entries_.size());
        added = true;
        return fresh;
    }

private:
    static constexpr std::uint32_t kNoMesh = 0xFFFFFFFFu;
    struct Key {
        float u = 0, v = 0;
        std::uint32_t mesh = kNoMesh, index = 0;
    };
    struct Heads {
        Key key[2];
    };
    struct Entry {
        std::uint32_t vertex;
        Key key;
    };
    // UVs that compare equal hash equal: -0 is taken as 0 (the readers never give NaN).
    static std::uint32_t Bits(float f) {
        if (f == 0.0f) return 0;
        std::uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    }
    static std::size_t Hash(std::uint32_t mesh, std::uint32_t vertex, float u, float v) {
        std::uint64_t h = static_cast<std::uint64_t>(vertex) * 0x9E3779B97F4A7C15ull;
        h ^= ((static_cast<std::uint64_t>(Bits(u)) << 32) | Bits(v)) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<std::uint64_t>(mesh) * 0x165667B19E3779F9ull;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
    void Grow() {
        slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        mask_ = slots_.size() - 1;
        for (std::uint32_t e = 1; e <= entries_.size(); ++e) {
            const Entry& x = entries_[e - 1];
            std::size_t s = Hash(x.key.mesh, x.vertex, x.key.u, x.key.v) & mask_;
            while (slots_[s] != 0) s = (s + 1) & mask_;
            slots_[s] = e;
        }
    }
    std::vector<Heads> heads_;            // per vertex: its first two keys
    std::vector<Entry> entries_;          // the further keys
    std::vector<std::uint32_t> slots_;    // entry + 1 of the further keys, 0 for empty
    std::size_t mask_ = 0;
};

// The join's working arrays, kept between objects and loads as ObjectScratch is.
CornerTable CornerScratch;
std::vector<std::uint32_t> CornerIndexScratch;   // per corner: its mesh vertex

}  // namespace

void JoinMqoCorners(const MqoObjectFaces& in, int frame, int materialCount, std::vector<MeshData>& meshes) {
    // The mesh of each material, slot 0 for faces without one; meshes get their slots in
    // the order of their first face.
    std::vector<int> meshOf(static_cast<std::size_t>(materialCount) + 1, -1);
    auto materialOf = [materialCount](const MqoFace& f) {
        return f.material >= 0 && f.material < materialCount ? f.material : -1;
    };
    std::vector<std::size_t> triangles;   // per slot
    std::vector<std::uint32_t> vertexCount;
    // First the mesh vertex of every corner (a vertex is new at its first corner in face
    // order), so that each mesh's arrays are allocated at their size and written once.
    CornerTable& seen = CornerScratch;
    seen.Reset(in.vertices.size());
    std::vector<std::uint32_t>& cornerIndex = CornerIndexScratch;
    cornerIndex.resize(in.corners.size());
    for (const MqoFace& f : in.faces) {
        if (f.count < 3) continue;
        int& slot = meshOf[static_cast<std::size_t>(materialOf(f) + 1)];
        if (slot < 0) {
            slot = static_cast<int>(triangles.size());
            triangles.push_back(0);
            vertexCount.push_back(0);
        }
        const auto s = static_cast<std::size_t>(slot);
        triangles[s] += f.count - 2;
        for (std::size_t k = 0; k < f.count; ++k) {
            const std::size_t corner = f.first + k;
            bool added = false;
            cornerIndex[corner] = seen.Find(static_cast<std::uint32_t>(slot), in.corners[corner], in.uvs[corner * 2],
                                            in.uvs[corner * 2 + 1], vertexCount[s], added);
            if (added) ++vertexCount[s];
        }
    }
    std::vector<MeshData> built(triangles.size());
    for (std::size_t s = 0; s < built.size(); ++s) {
        MeshData& m = built[s];
        m.frame = frame;
        m.positions.reserve(vertexCount[s]);
        m.uvs.reserve(static_cast<std::size_t>(vertexCount[s]) * 2);
        m.normals.assign(vertexCount[s], Vec3{});
        m.indices.reserve(triangles[s] * 3);
    }
    for (std::size_t slot = 0; slot < meshOf.size(); ++slot)
        if (meshOf[slot] >= 0) built[static_cast<std::size_t>(meshOf[slot])].material = slot == 0 ? 0 : static_cast<int>(slot - 1);
    // Then the meshes, face by face: a corner that brings a new vertex appends it, each
    // triangle fans from corner 0 and adds its face normal to its corners as
    // ComputeFaceNormals would, in the same order.
    for (const MqoFace& f : in.faces) {
        if (f.count < 3) continue;
        MeshData& mesh = built[static_cast<std::size_t>(meshOf[static_cast<std::size_t>(materialOf(f) + 1)])];
        const std::uint32_t* index = cornerIndex.data() + f.first;
        for (std::size_t k = 0; k < f.count; ++k) {
            if (index[k] != mesh.positions.size()) continue;
            const std::size_t corner = f.first + k;
            mesh.positions.push_back(in.vertices[in.corners[corner]]);
            mesh.uvs.push_back(in.uvs[corner * 2]);
            mesh.uvs.push_back(in.uvs[corner * 2 + 1]);
        }
        for (std::size_t k = 1; k + 1 < f.count; ++k) {
            const std::uint32_t a = index[0], b = index[k], c = index[k + 1];
            mesh.indices.push_back(a);
            mesh.indices.push_back(b);
            mesh.indices.push_back(c);
            const Vec3 fn = TriangleNormal(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
            for (const std::uint32_t corner : {a, b, c}) AddToNormal(mesh.normals[corner], fn);
        }
    }
    for (MeshData& mesh : built) NormalizeSummedNormals(mesh.normals);
    // Meshes in material order.
    for (int slot : meshOf)
        if (slot >= 0) meshes.push_back(std::move(built[static_cast<std::size_t>(slot)]));
}

bool ParseMqoTextJoinedBy(std::string_view text, ModelData& out, MqoMeshJoin join, bool plainLines,
                          bool keptBuffers) {
    MqoObjectFaces fresh;
    MqoObjectFaces& faces = keptBuffers ? ObjectScratch : fresh;
    Cursor c(text);
    if (c.Token() != "Metasequoia" || c.Token() != "Document") return false;
    std::vector<int> depthStack;
    bool sawEof = false;
    while (!c.End()) {
        const std::string t = c.Token();
        if (t.empty()) break;
        if (t == "Eof") { sawEof = true; break; }
        if (t == "Format") { c.RestOfLine(); continue; }
        if (t == "Material") {
            if (!ParseMaterials(c, out)) return false;
        } else if (t == "Object") {
            if (!ParseObject(c, out, depthStack, join, plainLines, faces)) return false;
        } else if (c.Peek() == "{") {
            if (!c.SkipBlock()) return false;   // Scene, IncludeXml, BackImage, Thumbnail ...
        } else {
            c.RestOfLine();
        }
    }
    return sawEof && !out.frames.empty();
}

bool ParseMqoText(std::string_view text, ModelData& out) {
    return ParseMqoTextJoinedBy(text, out, JoinMqoCorners, true, true);
}

namespace {

// The text of the last file read, kept with its capacity for the next (see ObjectScratch).
struct FileText {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    // Room for at least n bytes; what is held is not kept.
    void Reserve(std::size_t n) {
        if (n <= capacity) return;
        bytes = std::make_unique_for_overwrite<char[]>(n);
        capacity = n;
    }
};
FileText FileScratch;

// The whole file into FileScratch: None, or Unreadable when it cannot be opened or read,
// TooLarge when it is larger than kMaxModelFileBytes. The size the file has now is read in one
// go; a file that grows meanwhile is read to its end as well.
FileFailure ReadWholeFile(const std::string& realPath, std::size_t& length) {
    // Opened without waiting and checked to be a file: a pipe put in its place is not read.
    const int fd = OpenFileNoWait(realPath);
    if (fd < 0) return FileFailure::Unreadable;
    struct stat info {};
    std::size_t expected = 0;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > kMaxModelFileBytes) {
            ::close(fd);
            return FileFailure::TooLarge;
        }
        expected = static_cast<std::size_t>(info.st_size);
    }
    // One byte more than expected, so that the end is seen without growing.
    FileScratch.Reserve(std::max<std::size_t>(expected + 1, 4096));
    length = 0;
    for (;;) {
        if (length == FileScratch.capacity) {
            if (length > kMaxModelFileBytes) {
                ::close(fd);
                return FileFailure::TooLarge;
            }
            FileText bigger;
            bigger.Reserve(FileScratch.capacity * 2);
            std::memcpy(bigger.bytes.get(), FileScratch.bytes.get(), length);
            FileScratch = std::move(bigger);
        }
        const ssize_t got = ::read(fd, FileScratch.bytes.get() + length, FileScratch.capacity - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return FileFailure::Unreadable;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return FileFailure::None;
}

// Whether the text opens as every .mqo file does ("Metasequoia Document"), the reader's
// header check.
bool OpensAsMqo(std::string_view text) {
    Cursor c(text);
    return c.TokenView() == "Metasequoia" && c.TokenView() == "Document";
}

template <class T>
std::size_t Held(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t ObjectScratchBytes() {
    return Held(ObjectScratch.vertices) + Held(ObjectScratch.corners) + Held(ObjectScratch.uvs) +
           Held(ObjectScratch.faces);
}

// The buffers kept for the next load give back what a file far larger than any stage made them
// take: the largest starter stage is 0.2 MB of text and leaves 0.6 MB of buffers
// (tools/bench-import), so the limits keep many times a real stage and not a 1 GiB file's.
void ReleaseOversizedScratch() {
    if (FileScratch.capacity > kMqoKeptFileBytes) FileScratch = FileText();
    if (ObjectScratchBytes() > kMqoKeptWorkBytes) ObjectScratch = MqoObjectFaces();
    if (CornerScratch.Bytes() + Held(CornerIndexScratch) > kMqoKeptWorkBytes) {
        CornerScratch.Release();
        CornerIndexScratch = std::vector<std::uint32_t>();
    }
}

}  // namespace

std::size_t MqoScratchBytes() {
    return FileScratch.capacity + ObjectScratchBytes() + CornerScratch.Bytes() + Held(CornerIndexScratch);
}

bool LoadMqoFile(const std::string& realPath, ModelData& out, FileFailure* why) {
    std::size_t length = 0;
    FileFailure failed = ReadWholeFile(realPath, length);
    if (failed == FileFailure::None) {
        const std::string_view text(FileScratch.bytes.get(), length);
        if (!ParseMqoText(text, out)) failed = OpensAsMqo(text) ? FileFailure::DecoderError : FileFailure::RefusedHeader;
    }
    ReleaseOversizedScratch();
    if (why) *why = failed;
    return failed == FileFailure::None;
}

}  // namespace kit_internal
