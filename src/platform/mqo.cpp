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
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>

#include "platform/internal/model_data.h"

namespace kit_internal {

namespace {

struct Cursor {
    const std::string& s;
    std::size_t i = 0;
    explicit Cursor(const std::string& text) : s(text) {}

    bool End() const { return i >= s.size(); }
    void SkipSpace() { while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i; }
    // A word, a quoted string (without quotes), or one punctuation character, as a view
    // into the text.
    std::string_view TokenView() {
        SkipSpace();
        if (End()) return {};
        const std::string_view all(s);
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
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '{' &&
               s[i] != '}' && s[i] != '(' && s[i] != ')' && s[i] != '"')
            ++i;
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
    std::string RestOfLine() {
        const std::size_t start = i;
        while (i < s.size() && s[i] != '\n') ++i;
        return s.substr(start, i - start);
    }
    std::string_view RestOfLineView() {
        const std::size_t start = i;
        while (i < s.size() && s[i] != '\n') ++i;
        return std::string_view(s).substr(start, i - start);
    }
};

// Numbers are read as strtof/strtol read a whole token. The common plain forms go through
// std::from_chars (same value, no copy); anything it does not take whole ('+', hex, out of
// range, ...) is handed to the C reader on a copy, so the accepted syntax stays that reader's.
bool ParseNumberSlow(const std::string& t, float& out) {
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtof(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
bool ParseNumber(std::string_view t, float& out) {
    if (t.empty()) return false;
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
bool ParseInt(std::string_view t, long& out) {
    if (t.empty()) return false;
    long v;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return true;
    }
    return ParseIntSlow(std::string(t), out);
}

// Values inside "name(a b c)" on a material or face line.
std::map<std::string, std::vector<std::string>> ParseAttributes(const std::string& line) {
    std::map<std::string, std::vector<std::string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && !std::isalpha(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {   // skip quoted names
                ++i;
                while (i < line.size() && line[i] != '"') ++i;
            }
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] != '(') continue;
        const std::string key = line.substr(start, i - start);
        ++i;
        std::vector<std::string> values;
        std::string cur;
        bool quoted = false;
        while (i < line.size() && (quoted || line[i] != ')')) {
            const char c = line[i++];
            if (c == '"') { quoted = !quoted; continue; }
            if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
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
        while (i < line.size() && !std::isalpha(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i]))) ++i;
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
        while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
        if (i >= inside.size()) break;
        const std::size_t start = i;
        while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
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

bool ParseObject(Cursor& c, ModelData& out, std::vector<int>& depthStack) {
    FrameData frame;
    frame.name = c.Token();
    if (c.TokenView() != "{") return false;
    long depth = 0;
    std::vector<Vec3> vertices;
    struct Face { std::vector<long> v; long material = -1; std::vector<float> uv; };
    std::vector<Face> faces;
    for (;;) {
        const std::string t = c.Token();
        if (t.empty()) return false;
        if (t == "}") break;
        if (t == "depth") {
            if (!ParseInt(c.TokenView(), depth) || depth < 0) return false;
        } else if (t == "vertex") {
            long n;
            if (!ParseInt(c.TokenView(), n) || n < 0 || c.TokenView() != "{") return false;
            // Each vertex takes at least six characters ("0 0 0\n"), so the rest of the text
            // bounds how many there can be.
            vertices.reserve(std::min(static_cast<std::size_t>(n), (c.s.size() - c.i) / 6));
            for (long k = 0; k < n; ++k) {
                Vec3 v;
                if (!ParseNumber(c.TokenView(), v.x) || !ParseNumber(c.TokenView(), v.y) || !ParseNumber(c.TokenView(), v.z)) return false;
                vertices.push_back(v);
            }
            if (c.TokenView() != "}") return false;
        } else if (t == "face") {
            long n;
            if (!ParseInt(c.TokenView(), n) || n < 0 || c.TokenView() != "{") return false;
            for (long k = 0; k < n; ++k) {
                long corners;
                if (!ParseInt(c.TokenView(), corners) || corners < 1 || corners > 64) return false;
                const std::string_view line = c.RestOfLineView();
                Face f;
                if (line.find('"') == std::string_view::npos) {
                    const FaceLine a = ScanFaceLine(line);
                    constexpr std::size_t kMaxValues = 128;   // UV of 64 corners
                    std::string_view values[kMaxValues];
                    const auto want = static_cast<std::size_t>(corners);
                    if (!a.hasV || SplitValues(a.v, values, kMaxValues) != want) return false;
                    f.v.reserve(want);
                    for (std::size_t j = 0; j < want; ++j) {
                        long idx;
                        if (!ParseInt(values[j], idx) || idx < 0 || idx >= static_cast<long>(vertices.size())) return false;
                        f.v.push_back(idx);
                    }
                    float m = -1;
                    if (a.hasM && SplitValues(a.m, values, 1) >= 1 && !ParseNumber(values[0], m)) m = -1;
                    f.material = MaterialNumber(m);
                    if (a.hasUv && SplitValues(a.uv, values, kMaxValues) == want * 2) {
                        f.uv.reserve(want * 2);
                        for (std::size_t j = 0; j < want * 2; ++j) {
                            float x;
                            f.uv.push_back(ParseNumber(values[j], x) ? x : 0.0f);
                        }
                    }
                    faces.push_back(std::move(f));
                    continue;
                }
                // A line with quotes goes through the general reader of attributes.
                const auto a = ParseAttributes(std::string(line));
                auto v = a.find("V");
                if (v == a.end() || static_cast<long>(v->second.size()) != corners) return false;
                for (const std::string& s : v->second) {
                    long idx;
                    if (!ParseInt(s, idx) || idx < 0 || idx >= static_cast<long>(vertices.size())) return false;
                    f.v.push_back(idx);
                }
                f.material = MaterialNumber(Attr(a, "M", 0, -1));
                auto uv = a.find("UV");
                if (uv != a.end() && static_cast<long>(uv->second.size()) == corners * 2)
                    for (const std::string& s : uv->second) {
                        float x;
                        f.uv.push_back(ParseNumber(s, x) ? x : 0.0f);
                    }
                faces.push_back(std::move(f));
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

    // One mesh per material, in material order.
    std::map<long, std::size_t> meshByMaterial;
    std::vector<MeshData> meshes;
    std::vector<std::map<std::tuple<long, float, float>, std::uint32_t>> corner;
    for (const Face& f : faces) {
        if (f.v.size() < 3) continue;
        const long mat = f.material >= 0 && f.material < static_cast<long>(out.materials.size()) ? f.material : -1;
        auto it = meshByMaterial.find(mat);
        if (it == meshByMaterial.end()) {
            it = meshByMaterial.emplace(mat, meshes.size()).first;
            MeshData m;
            m.frame = self;
            m.material = mat < 0 ? 0 : static_cast<int>(mat);
            meshes.push_back(std::move(m));
            corner.emplace_back();
        }
        MeshData& mesh = meshes[it->second];
        auto& seen = corner[it->second];
        auto index = [&](std::size_t k) {
            const float u = f.uv.empty() ? 0.0f : f.uv[k * 2];
            const float v = f.uv.empty() ? 0.0f : f.uv[k * 2 + 1];
            const auto key = std::make_tuple(f.v[k], u, v);
            auto found = seen.find(key);
            if (found != seen.end()) return found->second;
            const auto idx = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(vertices[f.v[k]]);
            mesh.uvs.push_back(u);
            mesh.uvs.push_back(v);
            seen.emplace(key, idx);
            return idx;
        };
        for (std::size_t k = 1; k + 1 < f.v.size(); ++k) {
            mesh.indices.push_back(index(0));
            mesh.indices.push_back(index(k));
            mesh.indices.push_back(index(k + 1));
        }
    }
    for (auto& [mat, idx] : meshByMaterial) out.meshes.push_back(std::move(meshes[idx]));
    return true;
}

}  // namespace

bool ParseMqoText(const std::string& text, ModelData& out) {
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
            if (!ParseObject(c, out, depthStack)) return false;
        } else if (c.Peek() == "{") {
            if (!c.SkipBlock()) return false;   // Scene, IncludeXml, BackImage, Thumbnail ...
        } else {
            c.RestOfLine();
        }
    }
    return sawEof && !out.frames.empty();
}

bool LoadMqoFile(const std::string& realPath, ModelData& out) {
    std::ifstream in(realPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseMqoText(ss.str(), out);
}

}  // namespace kit_internal
