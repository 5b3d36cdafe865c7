// Writes the seed corpora of the fuzz targets, fuzz/corpus/<target>/<seed>,
// from what the game itself writes: records saved by their owners (as the
// plain text and as the stored text), the game's language tables, number
// texts from the abbreviation, codec output. Run it again when a format
// changes:  ./build/fuzz/fuzz_seeds fuzz/corpus
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "economy/common_tools.h"
#include "economy/profile.h"
#include "economy/stored_record.h"
#include "economy/vantrelsky_aes.h"
#include "fuzz_targets.h"
#include "json_shapes.h"
#include "library/data_pottery_manager.h"
#include "platform/codec/base64.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/png.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/runtime/harness.h"
#include "platform/services/clock.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"
#include "platform/store/resources.h"
#include "pot_scene.h"
#include "record_subjects.h"
#include "ui/localization_data.h"
#include "wheel/touch_control.h"

namespace clay::fuzz {
namespace {
namespace fs = std::filesystem;

// Set once by main before the first seed function runs; seed joins the target's folder and the
// seed's name to it.
fs::path root;
// Counts calls of seed, not files: a name used twice under one target would count twice and leave
// one file.
int written = 0;

// Replaces a seed of the same name, so a second run refreshes the corpus; seeds whose names are no
// longer written stay in the folder. Binary mode matters because image bytes and line ends must
// reach the file unchanged.
void seed(const char* target, const std::string& name, std::string_view bytes) {
    const fs::path folder = root / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    ++written;
}

void seed(const char* target, const std::string& name, ByteView bytes) {
    seed(target, name, clay::textOf(bytes));
}

// A seed of a target whose first byte selects: the byte, then the text.
std::string selected(int selector, std::string_view text) {
    // The count-first constructor makes exactly one byte, even for values above 0x7f: selector
    // 0x83 becomes the single byte 0x83 in front of the text.
    return std::string(1, static_cast<char>(selector)) + std::string(text);
}

// A record that cannot be written ends the whole run with status 1, so callers use the returned
// text without a check.
template <class T>
std::string jsonOf(const T& record) {
    auto text = json::write(record);
    if (!text) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", text.error().c_str());
        std::exit(1);
    }
    return *text;
}

// The stored text under prefKey, and its plain text, as two seeds of the
// stored-record target (kind in the low bits, the top bit for the stored form).
void storedSeeds(int kind, const std::string& name, const std::string& prefKey,
                 const Result<std::string>& recordKey) {
    // The owner must have stored its record before this call. A missing one comes back as the
    // empty default and is caught below.
    const std::string stored = PreferenceStore::shared().getString(prefKey, "");
    const auto plain = VantrelskyAES::AesDecrypt(stored, recordKey.valueOr(""));
    if (stored.empty() || !plain) {
        std::fprintf(stderr, "fuzz_seeds: nothing readable stored under %s\n", prefKey.c_str());
        std::exit(1);
    }
    // The plain seed passes through the same filter that follows decryption, so it starts from the
    // text a reader would get after decrypting.
    seed("stored_record", name + ".plain", selected(kind, stored::filterDecrypted(*plain)));
    // For kind 2 the first byte is 0x82 here and 0x02 in the plain seed. The text stays exactly as
    // the store holds it.
    seed("stored_record", name + ".stored", selected(0x80 | kind, stored));
}

// Each block sets up one owner, brings it to a chosen state and then has storedSeeds fetch its
// record from the shared store. The kinds 0 to 4 are the selector values of the target, so
// renumbering them would change what existing seeds mean.
void storedRecordSeeds() {
    ScopedClock clock(utcTime(2024, 3, 7, 9, 15));
    // Declared outside the blocks, so it outlives the owners and they all work on the same data
    // folder.
    FuzzDataFolder data;
    {
        Profile fresh;
        fresh.groups = subjectGroups();
        fresh.LoadProfile();
        fresh.SaveProfile();
        // The record key takes the number of groups, so it is asked for with the count of the same
        // profile that did the saving.
        storedSeeds(0, "profile-new", Profile::kPreferenceKey,
                    Profile::recordKey(fresh.groups.size()));
        // Loads after the fresh profile was saved under the same preference key. Its seeds must
        // come after those of the fresh one, since both are read from that one key.
        Profile played;
        played.groups = subjectGroups();
        played.LoadProfile();
        played.SetCoins(12'345);
        played.SetCoinContainer(600);
        played.AddExp(5'000);
        played.CollectedLevelReward(played.GetFirstLevelReward());
        storedSeeds(0, "profile-played", Profile::kPreferenceKey,
                    Profile::recordKey(played.groups.size()));
    }
    {
        auto group = subjectGroup();
        group->LoadData();
        group->SetCurrentLevel(2);
        group->SetUpgradableCategory(true);
        (void)group->SaveData();
        storedSeeds(1, "group-level-2", group->preferenceKey(), group->recordKey());
    }
    {
        CostElement element;
        setUpElement(element);
        element.setCurrentAction(3);
        element.Unlock();
        storedSeeds(2, "element-bought", element.preferenceKey(), element.recordKey());
    }
    {
        CustomTimer timer;
        setUpTimer(timer);
        (void)timer.LoadData();
        storedSeeds(3, "timer-fired", timer.preferenceKey(), timer.recordKey());
    }
    {
        IntMaxAchievement achievement;
        setUpAchievement(achievement);
        // Seven steps of 1 rather than one step of 7, so the record is the result of repeated
        // additions.
        for (int i = 0; i < 7; ++i) achievement.AddToAchievement(1);
        (void)achievement.SaveProfile();
        storedSeeds(4, "achievement-7", achievement.preferenceKey(), achievement.recordKey());
    }
}

// Seeds two complete tables as the game ships them, then a tiny one where a mutation is more
// likely to hit the structure than a long run of text.
void languageTableSeeds() {
    for (const char* language : {"English", "Arabic"}) {
        const auto table = resources::readText(std::string("Localization/") + language);
        if (!table) {
            std::fprintf(stderr, "fuzz_seeds: %s\n", table.error().c_str());
            std::exit(1);
        }
        seed("language_table", std::string(language) + ".json", *table);
    }
    LocalizationData small;
    small.Language = "Arabic";
    small.SetValue("Library", "\xd8\xa7\xd9\x84\xd9\x85\xd9\x83\xd8\xaa\xd8\xa8\xd8\xa9");
    // The space before 12 also ends the hex escape; without it the digits would be read as part of
    // the last byte.
    small.SetValue("Level 12", "\xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x88\xd9\x89 12");
    // A line break in both key and value makes the JSON writer escape it, and the value adds
    // brackets around right-to-left text.
    small.SetValue("Two\nlines", "\xd8\xb3\xd8\xb7\xd8\xb1\n(\xd8\xa2\xd8\xae\xd8\xb1)");
    seed("language_table", "small.json", jsonOf(small));
}

void remoteSettingsSeeds() {
    seed("remote_settings", "pacing.json",
         nlohmann::json{{"googleplay_has_banner", false}, {"googleplay_interstitial_in_offset", 6}}
             .dump());
    // One value of each JSON type. The big number, 18446744073709551615, does not fit a signed
    // 64-bit integer, and the null sits inside a nested object. The indented dump adds line breaks
    // and spaces that the compact seed above lacks.
    seed("remote_settings", "every-type.json",
         nlohmann::json{{"flag", true},
                        {"count", -3},
                        {"big", std::numeric_limits<std::uint64_t>::max()},
                        {"ratio", 0.5},
                        {"name", "spring"},
                        {"list", {1, 2}},
                        {"nested", {{"none", nullptr}}}}
             .dump(2));
}

void scriptSeeds() {
    // One JSON object to a line. The expect lines carry no time of their own, and the typed text
    // mixes ASCII with a two-byte UTF-8 character.
    seed("script_file", "menu.jsonl",
         "{\"t\":0.1,\"tap\":\"Menu/Play\"}\n"
         "{\"expect\":{\"active\":\"Canvas/Menu\"}}\n"
         "{\"expect\":{\"inactive\":\"Settings\"}}\n"
         "{\"t\":0.5,\"tap\":\"Name\"}\n"
         "{\"t\":0.6,\"text\":\"My pot \xd8\xa7\"}\n"
         "{\"t\":0.7,\"key\":\"back\"}\n"
         "{\"t\":1,\"screenshot\":\"menu.png\"}\n"
         "{\"t\":1.5,\"quit\":true}\n");
    // Covers the optional parts of the format: a move without a time, a drag with and without
    // seconds, a line ending in CR LF and an empty line.
    seed("script_file", "gestures.jsonl",
         "{\"t\":0,\"down\":[270,420]}\n"
         "{\"move\":[300,420]}\n"
         "{\"t\":0.1,\"up\":[300,420]}\n"
         "{\"t\":0.2,\"drag\":{\"from\":[270,700],\"to\":[270,500],\"seconds\":0.3}}\n"
         "{\"t\":1,\"drag\":{\"from\":[200,430],\"to\":[400,430]}}\n"
         "{\"t\":2,\"tilt\":[0.1,-0.9,0.2]}\r\n"
         "\n"
         "{\"t\":30,\"tap\":\"Row 2\"}\n");
}

void numberSeeds() {
    // Values on both sides of a thousand, one just under a million, a negative one and the largest
    // 64-bit value.
    const std::int64_t numbers[] = {0,
                                    7,
                                    999,
                                    1'234,
                                    15'300,
                                    999'999,
                                    2'500'000,
                                    7'450'000'000,
                                    -4'567,
                                    1'200'000'000'000,
                                    std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t number : numbers) {
        // The seed holds the abbreviated text but is named by the full number, so two numbers with
        // the same abbreviation still get separate files.
        const std::string text = CommonTools::AbbreviateNumber(number);
        seed("number_text", std::to_string(number), text);
    }
}

Image gradient(int width, int height, int channels) {
    Image image(width, height, channels);
    // Colours wrap at 256: in the 5 x 3 image the last pixel's third channel is 120 + 100 + 140 =
    // 360, stored as 104. Alpha falls by 40 a column, from 255 to 95 at x = 4, so the pixels
    // differ in transparency too.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.row(y)[x * channels + c] =
                    static_cast<std::uint8_t>(c == 3 ? 255 - 40 * x : 30 * x + 50 * y + 70 * c);
    return image;
}

void codecSeeds() {
    // The lengths cover each case of padding: 1 byte gives two equals signs, 2 give one, 3 give
    // none, and 13 bytes give 20 characters ending in two.
    for (const char* text : {"f", "fo", "foo", "pottery wheel"})
        seed("base64_text", "of-" + std::to_string(std::string_view(text).size()) + "-bytes",
             base64::encode(std::string_view(text)));
    {
        FuzzDataFolder data;
        Profile profile;
        profile.groups = subjectGroups();
        profile.SaveProfile();
        seed("base64_text", "stored-profile",
             PreferenceStore::shared().getString(Profile::kPreferenceKey, ""));
    }
    // Four and three channels, with rows of 20 and 6 bytes.
    const struct {
        const char* name;
        Image image;
    } images[] = {{"rgba-5x3", gradient(5, 3, 4)}, {"rgb-2x2", gradient(2, 2, 3)}};
    for (const auto& [name, image] : images) {
        // An image that fails to encode is left out and the run goes on, so it shows only as a
        // lower count at the end.
        const auto file = png::encode(image);
        if (file) seed("png_file", std::string(name) + ".png", ByteView(*file));
    }
    // Sixteen by eight pixels make two 8 x 8 blocks side by side.
    const auto photograph = jpeg::encode(gradient(16, 8, 3), jpeg::kPhotographQuality);
    if (photograph) seed("jpeg_file", "photograph-16x8.jpg", ByteView(*photograph));

    // The ill-formed text strings together a lead byte without its continuation, sequences cut
    // short after two and three bytes, a surrogate, an overlong slash and a code point above
    // U+10FFFF. The texts are C strings, so a zero byte would end one early.
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"ascii", "Library"},
        {"arabic", "\xd8\xa7\xd9\x84\xd9\x85\xd9\x83\xd8\xaa\xd8\xa8\xd8\xa9 12"},
        {"controls", "tab\there\x7f and \xc2\x85 and \x10\x10"},
        {"ill-formed", "\xc3\x28 \xe2\x82 \xf0\x9f\x98 \xed\xa0\x80 \xc0\xaf \xf4\x90\x80\x80"},
    };
    for (const auto& [name, text] : texts) seed("utf8_text", name, text);
}

void potSeeds() {
    FuzzDataFolder data;
    storePot("");  // the photograph
    SceneHarness harness;
    PotScene scene;
    harness.build([&](Runtime& rt) { scene = buildPotScene(rt); });
    harness.frames(2);
    DataPotteryManager& library = *scene.library;
    // Comes after the scene has been built and run for two frames, so nothing stored until then is
    // left when the pot is saved and its id is checked.
    PreferenceStore::shared().deleteAll();
    library.potteryIconPath = kPhotographName;
    // A thrown shape: a foot, a belly and a narrow neck.
    std::vector<Keyframe> keys = scene.wheel->shapeCurve()->keys();
    // Values swing between about 0.1 and 1.1 and never reach zero: key 0 gets 0.6, key 4 about 1.1
    // and key 12 about 0.1. The times of the keys stay as they were.
    for (size_t k = 0; k < keys.size(); ++k)
        keys[k].value = 0.6f + 0.5f * std::sin(static_cast<float>(k) * 0.4f);
    // The keys above are a copy, so the wheel has the new shape only after this call, which must
    // come before the save.
    scene.wheel->shapeCurve()->setKeys(keys);
    const auto saved = library.SavePottery(scene.wheel->potOnWheel(), kPotName);
    // The record is fetched below under kPotId, so a pot saved under another id would not be the
    // one read.
    if (!saved || saved->id != kPotId) {
        std::fprintf(stderr, "fuzz_seeds: the pot was not saved as pot 1\n");
        std::exit(1);
    }
    const std::string text =
        PreferenceStore::shared().getString(DataPotteryManager::RecordKey(kPotName, kPotId));
    seed("pot_record", "saved-on-the-wheel.json", text);

    // The same pot with small layers, so that most mutations land on its numbers.
    auto small = json::read<PotteryPoints>(text);
    const auto layer = png::encode(gradient(4, 4, 4));
    if (!small || !layer) {
        std::fprintf(stderr, "fuzz_seeds: the saved pot does not read back\n");
        std::exit(1);
    }
    // The layers are kept as base64 text of a PNG file; both get the same 4 x 4 image while the
    // rest of the saved pot stays as it was.
    small->coloringImage = base64::encode(ByteView(*layer));
    small->patternImage = small->coloringImage;
    seed("pot_record", "small-layers.json", jsonOf(*small));
    // The auction's seeds: the small pot at prices of each kind of rounding.
    for (const float price : {0.0f, 0.25f, 7.0f, 41.5f, 123456.79f}) {
        // The same record is reused, so these seeds differ in price alone. The first four prices
        // are exact as floats; the last is held as 123456.7890625.
        small->price = price;
        seed("auction_price", "price-" + formatGeneral(price) + ".json", jsonOf(*small));
    }
}

// These records are filled in directly and written as JSON without going through the store. The
// first byte, 0 to 3, selects the record type.
void jsonRecordSeeds() {
    ScopedClock clock(utcTime(2024, 3, 7, 9, 15));
    UserDataHolder profile = UserDataHolder::createNew();
    // Relies on createNew giving at least one entry in userData, since front needs one.
    profile.userData.front().coins = 12'345;
    profile.userData.front().levelUpCollected = {true, true, false};
    seed("json_record", "user-data-holder", selected(0, jsonOf(profile)));
    LocalizationData table;
    table.Language = "English";
    table.SetValue("Sell", "Sell");
    seed("json_record", "localization-data", selected(1, jsonOf(table)));
    seed("json_record", "achievement-save", selected(2, jsonOf(AchievementSave<std::int32_t>{7})));
    seed("json_record", "everything", selected(3, jsonOf(Everything{})));
}

}  // namespace
}  // namespace clay::fuzz

int main(int argc, char** argv) {
    using namespace clay::fuzz;
    root = argc > 1 ? argv[1] : "fuzz/corpus";
    clay::log::LogCapture quiet;
    storedRecordSeeds();
    languageTableSeeds();
    remoteSettingsSeeds();
    scriptSeeds();
    numberSeeds();
    codecSeeds();
    jsonRecordSeeds();
    potSeeds();
    // Reached only when no step has ended the run early with status 1.
    std::printf("fuzz_seeds: %d seeds under %s\n", written, root.string().c_str());
    return 0;
}
