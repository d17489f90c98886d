// Importing in a child process. The importer library reads damaged files past their arrays
// and through null pointers, and recurses as deep as a file nests; none of that can be caught
// in the process that does it. The child imports, sends what it read through a pipe and ends;
// if it dies instead, the load fails and the game goes on.
#include "platform/internal/import_in_child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KIT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KIT_SANITIZED 1
#endif
#endif
#if defined(KIT_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace kit_internal {

namespace {

constexpr char kMessageHead[8] = {'K', 'V', 'M', 'O', 'D', 'E', 'L', '1'};
constexpr char kMessageTail[4] = {'E', 'N', 'D', '.'};

// Memory the child may take beyond what it was forked with: room for any model the file
// limit lets through, while a file whose counts ask for far more fails in the child instead
// of pressing on the machine's memory.
constexpr std::uint64_t kChildBaseBudget = std::uint64_t{2} << 30;
constexpr std::uint64_t kChildBudgetPerFileByte = 16;

// The two ends of a message. Both offer the same operations, so that one list of a model's
// fields (ModelFields) says what is sent and what is read back, in the same order.
class Writer {
public:
    template <class T>
    bool Pod(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return true;
    }
    bool Int(int value) { return Pod(static_cast<std::int32_t>(value)); }
    bool Text(const std::string& s) {
        Count(s.size());
        bytes_.append(s);
        return true;
    }
    template <class T>
    bool Array(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Count(values.size());
        bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        return true;
    }
    template <class T, class F>
    bool List(const std::vector<T>& list, F one) {
        Count(list.size());
        for (const T& item : list) one(item);
        return true;
    }
    void Raw(const char* data, std::size_t n) { bytes_.append(data, n); }
    std::string Take() { return std::move(bytes_); }

private:
    void Count(std::size_t n) { Pod(static_cast<std::uint64_t>(n)); }
    std::string bytes_;
};

// Every read checks what is left first, so no count in a message sizes memory beyond the
// message itself.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <class T>
    bool Pod(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (Left() < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool Int(int& value) {
        std::int32_t v = 0;
        if (!Pod(v)) return false;
        value = v;
        return true;
    }
    bool Text(std::string& s) {
        std::size_t n = 0;
        if (!Count(n, 1)) return false;
        s.assign(bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    template <class T>
    bool Array(std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::size_t n = 0;
        if (!Count(n, sizeof(T))) return false;
        values.resize(n);
        if (n > 0) std::memcpy(values.data(), bytes_.data() + at_, n * sizeof(T));
        at_ += n * sizeof(T);
        return true;
    }
    // Every item of a list starts with a count or a number of at least 4 bytes.
    template <class T, class F>
    bool List(std::vector<T>& list, F one) {
        std::size_t n = 0;
        if (!Count(n, 4)) return false;
        list.clear();
        for (std::size_t i = 0; i < n; ++i) {
            list.emplace_back();
            if (!one(list.back())) return false;
        }
        return true;
    }
    bool Expect(const char* data, std::size_t n) {
        if (Left() < n || std::memcmp(bytes_.data() + at_, data, n) != 0) return false;
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    // A count of elements that each take at least `least` bytes of what follows.
    bool Count(std::size_t& n, std::size_t least) {
        std::uint64_t v = 0;
        if (!Pod(v) || v > Left() / least) return false;
        n = static_cast<std::size_t>(v);
        return true;
    }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// What an importer fills of a model, in message order; `Model` is const when writing.
template <class IO, class Model>
bool ModelFields(IO& io, Model& model) {
    return io.List(model.frames, [&](auto& f) { return io.Text(f.name) && io.Int(f.parent) && io.Pod(f.fileLocal); }) &&
           io.List(model.meshes, [&](auto& m) {
               return io.Int(m.frame) && io.Int(m.material) && io.Array(m.positions) && io.Array(m.normals) &&
                      io.Array(m.uvs) && io.Array(m.indices) && io.Array(m.bones) && io.Array(m.boneIndex) &&
                      io.Array(m.boneWeight);
           }) &&
           io.List(model.materials, [&](auto& m) {
               return io.Text(m.name) && io.Pod(m.diffuse) && io.Pod(m.ambient) && io.Pod(m.specular) &&
                      io.Pod(m.emissive) && io.Pod(m.power) && io.Int(m.texture);
           }) &&
           io.List(model.textures, [&](auto& t) { return io.Text(t.file); }) &&
           io.List(model.anims, [&](auto& clip) {
               return io.Text(clip.name) && io.Pod(clip.totalTime) && io.List(clip.channels, [&](auto& ch) {
                          return io.Text(ch.frameName) && io.Array(ch.position) && io.Array(ch.rotation) && io.Array(ch.scale);
                      });
           });
}

// Skinning takes the bone a vertex names as it is; the importer names only the mesh's own.
bool BonesNamedAreTheMeshes(const MeshData& m) {
    return std::all_of(m.boneIndex.begin(), m.boneIndex.end(), [&](std::uint16_t b) { return b < m.bones.size(); });
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until the child closes its end; false past the message limit, on an error or when
// the end has not come within timeLimitMs.
bool ReadAll(int fd, std::string& bytes, int timeLimitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    char chunk[1 << 16];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxImportMessageBytes) return false;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

// The child ends quietly on a fault (no crash handler of the parent's runs in it), is the
// first the system ends when memory runs out, and may not grow far past its budget.
void PrepareChild(const std::string& realPath) {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP}) std::signal(sig, SIG_DFL);
#if defined(KIT_SANITIZED)
    __sanitizer_set_death_callback(nullptr);
#endif
    if (FILE* f = std::fopen("/proc/self/oom_score_adj", "w")) {
        std::fputs("1000", f);
        std::fclose(f);
    }
    struct stat info{};
    const std::uint64_t fileBytes = stat(realPath.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    if (pages == 0) return;
    const std::uint64_t now = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const std::uint64_t limit = now + kChildBaseBudget + fileBytes * kChildBudgetPerFileByte;
    rlimit rl{};
    if (getrlimit(RLIMIT_AS, &rl) == 0 && (rl.rlim_max == RLIM_INFINITY || limit < rl.rlim_max)) {
        rl.rlim_cur = static_cast<rlim_t>(limit);
        setrlimit(RLIMIT_AS, &rl);
    }
}

// Children whose message has been read. Each is reaped at a later import once it has ended,
// so that no load waits while a child's memory is given back.
std::vector<pid_t> UnreapedChildren;

void ReapEndedChildren() {
    std::erase_if(UnreapedChildren, [](pid_t child) {
        int status = 0;
        const pid_t waited = waitpid(child, &status, WNOHANG);
        return waited == child || (waited < 0 && errno == ECHILD);
    });
}

}  // namespace

std::string EncodeImportedModel(const ModelData& model) {
    Writer out;
    out.Raw(kMessageHead, sizeof kMessageHead);
    ModelFields(out, model);
    out.Raw(kMessageTail, sizeof kMessageTail);
    return out.Take();
}

bool DecodeImportedModel(std::string_view bytes, ModelData& out) {
    Reader in(bytes);
    out = ModelData{};
    return in.Expect(kMessageHead, sizeof kMessageHead) && ModelFields(in, out) &&
           in.Expect(kMessageTail, sizeof kMessageTail) && in.AtEnd() &&
           std::all_of(out.meshes.begin(), out.meshes.end(), BonesNamedAreTheMeshes);
}

bool ImportInChildProcess(const std::string& realPath, ModelData& out,
                          bool (*import)(const std::string& realPath, ModelData& out), int timeLimitMs) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return import(realPath, out);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return import(realPath, out);
    }
    if (child == 0) {
        close(fds[0]);
        PrepareChild(realPath);
        ModelData model;
        const bool ok = import(realPath, model) && WriteAll(fds[1], EncodeImportedModel(model));
        close(fds[1]);   // the message is complete before the child's memory is torn down
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    ReapEndedChildren();
    std::string message;
    const bool whole = ReadAll(fds[0], message, timeLimitMs);
    close(fds[0]);   // a child still writing past the limit ends on the closed pipe
    if (!whole) kill(child, SIGKILL);   // nor does one that is still importing go on
    UnreapedChildren.push_back(child);
    // Only a child that finished its import writes the message, and it ends with its own
    // tail, so a child that died while writing leaves one that does not decode.
    return whole && DecodeImportedModel(message, out);
}

}  // namespace kit_internal
