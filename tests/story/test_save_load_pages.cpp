// The save and load pages, driven frame by frame over real slot files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ui_images.h"
#include "devtools/editor_state.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/ordinary_user.h"
#include "support/page_input.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

using namespace page_input;

class SaveLoadPagesTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        LoadStartupImages();  // the work screens of the thumbnails
        SetDrawScreen(BackBufferScreen);
        PlayerLevel = 4;
        PlayerMaxHp = 48;
        lmap = 1;  // saved games stand in a room the game has
        smap = 10;
        PageOpen = 1;
    }
    void TearDown() override {
        FreeSaveThumbnails();
        DeleteAllModels();
        SetSaveFolder(nullptr);
        SetGameFolder(nullptr);
    }

    void Frame(std::int8_t horizontal = 0, std::int8_t vertical = 0, std::int8_t button = 0) {
        InputCodes[0] = horizontal;
        InputCodes[1] = vertical;
        InputCodes[2] = button;
        UpdateMenus();
        InputCodes = {};
    }
    void Press(std::int8_t horizontal, std::int8_t vertical, std::int8_t button = 0) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        Frame(horizontal, vertical, button);
    }
    void Open(std::int8_t page, int slot) {
        CurrentSaveSlot = static_cast<std::int8_t>(slot);
        OpenSaveLoadPage(page);
    }
    // A slot file holding the play state as it stands.
    void WriteSlot(int slot) {
        const std::int8_t keep = CurrentSaveSlot;
        CurrentSaveSlot = static_cast<std::int8_t>(slot);
        ASSERT_EQ(SaveGameToSlot(), 1);
        CurrentSaveSlot = keep;
    }
    std::string ReadFile(const std::string& relative) {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The level byte of a slot file, or -1 when it holds no whole record.
    static int LevelIn(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string record{std::istreambuf_iterator<char>(in), {}};
        return record.size() == kSaveSlotBytes ? record[22] : -1;
    }
    // The first screen row in the box with a lit pixel, or -1.
    int FirstLitRow(int x1, int y1, int x2, int y2) {
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if ((KitReadScreenPixel(x, y) & 0xffffff) > 0x303030) return y;
            }
        }
        return -1;
    }

    TempFolder folder_;
};

TEST_F(SaveLoadPagesTest, OpeningPutsTheCursorOnTheCurrentSlot) {
    struct Case {
        int slot, slotPage, column, row;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{13, 1, 1, 1}, Case{31, 3, 1, 3}, Case{90, 0, 0, 0}, Case{-3, 0, 0, 0}}) {
        SCOPED_TRACE(c.slot);
        PageAuxB = 40;
        Open(68, c.slot);
        EXPECT_EQ(CurrentPageId, 68);
        EXPECT_EQ(PageAuxA, c.slotPage);
        EXPECT_EQ(PageStep, c.column);
        EXPECT_EQ(PageCursor, c.row);
        EXPECT_EQ(PageAuxB, 0);
        EXPECT_EQ(SoundEffectRequest, 15);
        EXPECT_EQ(InputCooldown, 24);
        Frame();  // a slot byte that is no slot draws without trouble
    }
}

TEST_F(SaveLoadPagesTest, SaveWritesTheSlotAndReturnsToThePauseMenu) {
    Open(7, 0);
    Press(0, kDown);
    Press(0, kDown);
    ASSERT_EQ(SlotUnderCursor(), 2);
    Press(0, 0, kDecide);

    EXPECT_EQ(ReadFile("save/data03.svd").size(), kSaveSlotBytes);
    EXPECT_TRUE(fs::exists(folder_.path() / "save/svimg03.png"));
    EXPECT_EQ(CurrentSaveSlot, 2);
    EXPECT_EQ(SystemSettings[kSettingLastSaveSlot], 2);
    const std::string system = ReadFile("save/systemdata.svd");
    ASSERT_EQ(system.size(), 30u);
    EXPECT_EQ(system[7], 2);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 2);
    EXPECT_EQ(SoundEffectRequest, 53);
    EXPECT_EQ(InputCooldown, 24);

    // The summaries are read when a page opens, not while it is up.
    EXPECT_EQ(SaveSlotSummaries.level[2], 0);
    Open(7, CurrentSaveSlot);
    EXPECT_EQ(SaveSlotSummaries.level[2], 4);
    EXPECT_EQ(SaveSlotSummaries.maxHp[2], 48);
}

TEST_F(SaveLoadPagesTest, SavingOverAUsedSlotReplacesItAtOnce) {
    WriteSlot(5);
    Open(7, 5);
    PlayerLevel = 9;
    Press(0, 0, kDecide);
    ASSERT_EQ(CurrentPageId, 0);
    EXPECT_EQ(ReadFile("save/data06.svd")[22], 9);
    EXPECT_TRUE(fs::exists(folder_.path() / "save/svimg06.png"));
}

// A save that cannot be written says so on the page instead of returning as if it were done.
TEST_F(SaveLoadPagesTest, FailedSaveStaysOnThePageAndShowsIt) {
    CurrentSaveSlot = 1;
    Open(7, 1);
    // A file where the save folder should be: the folder cannot be made, nothing is written.
    fs::remove_all(folder_.path() / "save");
    std::ofstream(folder_.path() / "save") << "not a folder";
    Press(kRight, 0);  // column 1: slot 4
    Press(0, 0, kDecide);

    EXPECT_EQ(CurrentPageId, 7);
    EXPECT_EQ(SaveFailedNotice, 1);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 24);
    EXPECT_EQ(CurrentSaveSlot, 1);
    EXPECT_EQ(SystemSettings[kSettingLastSaveSlot], 0);
    EXPECT_FALSE(fs::is_directory(folder_.path() / "save"));
    EXPECT_GT(RedPixels(240, 44, 440, 62), 0);

    Press(0, 0, kCancel);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(SaveFailedNotice, 0);
}

TEST_F(SaveLoadPagesTest, LoadRestoresTheSlotAndResumesPlay) {
    lmap = 5;
    smap = 2;
    Money = 777;
    PlayerStatusBytes[1] = 1;  // the second costume
    WriteSlot(9);
    ResetGameState();
    lmap = 1;
    smap = 10;
    MessageLog.writeIndex = 7;
    MessageLog.lines[0][0] = 'x';
    HudNotices.id[0] = 403;
    ItemPanelSlide = 5;

    Open(8, 9);
    ASSERT_EQ(SaveSlotSummaries.level[9], 4);
    Press(0, 0, kDecide);

    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 5);
    EXPECT_EQ(smap, 2);
    EXPECT_EQ(Money, 777);
    EXPECT_EQ(PlayerStatusBytes[1], 1);
    EXPECT_EQ(CurrentSaveSlot, 9);
    EXPECT_EQ(SystemSettings[kSettingLastSaveSlot], 9);
    EXPECT_EQ(ReadFile("save/systemdata.svd")[7], 9);
    EXPECT_EQ(MessageLog.writeIndex, 0);
    EXPECT_EQ(MessageLog.lines[0][0], 0);
    EXPECT_EQ(HudNotices.id[0], 0);
    EXPECT_EQ(ItemPanelSlide, 0);
    EXPECT_EQ(PageAuxA, 0);
    EXPECT_EQ(SoundEffectRequest, 15);
}

TEST_F(SaveLoadPagesTest, EmptySlotRefusesToLoad) {
    WriteSlot(0);
    for (std::int8_t page : {std::int8_t{8}, std::int8_t{68}}) {
        SCOPED_TRACE(static_cast<int>(page));
        Open(page, 1);
        Money = 12;
        Press(0, 0, kDecide);
        EXPECT_EQ(CurrentPageId, page);
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(SceneRequest, 0);
        EXPECT_EQ(Money, 12);
        EXPECT_EQ(SoundEffectRequest, 0);
        EXPECT_EQ(InputCooldown, 0);
    }
}

TEST_F(SaveLoadPagesTest, SlotWhoseFileWentAwayIsRefused) {
    WriteSlot(3);
    Open(68, 3);
    ASSERT_GT(SaveSlotSummaries.level[3], 0);
    fs::remove(folder_.path() / "save/data04.svd");
    Money = 12;
    Press(0, 0, kDecide);
    EXPECT_EQ(CurrentPageId, 68);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(Money, 12);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(SaveSlotSummaries.level[3], 0);
}

TEST_F(SaveLoadPagesTest, CancelReturnsToThePageThatOpenedIt) {
    struct Case {
        std::int8_t page;
        int to, step, cursor;
    };
    for (const Case c : {Case{7, 0, 0, 2}, Case{8, 0, 1, 2}, Case{68, 60, -1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.page));
        Open(c.page, 6);
        LoadSaveThumbnail(6, SaveSlotPath(6));
        Press(0, 0, kCancel);
        EXPECT_EQ(CurrentPageId, c.to);
        if (c.step >= 0) {
            EXPECT_EQ(PageStep, c.step);
        }
        EXPECT_EQ(PageCursor, c.cursor);
        EXPECT_EQ(SoundEffectRequest, 16);
        EXPECT_EQ(InputCooldown, 24);
        EXPECT_EQ(PageOpen, 1);
    }
}

TEST_F(SaveLoadPagesTest, CursorWrapsOverRowsColumnsAndSlotPages) {
    Open(8, 31);  // slot page 3, column 1, row 3
    Press(0, kDown);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(InputCooldown, 10);
    Press(0, kUp);
    EXPECT_EQ(PageCursor, 3);
    Press(kRight, 0);
    EXPECT_EQ(PageAuxA, 0);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(InputCooldown, 16);
    EXPECT_EQ(SoundEffectRequest, 16);
    Press(kRight, 0);
    EXPECT_EQ(PageAuxA, 0);
    EXPECT_EQ(PageStep, 1);
    Press(kLeft, 0);
    Press(kLeft, 0);
    EXPECT_EQ(PageAuxA, 3);
    EXPECT_EQ(PageStep, 1);
    EXPECT_EQ(SlotUnderCursor(), 31);
}

// After a change of slot page the first thumbnail loads at clock 10 (the fifth frame) and the
// eighth at clock 80 (the fortieth).
TEST_F(SaveLoadPagesTest, ThumbnailsFillOneEveryFifthFrameAfterAPageChange) {
    WriteSlot(0);
    WriteSlot(7);
    ASSERT_EQ(SaveSlotThumbnail(0), 0);
    ASSERT_EQ(SaveSlotThumbnail(7), 0);
    Open(68, 31);
    Press(kRight, 0);  // to slot page 0
    ASSERT_EQ(PageAuxB, 0);
    for (int frame = 1; frame <= 40; ++frame) {
        Frame();
        EXPECT_EQ(PageAuxB, 2 * frame);
        if (frame == 4) {
            EXPECT_EQ(SaveThumbnailCache[0], -1);
        }
        if (frame == 5) {
            EXPECT_NE(SaveThumbnailCache[0], -1);
        }
        if (frame == 39) {
            EXPECT_EQ(SaveThumbnailCache[7], -1);
        }
    }
    EXPECT_NE(SaveThumbnailCache[7], -1);
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(PageAuxB, 90);
}

// A save whose picture cannot be written: the slot now holds another moment than its old
// picture, which goes, so that the page shows the slot as one that never had a picture.
TEST_F(SaveLoadPagesTest, APictureThatCannotBeWrittenLeavesNoOldPictureOnTheSlot) {
    const auto pastTheSizeLimit = [this] {
        // The slot (2092 bytes) and the settings (30) fit; the picture does not.
        rlimit kept{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
        const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = kept;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        Press(0, 0, kDecide);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kept), 0);
        std::signal(SIGXFSZ, keptSignal);
    };
    const auto pictureMadeReadOnly = [this] {
        GiveToOrdinaryUser(folder_.path());
        fs::permissions(folder_.path() / "save/svimg04.png", fs::perms::owner_read | fs::perms::others_read);
        OrdinaryUserScope nobody;
        ASSERT_TRUE(nobody.ok());
        Press(0, 0, kDecide);
    };
    const auto litPixels = [](int x1, int y1) {
        int n = 0;
        for (int y = y1; y < y1 + 90; ++y) {
            for (int x = x1; x < x1 + 120; ++x) n += (KitReadScreenPixel(x, y) & 0xffffff) > 0x303030;
        }
        return n;
    };
    struct Case {
        const char* why;
        std::function<void()> saveThatFails;
    };
    const Case cases[] = {{"past the size limit", pastTheSizeLimit}, {"the picture made read-only", pictureMadeReadOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(folder_.path() / "save");
        fs::create_directories(folder_.path() / "save");
        WriteSlot(2);  // a slot that never had a picture
        // A good save of slot 3 over a lit screen: its picture is lit.
        Open(7, 3);
        DrawRectangle(0, 0, 800, 600, GetColorCode(255, 255, 255), 1);
        Press(0, 0, kDecide);
        ASSERT_TRUE(fs::exists(folder_.path() / "save/svimg04.png"));

        PlayerLevel = 9;
        Open(7, 3);
        c.saveThatFails();
        EXPECT_EQ(ReadFile("save/data04.svd")[22], 9);  // the slot itself is saved
        EXPECT_TRUE(PageIs(PageId::PauseMenu));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.path() / "save/svimg04.png")));

        Open(68, 3);
        for (int frame = 0; frame < 45; ++frame) {
            ClearDrawScreen();
            Frame();
        }
        EXPECT_EQ(SaveThumbnailCache[3], -1);
        EXPECT_EQ(litPixels(80, 484), litPixels(80, 356)) << "slot 3 draws as slot 2, which never had a picture";
        FreeSaveThumbnails();
    }
}

// With a save folder of its own, a slot's picture is the one beside the record the slot shows:
// a picture the game folder still holds from an older save (the save folder's own went when it
// could not be written) is another moment, and the slot shows none. A record the game folder
// holds shows its own picture from there, as it always did.
TEST_F(SaveLoadPagesTest, ASlotShowsOnlyThePictureBesideItsRecord) {
    enum Where { kNowhere = 0, kGameFolder = 1, kSaveFolder = 2, kBoth = 3 };
    const std::uint32_t kGamePicture = 0x00ff00, kSavePicture = 0xff0000, kNoPicture = 0;
    struct Case {
        const char* what;
        int record, picture;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {"the save folder's record beside the game folder's old picture", kBoth, kGameFolder, kNoPicture},
        {"a record saved only in the save folder, the old picture in the game folder", kSaveFolder, kGameFolder, kNoPicture},
        {"an older save left in the game folder, with its picture", kGameFolder, kGameFolder, kGamePicture},
        {"the save folder's record and picture, an older pair in the game folder", kBoth, kBoth, kSavePicture},
        {"the save folder's record and picture alone", kSaveFolder, kSaveFolder, kSavePicture},
        {"the game folder's record beside the save folder's picture of a removed record", kGameFolder, kSaveFolder, kNoPicture},
    };
    TempFolder saveFolder;
    const int picture = CreateSoftImage(120, 90);
    ASSERT_GE(picture, 0);
    const auto paint = [&](std::uint32_t colour) {
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 120; ++x) SetSoftImagePixel(picture, x, y, colour >> 16, (colour >> 8) & 0xff, colour & 0xff, 255);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& root : {folder_.path(), saveFolder.path()}) {
            fs::remove_all(root / "save");
            fs::create_directories(root / "save");
        }
        for (const bool own : {false, true}) {
            const int bit = own ? kSaveFolder : kGameFolder;
            SetSaveFolder(own ? saveFolder.path().c_str() : nullptr);  // without one, writes go to the game folder
            paint(own ? kSavePicture : kGamePicture);
            if (c.record & bit) WriteSlot(3);
            if (c.picture & bit) {
                ASSERT_EQ(SaveSoftImagePng(SaveThumbnailPath(3), picture, 0), 0);
            }
        }
        SetSaveFolder(saveFolder.path().c_str());
        Open(68, 3);
        for (int frame = 0; frame < 45; ++frame) {
            ClearDrawScreen();
            Frame();
        }
        EXPECT_EQ(KitReadScreenPixel(140, 529) & 0xffffff, c.shown);
        FreeSaveThumbnails();
    }
    SetSaveFolder(nullptr);
    DeleteSoftImage(picture);
}

// Whatever stands in a slot's place (its file and its picture alike), the page shows the slot
// at once, as a save when it holds one and else as empty, the other slots as they are; a save
// into it either replaces it or says "Could not save.", and the game goes on. Played as an
// ordinary user, to whom a file of another user may be closed.
TEST_F(SaveLoadPagesTest, WhateverStandsInASlotsPlaceThePageShowsItAndGoesOn) {
    const fs::path slot = folder_.path() / "save/data04.svd", picture = folder_.path() / "save/svimg04.png";
    const auto copyOfSlot3 = [&](const fs::path& to, const fs::path& from) { fs::copy_file(from, to); };
    const auto folder = [](const fs::path& to, const fs::path&) { fs::create_directory(to); };
    const auto passwordLink = [](const fs::path& to, const fs::path&) { fs::create_symlink("/etc/passwd", to); };
    const auto pipe = [](const fs::path& to, const fs::path&) { ASSERT_EQ(mkfifo(to.c_str(), 0666), 0); };
    const auto sparse = [](const fs::path& to, const fs::path&) {
        std::ofstream(to).put('x');
        fs::resize_file(to, std::uintmax_t{2} << 30);
    };
    const auto anotherUsers = [](const fs::path& to, const fs::path& from) {
        fs::copy_file(from, to);
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write);
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&, const fs::path&)> make;
        bool players;        // the player's own (else root's, another user to her)
        int shownLevel;      // 0: shown as empty
        bool savedOver;      // a save replaces it (else "Could not save.", and it stays)
    };
    const Case cases[] = {
        {"another slot's files copied over it", copyOfSlot3, true, 7, true},
        {"a folder", folder, true, 0, false},
        {"a link to /etc/passwd", passwordLink, true, 0, true},
        {"a pipe", pipe, true, 0, false},
        {"a 2 GB sparse file", sparse, true, 0, true},
        {"another user's file she cannot read", anotherUsers, false, 0, false},
    };
    std::string passwords;
    ReadWholeFileToString("/etc/passwd", passwords);
    alarm(120);  // a read that waits on a pipe ends the test instead of hanging it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_.path() / "save");
        fs::create_directories(folder_.path() / "save");
        PlayerLevel = 7;
        WriteSlot(2);
        ASSERT_EQ(SaveSlotThumbnail(2), 0);
        GiveToOrdinaryUser(folder_.path());
        c.make(slot, folder_.path() / "save/data03.svd");
        c.make(picture, folder_.path() / "save/svimg03.png");
        if (c.players) {
            GiveToOrdinaryUser(slot);
            GiveToOrdinaryUser(picture);
        }
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        {
            OrdinaryUserScope nobody;
            ASSERT_TRUE(nobody.ok());
            Open(68, 3);
            EXPECT_EQ(SaveSlotSummaries.level[2], 7);
            EXPECT_EQ(SaveSlotSummaries.level[3], c.shownLevel);
            for (int frame = 0; frame < 45; ++frame) Frame();
            EXPECT_EQ(SaveThumbnailCache[3] != -1, c.shownLevel > 0);
            Press(0, 0, kDecide);  // a load: refused for an empty slot
            EXPECT_EQ(PageIs(PageId::PauseMenu), c.shownLevel > 0);
            FreeSaveThumbnails();

            PlayerLevel = 9;
            Open(7, 3);
            Press(0, 0, kDecide);
            EXPECT_EQ(PageIs(PageId::PauseMenu), c.savedOver);
            EXPECT_EQ(SaveFailedNotice, c.savedOver ? 0 : 1);
            CurrentSaveSlot = 2;
            EXPECT_TRUE(LoadGameFromSlot());
            EXPECT_EQ(PlayerLevel, 7);
        }
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kilobytes taken";
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(slot)) && ReadFile("save/data04.svd")[22] == 9, c.savedOver);
        std::string now;
        ReadWholeFileToString("/etc/passwd", now);
        EXPECT_EQ(now, passwords);
        fs::remove_all(folder_.path() / "save");
    }
    alarm(0);
}

// A save the disk, the folders or another game refuse says "Could not save." on the page and
// leaves the slot as it was, with its own picture, and no temporary file beside it; once the
// cause is gone the next save is written, into a save folder made anew where it went away. With
// the game folder holding the saves and with a save folder of its own; as an ordinary user, to
// whom write bits count.
TEST_F(SaveLoadPagesTest, ASaveTheFolderRefusesSaysSoAndTheNextOneIsWritten) {
    TempFolder own;
    const auto sizeLimit = [](bool on) {
        // Past 1000 bytes a write fails part way, as on a full disk (EFBIG, SIGXFSZ ignored).
        static rlimit kept{};
        static void (*keptSignal)(int) = nullptr;
        if (on) {
            getrlimit(RLIMIT_FSIZE, &kept);
            keptSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = kept;
            small.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &small);
        } else {
            setrlimit(RLIMIT_FSIZE, &kept);
            std::signal(SIGXFSZ, keptSignal);
        }
    };
    const auto readOnly = [](const fs::path& saves, bool on) {
        fs::permissions(saves, on ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                        fs::perms::others_exec
                                  : fs::perms::owner_all | fs::perms::others_all);
    };
    // Another game stopped in the middle of its save, holding the folder's lock: a child that
    // takes the lock and stops itself.
    const auto otherGame = [](const fs::path& saves, bool on) {
        static pid_t other = -1;
        if (!on) {
            kill(other, SIGKILL);
            waitpid(other, nullptr, 0);
            return;
        }
        std::fflush(nullptr);
        other = fork();
        if (other == 0) {
            const int folder = open(saves.c_str(), O_RDONLY | O_DIRECTORY);
            if (folder < 0 || flock(folder, LOCK_EX) != 0) _exit(1);
            raise(SIGSTOP);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, WUNTRACED), other);
        ASSERT_TRUE(WIFSTOPPED(status));
    };
    struct Case {
        const char* what;
        bool ownSaveFolder;
        std::function<void(const fs::path& saves, bool on)> cause;  // on before the save, off after
        bool refused;
    };
    const Case cases[] = {
        {"a full disk", false, [&](const fs::path&, bool on) { sizeLimit(on); }, true},
        {"a full disk, own save folder", true, [&](const fs::path&, bool on) { sizeLimit(on); }, true},
        {"another game holding the folder", false, otherGame, true},
        {"another game holding the save folder", true, otherGame, true},
        {"save\\ made read-only", false, readOnly, true},
        {"the save folder made read-only", true,
         [&](const fs::path& saves, bool on) {
             readOnly(saves, on);
             readOnly(saves.parent_path(), on);
         },
         true},
        {"save\\ removed", false, [](const fs::path& saves, bool on) { if (on) fs::remove_all(saves); }, false},
        {"the save folder removed", true, [](const fs::path& saves, bool on) { if (on) fs::remove_all(saves.parent_path()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = c.ownSaveFolder ? own.path() / "saves" : folder_.path();
        const fs::path saves = root / "save";
        fs::remove_all(folder_.path() / "save");
        fs::remove_all(own.path() / "saves");
        fs::create_directories(saves);
        SetSaveFolder(c.ownSaveFolder ? root.c_str() : nullptr);
        PlayerLevel = 7;
        WriteSlot(3);
        ASSERT_EQ(SaveSlotThumbnail(3), 0);
        std::ifstream pictureFile(saves / "svimg04.png", std::ios::binary);
        const std::string picture{std::istreambuf_iterator<char>(pictureFile), {}};
        GiveToOrdinaryUser(folder_.path());
        GiveToOrdinaryUser(own.path());
        {
            OrdinaryUserScope nobody;
            ASSERT_TRUE(nobody.ok());
            PlayerLevel = 9;
            Open(7, 3);
            c.cause(saves, true);
            Press(0, 0, kDecide);
            c.cause(saves, false);
            EXPECT_EQ(SaveFailedNotice, c.refused ? 1 : 0);
            if (c.refused) {
                EXPECT_EQ(LevelIn(saves / "data04.svd"), 7) << "the old save, whole";
                // Its own picture, as it was.
                std::ifstream kept(saves / "svimg04.png", std::ios::binary);
                const std::string now{std::istreambuf_iterator<char>(kept), {}};
                EXPECT_EQ(now, picture) << now.size();
                for (const auto& entry : fs::directory_iterator(saves)) EXPECT_NE(entry.path().extension(), ".tmp");
                ClearDrawScreen();
                Frame();
                EXPECT_GT(RedPixels(240, 44, 440, 62), 0) << "Could not save.";
                Press(0, 0, kDecide);  // the same save again, now that it can be written
            }
            EXPECT_TRUE(PageIs(PageId::PauseMenu));
            EXPECT_EQ(SaveFailedNotice, 0);
        }
        EXPECT_EQ(LevelIn(saves / "data04.svd"), 9);
        EXPECT_TRUE(fs::exists(saves / "svimg04.png"));
        for (const auto& entry : fs::directory_iterator(saves)) EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    SetSaveFolder(nullptr);
}

TEST_F(SaveLoadPagesTest, OnlyThePauseMenuPagesBobTheCurrentSlotLabel) {
    for (std::int8_t page : {std::int8_t{8}, std::int8_t{68}}) {
        SCOPED_TRACE(static_cast<int>(page));
        Open(page, 0);
        AnimFrame = 3;
        ClearDrawScreen();
        Frame();
        EXPECT_EQ(FirstLitRow(80, 78, 150, 100) - FirstLitRow(440, 78, 510, 100), page == 8 ? 3 : 0);
    }
}

TEST_F(SaveLoadPagesTest, ShortEpisodeSlotShowsItsEpisodeInRed) {
    for (int district : {0, 1}) {
        SCOPED_TRACE(district);
        srpg[7] = static_cast<std::int8_t>(district);
        WriteSlot(0);
        Open(8, 0);
        ClearDrawScreen();
        Frame();
        EXPECT_EQ(RedPixels(208, 170, 300, 188) > 0, district == 1);
    }
}

}  // namespace
