// The catalogue and pottery library manager, one component on the shared
// manager object. It owns the game's Catalogue (src/catalogue) and shows it
// under the names the rest of the game knows: every catalogue field here is a
// view of the catalogue's own, every catalogue operation forwards to it (see
// catalogue/catalogue.h for the identifier scheme and the look-ups). The
// scene builder fills the catalogue (through catalogue() or these views) and
// hands catalogue() to the economy.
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
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_holders.h"
#include "catalogue/catalogue_items.h"
#include "catalogue/pottery_points.h"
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
    Catalogue catalogue_;  // first: the views below refer to it

public:
    // ---- catalogue ---------------------------------------------------------

    Catalogue& catalogue() { return catalogue_; }
    const Catalogue& catalogue() const { return catalogue_; }

    std::vector<Color>& colors = catalogue_.colors;
    std::vector<Sprite>& iconsList = catalogue_.iconsList;
    std::vector<TextureList>& texturePatternHolder = catalogue_.texturePatternHolder;
    std::vector<TextureList>& textureBackgroundHolder = catalogue_.textureBackgroundHolder;
    PartHolder& partHolder = catalogue_.partHolder;
    PredefineShapesHolder& predefineShapeHolder = catalogue_.predefineShapeHolder;
    MyEvent& ColorEventClick = catalogue_.ColorEventClick;
    MyEvent& BackgroundEventClick = catalogue_.BackgroundEventClick;
    MyEvent& PatternsEventClick = catalogue_.PatternsEventClick;
    // The background chosen last; stored with the next saved pot.
    std::string backgroundID;

    static std::string GenerateBackgroundID(const Texture* item, const std::string& category,
                                            int i) {
        return Catalogue::GenerateBackgroundID(item, category, i);
    }
    static std::string GenerateBackgroundID(const Handle<Texture>& item,
                                            const std::string& category, int i) {
        return Catalogue::GenerateBackgroundID(item, category, i);
    }
    static std::string GenerateColorID(const Color& item, int i) {
        return Catalogue::GenerateColorID(item, i);
    }
    static std::string ColorText(const Color& color) { return Catalogue::ColorText(color); }
    static std::string PartIdentifier(const PotteryPartInfo& part, int i) {
        return Catalogue::PartIdentifier(part, i);
    }
    static std::string PresetIdentifier(const PredefinePartInfo& preset, int i) {
        return Catalogue::PresetIdentifier(preset, i);
    }
    const Sprite* GetIcon(const std::string& id) const { return catalogue_.GetIcon(id); }
    Texture* GetBackgroundTexture(const std::string& id) const {
        return catalogue_.GetBackgroundTexture(id);
    }
    // The catalogue's element groups as the economy keeps them (groupsOfCatalogue).
    std::vector<std::shared_ptr<BaseGroupHolder>> GetAllElements();
    static constexpr const char* kPresetElementName = Catalogue::kPresetElementName;
    Handle<Texture> ownTexture(std::unique_ptr<Texture> texture) {
        return catalogue_.ownTexture(std::move(texture));
    }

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
    // do not encode, no id left, or a name too long for a key.
    std::optional<PotteryPoints> SavePottery(TouchControl& pottery, const std::string& potteryName);
    // Writes `pp` again under its key (a retaken photograph) and replaces the
    // listed record with its id; when pp.icon shows potteryIcon the list
    // keeps a small copy, and the photograph counts as used. A record whose
    // name and id are not those of its index entry is refused with a warning.
    void Updatepotterypoint(const PotteryPoints& pp);
    // Removes a sold pot: its record and index entry become "" in one persist
    // (joining the caller's batch, see above) and it leaves `potteries`. An id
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

    // The list's pictures, by pot id.
    std::map<std::string, std::unique_ptr<Texture>> listPictures_;
    // Photograph files already given to a saved pot in this run.
    std::set<std::string> usedPhotographs_;
    bool loaderRunning_ = false;
    int photographsDecoded_ = 0;
};

}  // namespace clay
