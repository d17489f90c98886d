#pragma once
// Internal to the kit: importing a model in a child process, so that a fault of the importer
// library on a damaged file ends the child, never the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/internal/model_data.h"

namespace kit_internal {

// What crosses from the child is at most ImportMessageLimit of the file's size, or the import
// fails: the message holds what the file describes, and a starter model's message is at most
// 0.85 times its file (tools/bench-import), so 64 times the file and a megabyte is room for any
// real model, packed or not, while a child that sends far more is refused as soon as it passes
// the limit, not after the game has taken it all in.
constexpr std::uint64_t kImportMessageBaseBytes = std::uint64_t{1} << 20;
constexpr std::uint64_t kImportMessageBytesPerFileByte = 64;
std::size_t ImportMessageLimit(std::uint64_t fileBytes);

// How long an import may take before it is given up as stalled (its child ended). The largest
// starter model (2.1 MB) imports in 25-72 ms on a loaded machine (tools/bench-import), but a
// sanitizer build on a machine running three times as many jobs as it has cores has taken over
// 2.5 s of clock time for it. So the child may use the processor for 2 seconds and a quarter
// of a second per MiB of file (an importer that spins is ended by the system then, however busy
// the machine is), and the clock allows it 10 seconds and 1 more per MiB, for one that waits
// instead: a file on which the importer never finishes holds the game that long and no longer.
constexpr std::uint64_t kImportCpuBaseMs = 2000;
constexpr std::uint64_t kImportCpuMsPerMiB = 250;
int ImportCpuLimitMs(std::uint64_t fileBytes);
constexpr std::uint64_t kImportBaseTimeMs = 10000;
constexpr std::uint64_t kImportTimeMsPerMiB = 1000;
int ImportTimeLimitMs(std::uint64_t fileBytes);

// Runs `import` on realPath in a child process and takes what it read into `out`. False when
// the import fails, the child dies (a fault, a signal, memory past its limit), its message
// is incomplete or past its limit, it has not ended within timeLimitMs (0: ImportTimeLimitMs
// of the file's size; it is ended then): why, when given, is then DecoderError; or when no
// child can be started (the import is then not run at all): NoResource. The child is reaped
// before this returns.
bool ImportInChildProcess(const std::string& realPath, ModelData& out,
                          bool (*import)(const std::string& realPath, ModelData& out),
                          int timeLimitMs = 0, FileFailure* why = nullptr);

// How many import children have been started so far (a test hook).
int ImportChildrenStarted();

// The part of a model an importer fills (frames, meshes, materials, texture names, motions)
// as one message, and back. Decoding checks every count against the bytes that follow and
// fails on a short, long or foreign message, leaving `out` unspecified.
std::string EncodeImportedModel(const ModelData& model);
bool DecodeImportedModel(std::string_view bytes, ModelData& out);

}  // namespace kit_internal
