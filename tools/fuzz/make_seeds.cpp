// Writes the small seed files of every fuzz target into <folder>/<target>/: each made here, by
// the game's own writers where the game has one (rooms, events, saves, settings, pictures), the
// rest spelled out below. Ogg and MP3 seeds are made by scripts/fuzz from the WAV seed. The text
// formats also get a dictionary of their words, <folder>/<target>.dict.
//   fuzz-seeds <folder>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "fuzz/harness.h"
#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"
#include "platform/kit.h"
#include "platform/test_model_fixtures.h"
#include "story/event_files.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// The root every seed and dictionary is written under. It is set once in main before any of the
// functions below run; the files the game's writers make go to the temporary game folder instead
// and are copied from there.
std::filesystem::path Out;

// Creates the target's folder on demand, so the seed functions need no set-up of their own. Binary
// mode keeps line ends and zero bytes as given, and an old seed of the same name is replaced.
void Put(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(Out / target);
    std::ofstream out(Out / target / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes a game path with backslashes, as the path builders return it, and reads back what a game
// writer has just written. A seed made this way follows the game's format when the writer changes.
std::string ReadGameFile(const std::string& gamePath) {
    std::string bytes;
    ReadWholeFileToString(gamePath.c_str(), bytes);
    return bytes;
}

// Low byte first whatever the machine's byte order: each cast keeps the low eight bits of the
// shifted value, so 22050 (0x5622) gives 22 56 00 00. The braces build the string from a list of
// characters, which keeps zero bytes.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// A small room: a few tiles, a block grid, boxes, objects with story conditions and pieces.
void FillRoom() {
    // Starts from a reset room, since only a few rows of each table are filled below and the rest
    // must not carry over from earlier work.
    ResetRoomData();
    for (int i = 0; i < 4; ++i) {
        // Four boxes of kinds 1, 11, 21 and 31, each 100 wide in x with gaps of 100 between them:
        // -400 to -300, -200 to -100, 0 to 100 and 200 to 300.
        BoxVolumes.kind[i] = 1 + i * 10;
        BoxVolumes.x1[i] = -400 + i * 200;
        BoxVolumes.z1[i] = -300;
        BoxVolumes.x2[i] = -300 + i * 200;
        BoxVolumes.y2[i] = 50;
        BoxVolumes.z2[i] = 300;
    }
    // One object for each of six kinds spread over the range, in a row along x from -2000 to 2500.
    // Each gets a different condition type, 0 to 5, with the same bounds 0 and 50.
    const int kinds[6] = {3, 14, 31, 40, 70, 150};
    for (int i = 0; i < 6; ++i) {
        AreaObjects.wpp[i] = kinds[i];
        AreaObjects.wpx[i] = static_cast<float>(i * 900 - 2000);
        AreaObjects.wpz[i] = 500.0f;
        AreaObjects.wjm[i] = i + 1;
        AreaObjects.condType[i][0] = i;
        AreaObjects.condMin[i][0] = 0;
        AreaObjects.condMax[i][0] = 50;
    }
    for (int i = 0; i < 5; ++i) {
        // Pieces 1, 8, 15, 22 and 29, at x from -2000 to 2000. The argument after the position
        // runs 0, 90, 180, 270 and 360, so the seed holds both ends of that range.
        AddPlacedPiece(1 + i * 7, static_cast<float>(i * 1000 - 2000), 0.0f, 300.0f, i * 90, 0, 0, 500.0f);
    }
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 40; ++c) {
            // The two factors make neighbouring tiles differ along rows and columns while the kind
            // stays within 0 to 19: row 1, column 5 gives 7 + 15 = 22, so kind 2.
            AreaGridLayers.kind[r][c] = static_cast<std::uint8_t>((r * 7 + c * 3) % 20);
            // Even values only: 0, 2, 4 or 6.
            AreaGridLayers.turn[r][c] = static_cast<std::uint8_t>(((r + c) % 4) * 2);
        }
    }
    // Marks the block grid filled below as part of the room. RoomSeeds clears this flag later to
    // write the same tiles without it.
    BlockGridPresent = 1;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c) {
            // Kinds stay within 0 to 39 and heights within 0 to 9. Row 19, column 19 gives (95 +
            // 19) % 40 = 34.
            BlockGridKind[r][c] = (r * 5 + c) % 40;
            BlockGridHeight[r][c] = (r + c) % 10;
        }
    }
}

void RoomSeeds() {
    // The reset comes first because it puts the globals back to their start values, which would
    // undo the area numbers. Those numbers, 1 and 10, are the ones the room targets set before
    // they build their own path.
    FuzzResetGame();
    lmap = 1;
    smap = 10;
    FillRoom();
    WriteAreaObjectFile();
    Put("fuzz_room_objects", "written", ReadGameFile(BuildAreaFilePath(0, lmap, smap)));
    // The same format typed by hand, so that this seed stays as it is when the game's writer
    // changes. Each value is a letter, a sign and four digits, and single-letter lines separate
    // the sections.
    Put("fuzz_room_objects", "hand",
        "k\np+0001x-0800y+0000z+0600a-0600b+0030c+0800\ni\n"
        "w+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\n"
        "w+0031x-0900y+0000z+0900o+0000m+0000s+0000h+0000r+0060>+0005<+0009e\n"
        "j\nl\np+0021x+0100y+0000z+0200h+0002c+0000e\nf\n");
    // The returned path is dropped, so this call can only matter for what it leaves behind for the
    // writer that follows. The same pair comes again below; keep the two calls together and in
    // this order.
    BuildAreaFilePath(1, lmap, smap);
    WriteAreaGrid();
    // Kept in a variable because the file at this path is written again below without its blocks,
    // while the large room seed still needs this first form.
    const std::string grid = ReadGameFile(BuildAreaFilePath(1, lmap, smap));
    // The target takes the first byte as the room size: 0 gives (0 & 1) * 20 = 0. The byte is made
    // by count and character, because the literal "\0" would convert to an empty string.
    Put("fuzz_room_grid", "with_blocks", std::string(1, '\0') + grid);
    // Only the flag changes; the block tables keep their values, so this seed differs from the
    // first by what the writer does with the flag.
    BlockGridPresent = 0;
    BuildAreaFilePath(1, lmap, smap);
    WriteAreaGrid();
    Put("fuzz_room_grid", "tiles_only", std::string(1, '\0') + ReadGameFile(BuildAreaFilePath(1, lmap, smap)));
    // The same bytes as the first grid seed after a leading 1, which the target turns into (1 & 1)
    // * 20 = 20. One grid is thus read at both sizes the game uses.
    Put("fuzz_room_grid", "large_room", std::string(1, '\1') + grid);
}

void EventSeeds() {
    // Only the speech needs converting: the command words around it are plain ASCII, which has the
    // same bytes in both encodings.
    const std::string text = Utf8ToSjis("「こんにちは、旅の方。」");
    // Blanks count here, as commands sit at columns. In "tt      mm012" six blanks after the
    // two-letter start put the command at the ninth column, while others in the larger seed, such
    // as "ttugcd", begin at the third.
    const std::string lines =
        "ind01\n"
        "aayyt2  " + text + "rr" + text + "ee\n"
        "tt      mm012\n"
        "aabb    hello there ee\n"
        "tt      vvv07\n"
        "ind02\n"
        "tt      jn04\n"
        "aa      second entryee\n"
        "fn  ma  lastee\n";
    // The leading byte is an entry number. The lines hold headings for 1 and 2, so the next seed's
    // 0 matches neither.
    Put("fuzz_event_file", "entry1", std::string(1, '\1') + lines);
    Put("fuzz_event_file", "no_entry", std::string(1, '\0') + lines);
    // Every command, each at its columns, in groups under entries 1-6 (a group runs within
    // the target's frames), with pages of other speakers between them.
    const std::string commands =
        "ind01\n"
        "tt      getk\n"
        "tt      dam01\n"
        "tt      cam01 02 03\n"
        "tt      camwa01 02 00\n"
        "aam1k5  " + text + "ee\n"
        "fn  ma  lastee\n"
        "ind02\n"
        "ttmm012\n"
        "tt      ww105\n"
        "tt      sha\n"
        "ttugcd\n"
        "tt      tu\n"
        "aa  t0n0" + text + "ee\n"
        "fn  ma  lastee\n"
        "ind03\n"
        "tteney\n"
        "ttenea\n"
        "ttenei\n"
        "ttenej\n"
        "tteneb\n"
        "ttenedel\n"
        "fn  ma  lastee\n"
        "ind04\n"
        "tt      jn01\n"
        "ttph2\n"
        "ttph5\n"
        "tt      kbg003\n"
        "tt      vvv07\n"
        "tt      dbg\n"
        "tt      oni\n"
        "fn  ma  lastee\n"
        "ind05\n"
        "tt      pm010\n"
        "tt      po99\n"
        "tt      po02\n"
        "tt      em040a\n"
        "tt      wppd052\n"
        "fn  ma  lastee\n"
        "ind06\n"
        "tt      mv001 041d               e190\n"
        "tt      mv001 755d               e001\n"
        "aa  gggg" + text + "ee\n"
        "fn  ma  lastee\n";
    // One text under six leading bytes, so that each group gets a seed that starts at it.
    // std::to_string turns the char into a number for the name ("commands1"), while the string
    // constructor stores the raw byte 1, not the digit.
    for (char entry = 1; entry <= 6; ++entry) {
        Put("fuzz_event_file", "commands" + std::to_string(entry), std::string(1, entry) + commands);
    }
}

void SaveAndSettingsSeeds() {
    // The game must really be running before the first save, so that the record holds what
    // start-up and two played frames left in the globals.
    FuzzStartGame();
    FuzzEnterPlay();
    FuzzFrames(2);
    CurrentSaveSlot = 0;
    SaveGameToSlot();
    Put("fuzz_save_slot", "new_game", ReadGameFile(SaveSlotPath(0)));
    // Later in the game, in another area: the second costume and the bow, decks, equipment
    // sets (so the skill page shows every column), skills, cards, items and enemies fought.
    lmap = 8;
    // From here the globals of the running game are overwritten in place; what is not set below
    // keeps its new-game value. Slot 0 is then saved again, over the file already copied out as
    // the first seed.
    smap = 1;
    PlayerLevel = 25;
    PlayerStatusBytes[1] = 1;
    WeaponStyle = 1;
    Money = 12345;
    SkillPoints = 7;
    // The three decks get separate ranges, 1 to 10, 20 to 29 and 40 to 49, so a mix-up between
    // them shows in the values.
    for (int i = 0; i < 10; ++i) {
        RightDeck[i] = i + 1;
        CardDeck[i] = 20 + i;
        LeftDeck[i] = 40 + i;
    }
    for (int set = 0; set < 3; ++set) EquipmentSets[set][0] = 100 + set;
    // The remainders here and below mix zeros with small counts, so the record has both owned and
    // lacking entries: skill levels 0 to 6, cards 0 to 3, items 0 to 4, enemies 0 to 2.
    for (int i = 0; i < 50; ++i) SkillLevels[i] = static_cast<std::int8_t>(i % 7);
    for (int i = 0; i < 60; ++i) OwnedCardCounts[i] = static_cast<std::int8_t>(i % 4);
    for (int i = 0; i < 28; ++i) ItemCounts[i] = i % 5;
    for (int i = 0; i < 120; ++i) EnemyPunishCounts[i] = static_cast<std::int8_t>(i % 3);
    SaveGameToSlot();
    Put("fuzz_save_slot", "later", ReadGameFile(SaveSlotPath(0)));
    // Filled to the slot size constant itself, so this seed follows when the record grows or
    // shrinks. The next one has a fixed 100 bytes of value 1.
    Put("fuzz_save_slot", "zeros", std::string(kSaveSlotBytes, '\0'));
    Put("fuzz_save_slot", "short", std::string(100, '\1'));
    // Written before the two settings below change, so this copy and the next differ by the
    // language and the last slot.
    SaveSystemData();
    Put("fuzz_system_data", "defaults", ReadGameFile(kSystemDataPath));
    SystemSettings[kSettingLanguage] = 1;
    SystemSettings[kSettingLastSaveSlot] = 5;
    SaveSystemData();
    Put("fuzz_system_data", "english", ReadGameFile(kSystemDataPath));
    SaveConfigData();
    Put("fuzz_config_data", "defaults", ReadGameFile(kConfigDataPath));
    // Two 32-bit numbers, eight bytes in all. The second seed changes both, so each field has two
    // values to start from.
    Put("fuzz_developer_record", "matching", Le32(4321) + Le32(0));
    Put("fuzz_developer_record", "other", Le32(7) + Le32(1));
    // The text forms vary what surrounds the digits: a plain line end, blanks and a tab before
    // with extra line ends after, no line end at all, and a fifth digit.
    Put("fuzz_developer_code", "matching", "4321\n");
    Put("fuzz_developer_code", "blanks", " \t4321\r\n\n");
    Put("fuzz_developer_code", "other", "0007");
    Put("fuzz_developer_code", "long", "43210\n");
}

// Mapping database lines as SDL's own database writes them: a pad by its GUID, its name, its
// buttons, axes, hats and ranges, the platform; a comment; a line for another platform.
void PadMappingSeeds() {
    // The lines differ in their ends as well as their fields: the second pad's line closes with a
    // carriage return and a newline, the others with a newline alone.
    Put("fuzz_pad_mappings", "database",
        "# Game controller mappings\n"
        "03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,back:b6,dpdown:h0.4,dpleft:h0.8,"
        "dpright:h0.2,dpup:h0.1,guide:b8,leftshoulder:b4,leftstick:b9,lefttrigger:a2,leftx:a0,lefty:a1,"
        "rightshoulder:b5,rightstick:b10,righttrigger:a5,rightx:a3,righty:a4,start:b7,x:b2,y:b3,platform:Linux,\n"
        "030000005e0400008e02000010010000,Xbox 360,a:b0,b:b1,leftx:a0,lefty:a1,+righty:+a4,-rightx:-a3~,"
        "lefttrigger:a2,righttrigger:a5,platform:Linux,\r\n"
        "xinput,XInput Controller,a:b0,b:b1,platform:Windows,\n");
    // No newline at the end, so the parser meets the end of the file while still inside a line.
    Put("fuzz_pad_mappings", "one", "03000000aaaa00000000000000000000,One,a:b0,platform:Linux,");
}

void ModelSeeds() {
    // The second object's depth of 1 puts it below the first, at depth 0. Between them the faces
    // cover a quad with texture coordinates and a triangle without, each using a different one of
    // the two materials.
    Put("fuzz_model_mqo", "nested",
        "Metasequoia Document\nFormat Text Ver 1.0\n\n"
        "Material 2 {\n"
        "\t\"grey\" shader(3) col(0.5 0.5 0.5 1.0) dif(0.8) amb(0.6) emi(0.0) spc(0.0) power(5.00)\n"
        "\t\"tex\" col(1.0 1.0 1.0 1.0) dif(0.8) amb(0.6) emi(0.0) spc(0.1) power(5.00) tex(\"skin.png\")\n"
        "}\n"
        "Object \"atari\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n"
        "\t\t-100 0 -100\n\t\t-100 0 100\n\t\t100 0 100\n\t\t100 0 -100\n\t}\n"
        "\tface 1 {\n\t\t4 V(0 1 2 3) M(0) UV(0 0 0 1 1 1 1 0)\n\t}\n}\n"
        "Object \"child\" {\n\tdepth 1\n\tvertex 3 {\n\t\t0 0 0\n\t\t0 50 0\n\t\t50 0 0\n\t}\n"
        "\tface 1 {\n\t\t3 V(0 1 2) M(1)\n\t}\n}\nEof\n");
    // The 3D tests' own models: frames, a skinned mesh and three motions; and an .mqo.
    Put("fuzz_model_x", "skinned", XModelText);
    Put("fuzz_model_mqo", "fixture", MqoModelText);
}

// Turns each three bytes into four digits of six bits. Bytes lacking at the end count as zero bits
// and their digits become "=": the single byte 0x4D gives 19, 16 and two fillers, "TQ==".
std::string Base64(const std::string& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte comes before the shift: where char is signed, a byte from
        // 0x80 up would otherwise spread ones over the higher bits of the group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

// The converted copies the importer reads (the first byte picks the ending: 0 .gltf, 1 .glb,
// 2 .fbx, 3 .obj), each a square of two triangles 200 units wide on the ground.
void ImportedModelSeeds() {
    // Four corners (floats) and six indices (16-bit), one buffer.
    std::string buffer;
    // Four corners of three floats take 48 bytes, which is where the second buffer view in the
    // JSON below starts.
    for (const float corner : {-100.0f, 0.0f, -100.0f, -100.0f, 0.0f, 100.0f, 100.0f, 0.0f, 100.0f, 100.0f, 0.0f,
                               -100.0f}) {
        std::uint32_t bits = 0;
        // Copies the float's bits as they are, which a cast to an integer would not do. -100.0f is
        // 0xC2C80000 and goes out as 00 00 C8 C2.
        std::memcpy(&bits, &corner, sizeof bits);
        buffer += Le32(bits);
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. Six indices of two bytes add
    // 12, for a buffer of 60 bytes, a multiple of four, so the binary form needs no padding after
    // it.
    for (const std::uint16_t index : {0, 1, 2, 0, 2, 3}) buffer += Le16(index);
    // The argument goes straight after the byte length, so it is either empty or begins with a
    // comma. The sizes 60, 48 and 12, the counts 4 and 6 and the bounds are typed in by hand and
    // must follow any change to the buffer above.
    const auto gltfJson = [&](const std::string& bufferUri) {
        return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
               "\"nodes\":[{\"name\":\"square\",\"mesh\":0,\"translation\":[0,10,0]}],"
               "\"materials\":[{\"name\":\"grey\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0.5,0.5,0.5,1]}}],"
               "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1,\"material\":0}]}],"
               "\"buffers\":[{\"byteLength\":60" + bufferUri + "}],"
               "\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":48,\"target\":34962},"
               "{\"buffer\":0,\"byteOffset\":48,\"byteLength\":12,\"target\":34963}],"
               "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\","
               "\"min\":[-100,0,-100],\"max\":[100,0,100]},"
               "{\"bufferView\":1,\"componentType\":5123,\"count\":6,\"type\":\"SCALAR\"}]}";
    };
    // The text form carries the buffer inside itself as a data URI, so the model needs no second
    // file. Its 60 bytes become 80 digits without any filler.
    Put("fuzz_model_import", "square.gltf",
        std::string(1, '\0') + gltfJson(",\"uri\":\"data:application/octet-stream;base64," + Base64(buffer) + "\""));
    // The binary form: a header, the JSON chunk padded with blanks and the buffer's chunk.
    std::string json = gltfJson("");
    while (json.size() % 4 != 0) json += ' ';
    // Each chunk is its length, a four-character type and its data. "BIN\0" is given its length of
    // 4 because the zero belongs to the type, and a plain literal would end before it.
    const std::string chunks = Le32(static_cast<std::uint32_t>(json.size())) + "JSON" + json +
                               Le32(static_cast<std::uint32_t>(buffer.size())) + std::string("BIN\0", 4) + buffer;
    // The header is 12 bytes: the mark, the version and the total length, which counts the header
    // itself. With 8 bytes before each chunk's data and a 60-byte buffer, the total is the padded
    // JSON's size plus 88. The leading picker byte is not counted, as the target strips it.
    Put("fuzz_model_import", "square.glb",
        std::string(1, '\1') + "glTF" + Le32(2) + Le32(12 + static_cast<std::uint32_t>(chunks.size())) + chunks);
    // FBX marks a polygon's last corner by storing its bitwise complement: -3 stands for 2 and -4
    // for 3, giving the triangles 0 1 2 and 0 2 3. The connections tie the geometry (1000) and the
    // material (3000) to the model (2000), and the model to the root, 0.
    Put("fuzz_model_import", "square.fbx",
        std::string(1, '\2') +
            "; FBX 7.4.0 project file\n"
            "FBXHeaderExtension:  {\n\tFBXHeaderVersion: 1003\n\tFBXVersion: 7400\n}\n"
            "GlobalSettings:  {\n\tVersion: 1000\n}\n"
            "Objects:  {\n"
            "\tGeometry: 1000, \"Geometry::square\", \"Mesh\" {\n"
            "\t\tVertices: *12 {\n\t\t\ta: -100,0,-100,-100,0,100,100,0,100,100,0,-100\n\t\t}\n"
            "\t\tPolygonVertexIndex: *6 {\n\t\t\ta: 0,1,-3,0,2,-4\n\t\t}\n"
            "\t\tGeometryVersion: 124\n\t}\n"
            "\tModel: 2000, \"Model::square\", \"Mesh\" {\n\t\tVersion: 232\n"
            "\t\tProperties70:  {\n\t\t\tP: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",0,10,0\n\t\t}\n\t}\n"
            "\tMaterial: 3000, \"Material::grey\", \"\" {\n\t\tVersion: 102\n\t\tShadingModel: \"phong\"\n\t}\n"
            "}\n"
            "Connections:  {\n\tC: \"OO\",1000,2000\n\tC: \"OO\",3000,2000\n\tC: \"OO\",2000,0\n}\n");
    // OBJ counts from 1, and each corner names a position, a texture coordinate and a normal.
    // "1/1/1 3/3/1 4/4/1" is therefore the triangle 0 2 3 of the other forms, with the one normal
    // shared by every corner.
    Put("fuzz_model_import", "square.obj",
        std::string(1, '\3') +
            "# a square of two triangles\n"
            "o square\n"
            "v -100 0 -100\nv -100 0 100\nv 100 0 100\nv 100 0 -100\n"
            "vt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
            "vn 0 1 0\n"
            "g top\n"
            "usemtl grey\n"
            "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n");
}

// The messages an import child sends: those of the .x fixture (frames, a skinned mesh, three
// motions) imported as the game imports it, and of the .mqo fixture as its reader fills it.
void ImportMessageSeeds() {
    // The importer works from a file, so the fixture is first written into the temporary game
    // folder. The .mqo reader below takes its text directly.
    FuzzWriteText("model/seed.x", XModelText);
    kit_internal::ModelData imported;
    // When the import fails, this seed is left out and the run goes on. Each of the two models is
    // read into a ModelData of its own, so nothing of the first ends up in the second message.
    if (kit_internal::LoadModelWithImporter(ResolveGamePath(".\\model\\seed.x"), imported)) {
        Put("fuzz_import_message", "skinned", kit_internal::EncodeImportedModel(imported));
    }
    kit_internal::ModelData parsed;
    if (kit_internal::ParseMqoText(MqoModelText, parsed)) {
        Put("fuzz_import_message", "fixture", kit_internal::EncodeImportedModel(parsed));
    }
}

// Command lines, their arguments each ended by a zero byte.
void CommandLineSeeds() {
    using namespace std::string_literals;
    // The s suffix keeps the literal's whole length. As a plain C string it would end at the first
    // zero and leave only "--data-dir". The seed covers both ways to give a value: as the next
    // argument and after "=".
    Put("fuzz_command_line", "folders", "--data-dir\0/tmp/game\0--save-dir=/tmp/saves\0--asset-failures"s);
    Put("fuzz_command_line", "help", "--missing-assets\0--help"s);
    // Values that are lacking: two zeros in a row make an empty argument after "--save-dir", and
    // nothing follows the last "=".
    Put("fuzz_command_line", "lacking", "--save-dir\0\0--data-dir="s);
}

void ImageSeeds() {
    const int soft = CreateSoftImage(8, 6);
    for (int y = 0; y < 6; ++y) {
        // The factors keep each channel within a byte: at most 7 * 30 = 210 and 5 * 40 = 200. The
        // last argument alternates like a chessboard, 255 where x + y is odd and 128 elsewhere, so
        // the picture has partly transparent pixels.
        for (int x = 0; x < 8; ++x) SetSoftImagePixel(soft, x, y, x * 30, y * 40, 0, (x + y) % 2 ? 255 : 128);
    }
    SaveSoftImagePng(".\\menu\\seed.png", soft, 6);
    DeleteSoftImage(soft);
    Put("fuzz_image", "rgba.png", ReadGameFile(".\\menu\\seed.png"));
    // A 4 x 2 BMP, 24 bits, bottom-up, rows padded to four bytes.
    std::string pixels;
    for (int y = 0; y < 2; ++y) {
        // Blue, green and red in that order, as BMP stores them. Four pixels of three bytes make a
        // row of 12, already a multiple of four, so no filler is added; a width such as 5 would
        // need some.
        for (int x = 0; x < 4; ++x) pixels += std::string{static_cast<char>(x * 60), static_cast<char>(y * 100), 0};
    }
    // 54 is the 14-byte file header plus the 40-byte picture header, and is also where the pixels
    // start. With 24 bytes of pixels the file size field is 78.
    const std::string header = "BM" + Le32(54 + static_cast<std::uint32_t>(pixels.size())) + Le32(0) + Le32(54) +
                               Le32(40) + Le32(4) + Le32(2) + Le16(1) + Le16(24) + Le32(0) +
                               Le32(static_cast<std::uint32_t>(pixels.size())) + Le32(2835) + Le32(2835) +
                               Le32(0) + Le32(0);
    Put("fuzz_image", "rgb24.bmp", header + pixels);
    // An 8-bit paletted BMP of 4 x 4 with a 2-colour palette.
    const std::string palette = Le32(0x00000000) + Le32(0x00FFFFFF);
    std::string indexed;
    // One byte a pixel, 0 1 0 1 in each row of four, so both colours are used and no index lies
    // outside the palette.
    for (int i = 0; i < 16; ++i) indexed += static_cast<char>(i % 2);
    // The pixels start after the headers and the two palette entries, 54 + 8 = 62, and the file is
    // 62 + 16 = 78 bytes. The colour count of 2 in the header must agree with this, as it tells
    // the reader that the palette is shorter than 256 entries.
    const std::uint32_t offset = 54 + 8;
    Put("fuzz_image", "pal8.bmp",
        "BM" + Le32(offset + 16) + Le32(0) + Le32(offset) + Le32(40) + Le32(4) + Le32(4) + Le16(1) +
            Le16(8) + Le32(0) + Le32(16) + Le32(2835) + Le32(2835) + Le32(2) + Le32(0) + palette + indexed);
}

// A 16-bit mono PCM WAV of a short tone; the first byte picks the ".wav" ending.
std::string ToneWav(int samples) {
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // A square wave of 20 samples up and 20 down, about 551 Hz at 22050 samples a second. The
        // cast below keeps the two's complement bits: -6000 becomes 0xE890 and is stored as 90 E8.
        const int v = (i % 40 < 20) ? 6000 : -6000;
        data += Le16(static_cast<std::uint16_t>(v));
    }
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36, plus the samples. For 2000 samples that is 4036. The
    // 44100 is bytes a second, 22050 samples of two bytes.
    return "RIFF" + Le32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + Le32(16) + Le16(1) +
           Le16(1) + Le32(22050) + Le32(44100) + Le16(2) + Le16(16) + "data" +
           Le32(static_cast<std::uint32_t>(data.size())) + data;
}

// A libFuzzer dictionary: the format's words and the numbers at the edges of the types.
void PutDictionary(const std::string& target, std::vector<std::string> words) {
    for (const char* edge : {"0", "-1", "2147483647", "-2147483648", "4294967295", "9999999999",
                             "1e30", "-1e30", "1e-30", "nan", "inf", "0.5"}) {
        words.emplace_back(edge);
    }
    std::string text;
    for (const std::string& word : words) {
        text += '"';
        for (const unsigned char c : word) {
            // Unsigned, so that a byte from 0x80 up is caught by the range test and prints as two
            // hex digits instead of a sign-extended number.
            char escaped[8];
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
                // Quotes, backslashes and bytes outside printable ASCII go out as \xNN, so a
                // newline becomes \x0A and each entry stays on its one line. Four characters and
                // the closing zero fit the buffer of 8.
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                text += escaped;
            } else {
                text += static_cast<char>(c);
            }
        }
        text += "\"\n";
    }
    // Written beside the targets' folders, not inside one. Unlike Put, this creates no folder, so
    // it relies on an earlier Put having made the root.
    std::ofstream out(Out / (target + ".dict"), std::ios::binary | std::ios::trunc);
    out << text;
}

void Dictionaries() {
    PutDictionary("fuzz_model_mqo",
                  {"Metasequoia Document", "Format Text Ver 1.0", "Material ", "Object ", "depth ",
                   "visible ", "vertex ", "face ", "V(", "M(", "UV(", "col(", "dif(", "amb(", "emi(",
                   "spc(", "power(", "tex(", "shader(", "scale ", "rotation ", "translation ",
                   "BVertex", "Eof", "{", "}", "\"", "\n"});
    PutDictionary("fuzz_model_x",
                  {"xof 0303txt 0032", "xof 0303bin 0032", "xof 0302tzip0032", "Frame ",
                   "FrameTransformMatrix", "Mesh ", "MeshNormals", "MeshTextureCoords",
                   "MeshMaterialList", "MeshVertexColors", "Material ", "TextureFilename",
                   "XSkinMeshHeader", "SkinWeights", "AnimationSet ", "Animation ", "AnimationKey",
                   "AnimTicksPerSecond", "template ", "{", "}", ";", ",", ";;"});
    PutDictionary("fuzz_model_import",
                  {"\"asset\"", "\"version\"", "\"2.0\"", "\"scenes\"", "\"nodes\"", "\"children\"",
                   "\"meshes\"", "\"primitives\"", "\"attributes\"", "\"POSITION\"", "\"NORMAL\"",
                   "\"TEXCOORD_0\"", "\"JOINTS_0\"", "\"WEIGHTS_0\"", "\"indices\"", "\"material\"",
                   "\"materials\"", "\"textures\"", "\"images\"", "\"skins\"", "\"animations\"",
                   "\"channels\"", "\"samplers\"", "\"buffers\"", "\"bufferViews\"", "\"accessors\"",
                   "\"byteLength\"", "\"byteOffset\"", "\"byteStride\"", "\"componentType\"",
                   "\"count\"", "\"type\"", "\"VEC3\"", "\"MAT4\"", "\"SCALAR\"", "\"uri\"",
                   "5126", "5123", "5125", "glTF", "JSON", "BIN", "Objects:", "Connections:",
                   "Geometry:", "Model:", "Material:", "Deformer:", "AnimationCurve:", "Vertices:",
                   "PolygonVertexIndex:", "LayerElementUV:", "Properties70:", "P: ", "C: \"OO\",",
                   "a: ", "*", "mtllib ", "usemtl ", "v ", "vt ", "vn ", "f ", "o ", "g ", "s ",
                   "/", "{", "}", "[", "]", ",", ":", "\n"});
    // Most entries join a field's letter to its sign, so that one insertion yields the start of a
    // value; the digits come as separate entries.
    PutDictionary("fuzz_room_objects", {"k\n", "i\n", "j\n", "l\n", "f\n", "p+", "x-", "y+", "z+",
                                        "a-", "b+", "c+", "w+", "o+", "m+", "s+", "h+", "r+",
                                        ">+", "<+", "e\n", "*label*", "+0000", "-9999"});
    PutDictionary("fuzz_pad_mappings", {"03000000", "00000000", "platform:Linux,", "platform:Windows,", "xinput,",
                                        "a:b0,", "leftx:a0,", "dpup:h0.1,", "+a", "-a", "~", "h0.", ":b",
                                        ":a", ",", "\n", "# ", "crc:", "hint:", "sdk>=:"});
    PutDictionary("fuzz_developer_code", {"4321", " ", "\t", "\r\n", "\n", "0000", "9999"});
    PutDictionary("fuzz_room_grid", {"}\n", "v\n", "\n", "-", "1", "9", "a", "z"});
    // The last entry is the two-letter start with its six blanks, so a command word inserted after
    // it lands at the column where the seeds have it.
    PutDictionary("fuzz_event_file", {"tt", "fn", "ind01", "ind02", "rr", "ee", "\r\n", "mm",
                                      "vvv", "jn", "po", "kbg", "dbg", "ugcd", "enea", "enedel",
                                      "getk", "dam", "cam", "camwa", "ww", "sha", "tu", "gi",
                                      "eney", "enei", "enej", "eneb", "ph", "oni", "pm", "em",
                                      "wppd", "mv", "gggg", "tt      "});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds <folder>\n");
        return 2;
    }
    // The folder must be known before the first Put, and the kit started before the seeds that use
    // the game's writers. The dictionaries come after the seeds because they need the root folder
    // to exist.
    Out = argv[1];
    FuzzStartKit();
    RoomSeeds();
    EventSeeds();
    SaveAndSettingsSeeds();
    PadMappingSeeds();
    ModelSeeds();
    ImportedModelSeeds();
    ImportMessageSeeds();
    CommandLineSeeds();
    ImageSeeds();
    Dictionaries();
    // The leading 0 makes the sound target choose the first of its three endings, "wav". The tone
    // under "encode" has no such byte, because it has to be a plain WAV for an encoder.
    Put("fuzz_sound", "tone.wav", std::string(1, '\0') + ToneWav(2000));
    // The plain WAV the script encodes into the Ogg and MP3 seeds.
    Put("encode", "tone.wav", ToneWav(8000));
    return 0;
}
