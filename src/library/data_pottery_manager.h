// The catalogue and pottery library manager, one component on the shared
// manager object.
//
// Catalogue section: the authored lists of everything a pot can be given
// (colours, pattern and background categories, bodies, preset shapes, icons),
// the hooks the editor raises when an item is chosen, the identifier scheme
// that names every item, and the look-ups by identifier. Identifiers are the
// join between the catalogue, the economy's stored element records and the
// editor, so they are produced to the letter:
//   texture i of category c     name~c~i            ("vase~flowers~2")
//   colour i                    RGBA(r, g, b, a)colori, three decimals each
//                               ("RGBA(1.000, 0.000, 0.000, 1.000)color0")
//   part i                      icon name + "Part" + i, "meh" without an icon
//   preset i                    first key value (7-digit general text) +
//                               "PredefineShape" + i, "meh" without keys
// Look-ups that find nothing answer null; callers keep what they had.
//
// The scene builder fills the catalogue fields. Textures the catalogue uses
// may be handed to ownTexture() so they live as long as the manager.
//
// Library section: the pots the player has saved and not sold, one
// PotteryPoints record each, kept in the preference store:
//   "ID"                     int, the highest id ever issued (absent: 0)
//   decimal id ("3")         index entry name + "-" + id; "" once sold
//   name + "-Points" + id    the record as JSON text; "" once sold
// and listed in `potteries`, oldest first. Ids only grow and are never reused.
// The name in an index entry is everything before its last "-" and the
// digits after it, so names with dashes (and any other text) survive.
//
// A save, a rewrite and a sale each reach the store in one persist, so a
// crash leaves the whole change or none of it. Each of them persists through
// PreferenceStore::persist(): called inside a PreferenceStore::Batch of the
// caller, its writes join the caller's and go to disk in the batch's one
// persist (the auction pays out and sells the pot that way).
//
// Everything read back is outside input. A record that does not read as a
// PotteryPoints, disagrees with its index entry (name or id), or holds layers
// that are not Base64 PNG pictures within kLayerLimits is skipped with one
// warning and left as it is in the store. A photograph path outside the data
// folder is treated as none; a photograph that cannot be read or decoded
// leaves the pot without a picture. A damaged "ID" (not an integer, negative,
// more than the store has keys) is read as the highest index key present, and
// a save never writes over an index key that exists.
//
// A record whose index entry is missing (not blanked by a sale: gone) is
// whole and the player's; the loader lists it again after its walk, with a
// warning, and writes its index entry back.
//
// The loader (GetPotteries) runs once at start-up and whenever the list is
// asked for while empty; one loader runs at a time. It walks ids 0 to "ID"
// and yields one frame per stored pot and one more per photograph decoded;
// photographs are decoded at a reduced scale, to fit the list's pictures
// (listPictureSize), while the file keeps the whole photograph.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/catalogue_holders.h"
#include "library/catalogue_items.h"
#include "library/pottery_points.h"
#include "platform/codec/image_limits.h"
#include "platform/codec/png.h"
#include "platform/core/color.h"
#include "platform/core/result.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay {

class BaseGroupHolder;
class PreferenceStore;
class TouchControl;

class DataPotteryManager : public Component {
public:
    // ---- catalogue ---------------------------------------------------------

    // The solid colours, in display order.
    std::vector<Color> colors;
    // Icons that replace an item's own picture in the editor (see GetIcon).
    std::vector<Sprite> iconsList;
    std::vector<TextureList> texturePatternHolder;
    std::vector<TextureList> textureBackgroundHolder;
    PartHolder partHolder;
    PredefineShapesHolder predefineShapeHolder;
    // Raised by the editor when a colour, background or pattern is chosen.
    MyEvent ColorEventClick;
    MyEvent BackgroundEventClick;
    MyEvent PatternsEventClick;
    // The background chosen last; stored with the next saved pot.
    std::string backgroundID;

    // texture name + "~" + category + "~" + i; a missing texture counts as an empty name.
    static std::string GenerateBackgroundID(const Texture* item, const std::string& category,
                                            int i);
    static std::string GenerateBackgroundID(const Handle<Texture>& item,
                                            const std::string& category, int i) {
        return GenerateBackgroundID(item.get(), category, i);
    }
    // ColorText(item) + "color" + i.
    static std::string GenerateColorID(const Color& item, int i);
    // "RGBA(r, g, b, a)", each component with three decimals.
    static std::string ColorText(const Color& color);
    static std::string PartIdentifier(const PotteryPartInfo& part, int i);
    static std::string PresetIdentifier(const PredefinePartInfo& preset, int i);

    // The first icon whose name is `id`, or whose name + "_icon" is `id`; null when none.
    const Sprite* GetIcon(const std::string& id) const;
    // The first background texture (categories in order, textures in order)
    // named like `id` up to its first "~"; null when none.
    Texture* GetBackgroundTexture(const std::string& id) const;

    // The catalogue as element groups for the economy's group rebuild, in this
    // order: each pattern category ("1234Patterns" + name), the colours
    // ("1234Color"), the parts ("1234Parts"), each background category
    // ("1234Backgrounds_" + i + name), the presets ("1234Predefine Shapes").
    // Every element is new, with only identifier and Name set. Stores the
    // part and preset identifiers in the items as it goes.
    std::vector<std::shared_ptr<BaseGroupHolder>> GetAllElements();
    // The Name of every preset element whose shape has keys.
    static constexpr const char* kPresetElementName = "Preset Shape";

    // Keeps `texture` alive as long as this manager and hands back its handle.
    Handle<Texture> ownTexture(std::unique_ptr<Texture> texture);

    // ---- pottery library ---------------------------------------------------
    // (backgroundID, above, is the background stored with the next saved pot.)

    static constexpr const char* kLastIdKey = "ID";
    // The largest paint layer a stored pot may carry.
    static constexpr ImageLimits kLayerLimits{2048, 2048};
    // Paint layers are rings of flat rows and stamps repeated side by side:
    // without a row filter zlib finds those runs itself, faster than with one.
    static constexpr png::EncodeOptions kLayerEncoding{3, png::kFilterNone};

    // The name typed for the next save (SetName); a save does not clear it.
    std::string potteryName;
    // The last photograph taken and its file (set by the picture taker).
    std::unique_ptr<Texture> potteryIcon;
    std::string potteryIconPath;
    // The library in memory, oldest first.
    std::vector<PotteryPoints> potteries;
    // The box, in pixels, a pot's picture in the list fits in.
    int listPictureSize = 256;

    void SetName(std::string s) { potteryName = std::move(s); }

    // Saves the pot on the wheel under `potteryName` with the next id, appends
    // it to `potteries` and returns it. The photograph (potteryIconPath and a
    // small copy of potteryIcon for the list) goes with it only when no save
    // or rewrite has used it yet and no listed pot shows it; otherwise the pot
    // is saved without one. A name that is not UTF-8 is mended first. No
    // value (and a warning) when it cannot be saved: no painter, layers that
    // do not encode, no id left, a name too long for a key, or a store that
    // cannot keep it (a full disk: nothing of it stays in the store's memory
    // either, so a retry saves it once; see PreferenceStore::writeProblem).
    // Inside a caller's batch it is listed once that batch is on the disk.
    std::optional<PotteryPoints> SavePottery(TouchControl& pottery, const std::string& potteryName);
    // Writes `pp` again under its key (a retaken photograph) and replaces the
    // listed record with its id; when pp.icon shows potteryIcon the list
    // keeps a small copy, and the photograph counts as used. A record whose
    // name and id are not those of its index entry is refused with a warning,
    // and so is one that cannot reach the disk (false: the library keeps
    // the pot as it was).
    bool Updatepotterypoint(const PotteryPoints& pp);
    // Removes a sold pot: its record and index entry become "" in one persist
    // (joining the caller's batch, see above) and it leaves `potteries` once
    // that persist is done; a sale that cannot reach the disk leaves the pot
    // as it was, on the disk and in the list. An id
    // that is not a pot's, or a name that is not its index entry's, changes
    // nothing (warning). The photograph file stays.
    void SetPotterySold(const std::string& id, const std::string& potteryName);
    // Loads the first pot saved under `potteryName` onto the wheel (or reads
    // the key of id "ID" when no index entry matches). A missing or damaged
    // record changes nothing.
    void LoadPottery(TouchControl& pottery, const std::string& potteryName);
    // `potteries`; starts the loader first when the list is empty.
    const std::vector<PotteryPoints>& GetAllPotteries();
    // The library loader (also started at start-up). A second one started
    // while one runs ends at once.
    Sequence GetPotteries();
    bool isLoadingLibrary() const { return loaderRunning_; }
    // Photographs the loaders have decoded so far.
    int photographsDecoded() const { return photographsDecoded_; }

    // The keys and index entries of the store.
    static std::string IndexKey(int id) { return std::to_string(id); }
    static std::string RecordKey(const std::string& name, const std::string& id) {
        return name + "-Points" + id;
    }
    static std::string IndexEntry(const std::string& name, const std::string& id) {
        return name + "-" + id;
    }
    // The name in an index entry; none when it does not end in "-" and digits.
    static std::optional<std::string> NameOfIndexEntry(const std::string& entry);
    // The name and id of a record key (name + "-Points" + a positive decimal
    // id); none for any other key.
    static std::optional<std::pair<std::string, int>> NameAndIdOfRecordKey(const std::string& key);
    // Whole records whose index entry is missing (deleted by hand, by a tool):
    // the loader lists them again and writes their entries back.
    static std::vector<std::pair<std::string, int>> Orphans(const PreferenceStore& store);
    // The stored text of pot `id` listed under `name`, read and checked: a
    // PotteryPoints with that name and id whose layers decode within
    // kLayerLimits. The failure says what is wrong.
    static Result<PotteryPoints> ReadRecord(const std::string& text, const std::string& name,
                                            int id);
    // ReadRecord in two halves: the JSON with its name and id, and the
    // layers' decode (the heavier half).
    static Result<PotteryPoints> ReadRecordFields(const std::string& text, const std::string& name,
                                                  int id);
    static Status CheckRecordLayers(const PotteryPoints& record);

protected:
    void start() override;

private:
    int lastIssuedId(const PreferenceStore& store) const;
    bool photographIsFresh() const;
    Sprite keepListPicture(const std::string& id, std::unique_ptr<Texture> picture);
    std::unique_ptr<Texture> listPictureOf(const Texture& photograph) const;
    void startLoader();
    bool listed(const std::string& id) const;

    std::vector<std::unique_ptr<Texture>> ownedTextures_;
    // The list's pictures, by pot id.
    std::map<std::string, std::unique_ptr<Texture>> listPictures_;
    // Photograph files already given to a saved pot in this run.
    std::set<std::string> usedPhotographs_;
    bool loaderRunning_ = false;
    int photographsDecoded_ = 0;
};

}  // namespace clay
