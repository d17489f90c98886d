// The developer-mode command: the access code and the developer record for the next start.
#include "game/developer_mode_command.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/settings_state.h"
#include "game/editor_panel.h"
#include "platform/kit_files.h"
#include "platform/kit_random.h"
#include "story/settings_files.h"

namespace {

// Switches developer mode by rewriting the developer record, then loads it again to prove the
// result. SwitchDeveloperMode loads the current state, picks a value (the folder's access code for
// on, the user-mode value for off), puts it in the shared record globals, saves and reloads. A
// negative value is the failure sign between the helpers, and the helper that returns it has
// already printed the reason. This helper makes paths absolute for the messages and falls back to
// the path as given when that fails.
std::string Shown(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

std::string RecordPath() { return Shown(ResolveGameWritePath(kDeveloperRecordReadPath)); }
std::string CodePath() { return Shown(ResolveGameWritePath(kDeveloperAccessCodePath)); }

// A new code: never 0 (what an empty record holds) nor the user-mode value; -1 when the
// system gives no random bytes.
std::int32_t NewAccessCode() {
    // A draw is the random number modulo 10000, so 0 to 9999: 1234567 gives 4567, while 50000
    // gives 0 and is drawn again. The limit of 100 tries keeps the loop finite.
    for (int tries = 0; tries < 100; ++tries) {
        std::uint32_t bits = 0;
        if (!SystemRandomBytes(&bits, sizeof bits)) return -1;
        const auto code = static_cast<std::int32_t>(bits % 10000u);
        if (code != 0 && code != kNormalModeRecordValue) return code;
    }
    return -1;
}

// The access code of the game folder, made when it has none; -1 (and why) when there is none.
std::int32_t KeptOrMadeCode(bool& made) {
    made = false;
    // An existing code is kept, so switching on again does not change it, and made stays false for
    // the final message.
    if (DeveloperAccessCodeSet) return DeveloperAccessCode;
    const std::int32_t code = NewAccessCode();
    if (code < 0) {
        std::fprintf(stderr, "kelvane: cannot turn developer mode on: the system gave no random bytes for a new "
                             "access code\n");
        return -1;
    }
    // The code is saved before the record is touched, so a failure here leaves the old record as
    // it was.
    if (!SaveDeveloperAccessCode(code)) {
        std::fprintf(stderr,
                     "kelvane: cannot turn developer mode on: the game folder has no access code and %s cannot be "
                     "written (the line above says why); the map editor writes its rooms into the game folder as "
                     "well: play a copy of the game's data that you may write (--data-dir DIR)\n",
                     CodePath().c_str());
        return -1;
    }
    made = true;
    return code;
}

}  // namespace

int SwitchDeveloperMode(bool on) {
    // This load has to come first: both ways of choosing the value below look at
    // DeveloperAccessCodeSet and DeveloperAccessCode.
    LoadDeveloperRecord();
    bool made = false;
    const std::int32_t value = on ? KeptOrMadeCode(made) : NormalModeRecordValue();
    if (value < 0) return 1;
    // The globals are set before the save and replaced by the reload after it. If the save fails,
    // a code file made just above stays on disk.
    DeveloperRecordValue = value;
    DeveloperRecordByte = 0;
    if (!SaveStartupDeveloperRecord()) {
        std::fprintf(stderr, "kelvane: developer mode not turned %s: %s cannot be written (the line above says why)\n",
                     on ? "on" : "off", RecordPath().c_str());
        return 1;
    }
    // What the next start will read, through its own reader.
    LoadDeveloperRecord();
    // A successful write is not enough: the reloaded state must agree with the request, otherwise
    // the command reports failure even though the files were written.
    if (IsDeveloperMode() != on) {
        std::fprintf(stderr, "kelvane: developer mode not turned %s: the next start reads another record or code "
                             "than the ones written (%s, %s)\n",
                     on ? "on" : "off", RecordPath().c_str(), CodePath().c_str());
        return 1;
    }
    const std::string game = Shown(GetGameFolder().empty() ? "." : GetGameFolder());
    if (on) {
        std::printf("kelvane: developer mode on for the game folder %s: F1 opens the map editor from the next start\n",
                    game.c_str());
        std::printf("  wrote %s (the developer record)\n", RecordPath().c_str());
        std::printf("  %s %s (this game folder's access code%s)\n", made ? "made" : "kept", CodePath().c_str(),
                    made ? ", new" : "");
        // Only a warning: the switch itself has worked, so the result is still 0.
        if (!IsFolderWritable(GetGameFolder().empty() ? "." : GetGameFolder().c_str())) {
            std::printf("  the game folder cannot be written: the map editor's saves of rooms and events will fail "
                        "(play a copy you may write with --data-dir DIR)\n");
        }
    } else {
        std::printf("kelvane: developer mode off for the game folder %s: the next start plays without the map editor\n",
                    game.c_str());
        std::printf("  wrote %s (the developer record, in user mode)\n", RecordPath().c_str());
    }
    return 0;
}
