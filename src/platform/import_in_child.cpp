// Importing in a child process. The importer library reads damaged files past their arrays
// and through null pointers, and recurses as deep as a file nests; none of that can be caught
// in the process that does it. The child imports, sends what it read through a pipe and ends;
// if it dies instead, the load fails and the game goes on. Where no child can be made, the
// load fails too: the import never runs in the game's own process.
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

// Reads until the child closes its end, checking what arrives as it arrives: false as soon as
// the message passes limitBytes or does not start with its head, on an error, or when the end
// has not come within timeLimitMs.
bool ReadAll(int fd, std::string& bytes, std::size_t limitBytes, int timeLimitMs) {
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
        if (static_cast<std::size_t>(n) > limitBytes - bytes.size()) return false;
        bytes.append(chunk, static_cast<std::size_t>(n));
        const std::size_t head = std::min(bytes.size(), sizeof kMessageHead);
        if (std::memcmp(bytes.data(), kMessageHead, head) != 0) return false;
    }
}

}  // namespace

int ImportCpuLimitMs(std::uint64_t fileBytes);

namespace {

// The child ends quietly on a fault (no crash handler of the parent's runs in it), is the
// first the system ends when memory runs out, and may not grow far past its budget.
void PrepareChild(std::uint64_t fileBytes) {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGXCPU}) std::signal(sig, SIG_DFL);
    // An importer that spins without end is ended by the system once it has had the processor
    // for far longer than a real import takes, however busy the machine is.
    const rlim_t seconds = static_cast<rlim_t>((ImportCpuLimitMs(fileBytes) + 999) / 1000);
    const rlimit cpu{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
#if defined(KIT_SANITIZED)
    __sanitizer_set_death_callback(nullptr);
#endif
    if (FILE* f = std::fopen("/proc/self/oom_score_adj", "w")) {
        std::fputs("1000", f);
        std::fclose(f);
    }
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

// Ends the child (one that is still importing, or writing past its limit, does not go on)
// and reaps it at once, so that no ended child stays behind for the rest of the run. A child
// that sent its whole message has closed its end and is only ending.
void EndAndReap(pid_t child, bool sentWhole) {
    if (!sentWhole) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

int ChildrenStarted = 0;

std::uint64_t FileBytes(const std::string& realPath) {
    struct stat info{};
    return stat(realPath.c_str(), &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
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

int ImportChildrenStarted() { return ChildrenStarted; }

int ImportCpuLimitMs(std::uint64_t fileBytes) {
    const std::uint64_t most = std::min<std::uint64_t>(fileBytes, kMaxModelFileBytes);
    return static_cast<int>(kImportCpuBaseMs + (most >> 20) * kImportCpuMsPerMiB);
}

std::size_t ImportMessageLimit(std::uint64_t fileBytes) {
    const std::uint64_t most = std::min<std::uint64_t>(fileBytes, kMaxModelFileBytes);
    return static_cast<std::size_t>(kImportMessageBaseBytes + most * kImportMessageBytesPerFileByte);
}

int ImportTimeLimitMs(std::uint64_t fileBytes) {
    const std::uint64_t most = std::min<std::uint64_t>(fileBytes, kMaxModelFileBytes);
    return static_cast<int>(kImportBaseTimeMs + (most >> 20) * kImportTimeMsPerMiB);
}

bool ImportInChildProcess(const std::string& realPath, ModelData& out,
                          bool (*import)(const std::string& realPath, ModelData& out), int timeLimitMs,
                          FileFailure* why) {
    if (why) *why = FileFailure::NoResource;
    // Without a child there is no import: run here, a fault of the importer would end the game.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const std::uint64_t fileBytes = FileBytes(realPath);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child > 0) ++ChildrenStarted;
    if (child == 0) {
        close(fds[0]);
        PrepareChild(fileBytes);
        ModelData model;
        const bool ok = import(realPath, model) && WriteAll(fds[1], EncodeImportedModel(model));
        close(fds[1]);   // the message is complete before the child's memory is torn down
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    std::string message;
    const bool whole = ReadAll(fds[0], message, ImportMessageLimit(fileBytes),
                               timeLimitMs > 0 ? timeLimitMs : ImportTimeLimitMs(fileBytes));
    close(fds[0]);   // a child still writing past the limit ends on the closed pipe
    // Only a child that finished its import writes the message, and it ends with its own
    // tail, so a child that died while writing leaves one that does not decode.
    const bool decoded = whole && DecodeImportedModel(message, out);
    EndAndReap(child, whole);
    if (why) *why = decoded ? FileFailure::None : FileFailure::DecoderError;
    return decoded;
}

}  // namespace kit_internal
